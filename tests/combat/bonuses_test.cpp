/*
 * Drops bonuses at rest and checks how each is collected, replaced, refused or lost. A bonus lies
 * away from the ship unless a test puts it there, so contact and tapping can be tried apart.
 * bonusArr holds what is in play and bonusHandler what can be tapped, and both change as
 * bonusPasses runs. Rewards are read from the ship, the run, the notices and the stored profile.
 */
#include <set>

#include "combat/bonuses/spawn.h"
#include "combat/foes_fixture.h"

namespace vw {
namespace {

using testing::ElementsAre;

class Bonuses : public FoesTest {
protected:
    static constexpr Point clearOfTheShip{160, 200};

    /// A bonus that stands still.
    BonusPtr drop(BonusId id, bool touchable = true, Point at = clearOfTheShip) {
        // createBonus may give another kind than the one asked for, or null when that kind cannot
        // drop now. Callers that expect a refusal test the pointer.
        BonusPtr bonus = createBonus(game(), id, at, touchable);
        if (bonus) bonus->move = {};
        return bonus;
    }

    // Reaches only what lies at clearOfTheShip, so a bonus placed elsewhere has to be moved there
    // first.
    void tapAndCollect() {
        tap(clearOfTheShip);
        bonusPasses(1);
    }
};

TEST_F(Bonuses, StandInForOneAnother) {
    EXPECT_EQ(drop(BonusId::skull)->ID(), BonusId::ammo);
    game().gameCache.tech[3] = TechId::supplyGenerator;
    EXPECT_EQ(drop(BonusId::skull)->ID(), BonusId::energyRestore);

    // With the cooldown at 0 the first usable comes as asked. The second follows with no pass in
    // between and is swapped for an instant.
    game().run.useBonusCD = 0;
    EXPECT_EQ(drop(BonusId::usable)->ID(), BonusId::usable);
    EXPECT_EQ(drop(BonusId::usable)->ID(), BonusId::instant);
}

TEST_F(Bonuses, OnlyRingedOnesExpireAndNoneStaysTappableOnceItIsGone) {
    drop(BonusId::ammo);
    const BonusPtr plain = drop(BonusId::ammo, false);
    // One salv flies off to the left and the other is collected by the ship, so after 239 passes
    // only the ringed ammo can still be tapped. It expires on pass 240, while the plain one stays.
    drop(BonusId::salv)->move = {-20, 0};
    drop(BonusId::salv, true, ship().clip->position());

    bonusPasses(239);
    EXPECT_EQ(game().bonusHandler.size(), 1);
    bonusPasses(1);
    EXPECT_THAT(game().bonusArr, ElementsAre(plain));
    EXPECT_THAT(game().bonusHandler, ElementsAre());
    EXPECT_NEAR(plain->clip->scaleX, 0.9, 1e-9);
}

TEST_F(Bonuses, SuppliesAreCollectedByTouch) {
    game().run.eventCount = 3;
    // Starting from zero, the amounts can be read off directly. Half the hit points leave room for
    // the repair, which adds 15 in a hundred of the maximum.
    ship().ammo = ship().salv = 0;
    ship().hp = 0.5 * ship().hpMax;
    for (const BonusId id : {BonusId::ammo, BonusId::energyRestore, BonusId::salv, BonusId::starium})
        drop(id, false, ship().clip->position());
    bonusPasses(1);

    EXPECT_EQ(ship().ammo, 200);
    EXPECT_DOUBLE_EQ(ship().hp, 0.65 * ship().hpMax);
    EXPECT_EQ(ship().salv, 20);
    EXPECT_EQ(openProfile(storage).starium, 1);
    // Four bonuses give three notices, because salv is added silently.
    EXPECT_THAT(notices(), ElementsAre("Instant ammo!", "Instant repair!", "1 Starium Found!"));
}

TEST_F(Bonuses, CannonsWaitForATap) {
    const BonusPtr bonus = drop(BonusId::weaponChange, true, ship().clip->position());
    // The set is drawn at random when the bonus is made, so the test fixes it here.
    bonus->wep = CannonSetId::lightning;
    bonusPasses(5);
    EXPECT_NE(ship().cannonSet, CannonSetId::lightning);

    bonus->clip->moveTo(clearOfTheShip);
    tapAndCollect();
    EXPECT_EQ(ship().cannonSet, CannonSetId::lightning);
    // The notice carries the display name of the set, which differs from its enumerator.
    EXPECT_THAT(notices(), ElementsAre("Cannon: Photon Cannon"));
}

TEST_F(Bonuses, TwoMoreCannonSetsDropAfterTheTenthStage) {
    for (const auto& [stage, choice] : {std::pair{10, 5}, std::pair{11, 7}}) {
        game().run.eventCount = stage;
        std::set<CannonSetId> sets;
        // A hundred draws make it very unlikely that a set in the choice is missed.
        for (int made = 0; made < 100; ++made) sets.insert(drop(BonusId::weaponChange)->wep);
        EXPECT_EQ(sets.size(), choice);
    }
}

TEST_F(Bonuses, EveryPlanetIsCaughtOnceAndThenNoMoreCome) {
    RunState& run = game().run;
    run.eventCount = 12;
    run.nextTiny = 500;
    std::map<std::string, int> worth;
    for (int kind = 0; kind < planetKindCount; ++kind) {
        const BonusPtr planet = drop(BonusId::tinyPlanet);
        // Keyed by name, so a planet that came twice would leave the map smaller than
        // planetKindCount.
        worth[planet->planet.nick] = planet->worth;
        tapAndCollect();
    }
    EXPECT_EQ(worth.size(), planetKindCount);
    EXPECT_EQ(worth["Primontalion"], 390);
    EXPECT_EQ(run.nextTiny, -1);
    EXPECT_FALSE(drop(BonusId::tinyPlanet));
}

TEST_F(Bonuses, APlanetFailsItsMissionByLeavingButNotByExpiring) {
    game().run.eventTracker = MissionRecord{MissionKind::catchPlanet};
    drop(BonusId::tinyPlanet);
    // Expiry takes 240 passes and leaves the mission open. The second planet moves 20 a pass, is
    // off the screen well within 30 passes, and causes the only notice.
    bonusPasses(240);
    EXPECT_TRUE(game().run.eventTracker);

    drop(BonusId::tinyPlanet)->move = {20, 0};
    bonusPasses(30);
    EXPECT_THAT(notices(), ElementsAre("Mission Failed!"));
}

TEST_F(Bonuses, FeathersDropOnlyForTheirMissionAndWinIt) {
    EXPECT_FALSE(drop(BonusId::fireFeather));
    game().run.eventTracker = MissionRecord{MissionKind::gatherFeathers, 2};
    // Three feathers for a goal of two: the mission is won once, with no second notice for the one
    // too many.
    for (int feather = 0; feather < 3; ++feather) drop(BonusId::fireFeather);
    tapAndCollect();
    EXPECT_THAT(notices(), ElementsAre("Mission Successful +56"));
}

TEST_F(Bonuses, TechIsUnlockedForGoodAndASpentTierGivesNothing) {
    const std::vector<TechId> tier = techOfTier(1);
    // Leaves a single tech locked. The first bonus takes it, and the second finds the tier spent
    // and disappears without a notice.
    game().gameCache.techUnlocked.assign(tier.begin() + 1, tier.end());
    drop(BonusId::techTier2);
    drop(BonusId::techTier2);
    tapAndCollect();

    EXPECT_THAT(game().bonusArr, ElementsAre());
    EXPECT_THAT(notices(), ElementsAre("New Tech unlocked!"));
    const SaveProfile stored = openProfile(storage);
    // The order is not compared, as the first tech of the tier was the last to be unlocked.
    EXPECT_THAT(stored.techUnlocked, testing::UnorderedElementsAreArray(tier));
    EXPECT_THAT(stored.techNewID, ElementsAre(tier.front()));
}

TEST_F(Bonuses, ACarrierBreaksEvenIfTwoFingersGiveItsLastTap) {
    const BonusPtr carrier = drop(BonusId::stariumCarrier, false);
    carrier->hits = 2;
    tapAndCollect();
    EXPECT_THAT(game().bonusArr, ElementsAre(carrier));

    // One hit is left, and both fingers land before the next pass, so the count is overshot. The
    // carrier must still break, and pay only once.
    touch(TouchPhase::begin, 0, clearOfTheShip);
    touch(TouchPhase::begin, 1, clearOfTheShip);
    bonusPasses(1);
    EXPECT_FALSE(carrier->clip->onDisplay());
    EXPECT_EQ(bonuses(BonusId::salv), 1);
}

TEST_F(Bonuses, ALargerCarrierTakesMoreTapsAndHoldsMore) {
    const BonusPtr carrier = createCarrier(game(), BonusId::immenseCarrier, 100, 40);
    const double size = carrier->clip->width() + carrier->clip->height();
    // Width plus height sets both amounts: a sum of 400 would mean 10 taps and ceil(400 / 65) = 7
    // drops on top of the carrier's own list.
    EXPECT_EQ(carrier->hits, whole(size / 40));
    EXPECT_EQ(carrier->drop.size() - carrier->entry.drop.size(), std::ceil(size / 65));
    EXPECT_NEAR(carrier->clip->bounds().right(), 0, 1e-9);
}

TEST_F(Bonuses, TheDropsOfACacheRushFlyTowardTheShip) {
    const BonusPtr carrier = drop(BonusId::immenseCarrier, false);
    loadCarrier(game(), *carrier, 10);
    carrier->UNtouchable = true;
    // Stands for the last tap, so the next pass breaks the carrier. Its drops cannot be tapped and
    // have to come down to the ship by themselves.
    carrier->hits = 0;
    bonusPasses(1);

    EXPECT_GT(game().bonusArr.size(), 10);
    EXPECT_THAT(game().bonusHandler, ElementsAre());
    for (const BonusPtr& bonus : game().bonusArr) EXPECT_GE(bonus->move.y, 1);
}

} // namespace
} // namespace vw
