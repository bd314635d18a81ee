/*
 * Sends numbered fingers into an empty battle and checks how they steer the ship, fire its guns
 * and work the HUD's buttons. Each test starts once the HUD has faded in, lets frames pass between
 * touches and then reads the ship's fields. The target, clickLoc, lies 20 above the finger: a
 * touch at y 300 steers to 280.
 */
#include "combat/abilities.h"
#include "combat/ship/hud.h"
#include "state/flow.h"
#include "support/game_fixture.h"

namespace vw {
namespace {

using enum TouchPhase;

class SteeringTest : public GameTest {
protected:
    void SetUp() override {
        launchIntoEmptyBattle();
        waitUntil([&] { return game().hudLayer.alpha == 1; });
    }

    void tapOn(const ClipPtr& clip) { tap(clip->screenBounds().centre()); }
};

TEST_F(SteeringTest, AHeldFingerFiresFromTheSeventhFrameAndDrawsTheShipAboveIt) {
    touch(begin, 1, {100, 300});
    // waitUntil returns the frames it took, so this pins the first shot to frame 7; the wait(7)
    // further down rests on it.
    EXPECT_EQ(waitUntil([&] { return !game().missileArr.empty(); }), 7);
    wait(40);
    EXPECT_NEAR(ship().clip->x, 100, 1);
    EXPECT_NEAR(ship().clip->y, 280, 1);
}

TEST_F(SteeringTest, TheFingerIsReleasedWhereverItLifts) {
    touch(begin, 1, {100, 300});
    wait(10);
    touch(end, 1, {-30, 600});
    EXPECT_FALSE(ship().fire);

    // Were finger 1 still held, finger 2 would only wait and the ship would stay near x 100.
    touch(begin, 2, {250, 300});
    wait(30);
    EXPECT_NEAR(ship().clip->x, 250, 1);
}

TEST_F(SteeringTest, ASecondFingerWaitsUntilTheFirstLifts) {
    touch(begin, 1, {100, 300});
    touch(begin, 2, {250, 300});
    EXPECT_EQ(ship().clickLoc, (Point{100, 280}));
    touch(end, 1, {100, 300});
    touch(begin, 3, {50, 300});
    // Lifting finger 1 leaves no target: finger 2 takes over at its next move, and finger 3, which
    // came down meanwhile, gets nothing.
    EXPECT_FALSE(ship().clickLoc);
    touch(move, 2, {240, 300});
    EXPECT_EQ(ship().clickLoc, (Point{240, 280}));
}

TEST_F(SteeringTest, NoFingerWaitsOnceTheShipFiresOrWhileFireRains) {
    // Either condition alone must turn a second finger away: firing, reached by holding for 7
    // frames, or the spray, cast before the ship has fired.
    for (const bool rains : {false, true}) {
        touch(begin, 1, {100, 300});
        if (rains) {
            castAbility(game(), PlayerAbility::fireSpray);
        } else {
            wait(7);
            ASSERT_TRUE(ship().fire);
        }
        touch(begin, 2, {250, 300});
        EXPECT_FALSE(ship().field.secondID) << rains;
        touch(end, 1, {100, 300});
        EXPECT_FALSE(ship().field.touched) << rains;
    }
}

TEST_F(SteeringTest, TouchesSteerOnlyWhileTheStageLetsTheShipMove) {
    struct Case {
        Timeline timeline;
        int phase;
        bool paused;
        bool steers;
    };
    using enum Timeline;
    for (const Case& stage : {Case{squadWave, 0, false, true}, Case{squadWave, 0, true, false},
                              Case{runComplete, 0, false, false}, Case{traderVisit, 0, false, true},
                              Case{traderVisit, 1, false, false}, Case{endgame, 0, false, true},
                              Case{endgame, 2, false, false}, Case{meteorStorm, 3, false, true}}) {
        game().run.timeline = stage.timeline;
        game().run.timelinePhase = stage.phase;
        callPause(game(), stage.paused);
        touch(begin, 1, {100, 300});
        EXPECT_EQ(ship().clickLoc.has_value(), stage.steers)
            << static_cast<int>(stage.timeline) << " " << stage.phase << " " << stage.paused;
        // Lifting the finger and unpausing keep one case from leaking into the next.
        touch(end, 1, {100, 300});
        callPause(game(), false);
    }
}

TEST_F(SteeringTest, TheIdleWarningComesInAWaveAndGoesAtATouch) {
    waitUntil([&] { return ship().idle != nullptr; }, 60);
    const ClipPtr warning = ship().idle;
    tap({160, 300});
    EXPECT_FALSE(warning->onDisplay());
}

TEST_F(SteeringTest, AShortTapSwitchesTheCannonsWithoutMovingTheShip) {
    const Point before = ship().clip->position();
    touch(begin, 1, ammoButtonCentre);
    // Three frames end before firing starts at the seventh; the ten of the second touch run past
    // it.
    wait(3);
    touch(end, 1, ammoButtonCentre);
    wait(10);
    EXPECT_EQ(ship().cannonLevel, CannonLevel::specialCannons);
    EXPECT_EQ(ammoButtonState(*ship().hud), AmmoButtonState::on);
    EXPECT_EQ(ship().clip->position(), before);

    touch(begin, 1, ammoButtonCentre);
    wait(10);
    touch(end, 1, ammoButtonCentre);
    EXPECT_EQ(ship().cannonLevel, CannonLevel::specialCannons) << "a long touch only steers";
}

TEST_F(SteeringTest, AnAbilityIsChosenCastAndRecharged) {
    const ItemSlot& slot = ship().hud->abiBG;
    slot.clip->visible = true;
    ship().stats.specialCD = 50;
    tapOn(slot.clip);
    ASSERT_EQ(game().offButtons.size(), 2U);
    tapOn(game().offButtons[1].clip);
    EXPECT_EQ(slot.ID, PlayerAbility::cannonBoost);
    EXPECT_EQ(ship().boost, 0);

    // Two taps yield one cast's worth of boost, 240, as with the item below. The recharge is
    // counted from here: a specialCD of 50 comes to 1500 frames, 30 for each unit.
    tapOn(slot.clip);
    tapOn(slot.clip);
    EXPECT_EQ(ship().boost, 240);
    EXPECT_EQ(waitUntil([&] { return slot.clip->currentFrame() == ItemSlot::readyFrame; }), 1500);
}

TEST_F(SteeringTest, AnItemIsUsedOnce) {
    ItemSlot& slot = ship().hud->useBG;
    slot.ID = PlayerAbility::cannonBoost;
    updateEffectBar(game());
    tapOn(slot.clip);
    tapOn(slot.clip);
    EXPECT_EQ(ship().boost, 240);
    EXPECT_FALSE(slot.clip->visible);
}

} // namespace
} // namespace vw
