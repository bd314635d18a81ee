/*
 * Holds the trigger and checks when the cannons fire, what a shot costs and how perks change it.
 * Only the ship is stepped here and the missiles do not fly, so the growth of missileArr tells how
 * many shots were fired. Reloads, charge and cooldowns run on from one call to the next within a
 * test.
 */
#include "combat/armed_ship.h"
#include "combat/ship/hud.h"

namespace vw {
namespace {

using testing::ElementsAre;

class CannonsTest : public ArmedShipTest {
protected:
    /// Holds the trigger, and gives the frame of each shot, from 1.
    std::vector<int> fireFor(int frames) {
        std::vector<int> fired;
        const std::size_t before = game().missileArr.size();
        ship().fire = true;
        for (int frame = 1; frame <= frames; ++frame) {
            stepShip(1);
            // Fills the new places with the current frame: two shots on frame 5 add two fives.
            // This relies on missileArr not shrinking during the call.
            fired.resize(game().missileArr.size() - before, frame);
        }
        return fired;
    }

    void mountWithFireStat(double fire) {
        ship().stats.fire = fire;
        // The mounted cannons take up a changed stat only through this call. mount makes it too,
        // so stats set before mount need no second one.
        updateCannons(game());
    }
};

TEST_F(CannonsTest, AVolleyIsStaggeredAndRepeatsAtThePaceOfItsFirstCannon) {
    EXPECT_THAT(fireFor(61), ElementsAre(1, 10, 20, 30, 40, 51, 59));
    mountWithFireStat(200);
    EXPECT_THAT(fireFor(26), ElementsAre(1, 5, 10, 15, 20, 25));
}

TEST_F(CannonsTest, StillReloadWithTheWorstFireStat) {
    mountWithFireStat(-200);
    // The worst stat may slow the cannons, but must not bring them to a stop.
    EXPECT_GT(fireFor(500).size(), 5U);
}

TEST_F(CannonsTest, HoldTheirFireInStagesThatAreOnlyDodged) {
    game().run.timeline = Timeline::meteorStorm;
    EXPECT_THAT(fireFor(60), testing::IsEmpty());
}

TEST_F(CannonsTest, EachSetFiresAndPaysForItsVolley) {
    struct Case {
        CannonSetId set;
        int frames;
        std::size_t shots;
        double cost;
    };
    using enum CannonSetId;
    for (const Case& volley : {Case{lightning, 45, 5, 13}, Case{missiles, 80, 12, 28},
                               Case{charger, 80, 3, 55}, Case{marshal, 80, 2, 70}, Case{hail, 100, 30, 8},
                               Case{deformer, 35, 3, 25}, Case{ray, 80, 15, 8}}) {
        SCOPED_TRACE(static_cast<int>(volley.set));
        // Also refills the ammo, so each case starts from 1000. Lightning, for example, ends at
        // 1000 - 5 * 13 = 935.
        mount(volley.set);
        EXPECT_EQ(fireFor(volley.frames).size(), volley.shots);
        EXPECT_EQ(ship().ammo, 1000 - static_cast<double>(volley.shots) * volley.cost);
    }
}

TEST_F(CannonsTest, AFullChargeMakesAShotStrongerAndFaster) {
    ship().stats.damage = 100;
    mount(CannonSetId::charger);
    // Charges without firing.
    stepShip(130);
    const double scale = ship().clip->scaleY;
    fireFor(1);
    const Missile& shot = *game().missileArr.front();
    EXPECT_NEAR(shot.dmg, 380 * 1.2 * 1.5, 1e-9);
    EXPECT_NEAR(shot.move.y, -2 * 9 * scale, 0.1);
}

TEST_F(CannonsTest, TheLastAmmoEndsTheBurstAndTheBaseCannonsTakeOverASecondLater) {
    // A ray costs 8, so 20 goes to 12, then 4, and the third shot takes what is left and stops at
    // 0. The base cannons follow on frame 33, 30 frames after it.
    mount(CannonSetId::ray, 20);
    EXPECT_THAT(fireFor(45), ElementsAre(1, 2, 3, 33, 42));
    EXPECT_EQ(shots(MissileId::smiteRay), 3);
    EXPECT_EQ(ship().ammo, 0);
    EXPECT_EQ(ammoButtonState(*ship().hud), AmmoButtonState::unavailable);
}

TEST_F(CannonsTest, SwitchingEndsABurstAndDoesNotSkipTheReload) {
    mount(CannonSetId::ray);
    fireFor(3);
    switchCannons(game(), 1);
    // The first shot comes on frame 15 and not at once: the reload of the burst that was cut short
    // still has to run out.
    EXPECT_THAT(fireFor(25), ElementsAre(15, 24));
}

TEST_F(CannonsTest, ShotPerksWaitForTheirCooldowns) {
    game().gameCache.tech = {TechId::demonicAdjustment, TechId::ragingElectronEssences};
    ship().gear.fit(GearId::shockRounds);
    mount(CannonSetId::hail);
    fireFor(20);
    // The first shot starts both cooldowns on frame 1, and the other 19 frames count them down. A
    // later shot therefore carries no chain.
    EXPECT_EQ(ship().boost, 120 - 19);
    EXPECT_EQ(ship().chainCD, 90 - 19);
    EXPECT_EQ(game().missileArr.front()->chain, 100);
    EXPECT_FALSE(game().missileArr.back()->chain);
}

TEST_F(CannonsTest, AnExtraBeamStrikesTheEnemyAndNotTheShip) {
    deploy(TechId::ghostCharge);
    const EnemyPtr target = addTarget({160, 100});
    target->clip->setScale(2);
    mount(CannonSetId::ray);
    const std::size_t beams = fireFor(300).size();
    // Paid beams cost 8 each, so any beyond ammo spent / 8 came free from the tech.
    EXPECT_GT(static_cast<double>(beams), (1000 - ship().ammo) / 8);
    for (const MissilePtr& marker : game().missileArr) EXPECT_EQ(marker->clip->y, 100);
}

} // namespace
} // namespace vw
