/*
 * Follows a run from saveGame through storage into a second launch, then steers a ship with
 * extreme speeds. SetUp gives the run and ship distinctive values, which the tests look for after
 * the relaunch; storage belongs to the fixture and so outlives the first game.
 */
#include "combat/ship/ship.h"
#include "screens/screens.h"
#include "state/flow.h"
#include "support/game_fixture.h"

namespace vw {
namespace {

class ResumableRun : public GameTest {
protected:
    void SetUp() override {
        RunState& run = launchIntoEmptyBattle(Act::advancedAct).run;
        run.eventCount = 11;
        run.sector = 1;
        run.score = 1234;
        ship().salv = 56;
        ship().hp = 321.5;
        updatePlayerStats(game(), false);
        ship().gear.fit(GearId::silverStariumPatches);
        updatePlayerStats(game(), true);
    }
};

TEST_F(ResumableRun, ReachesTheDeviceAtAFocusLossAndAtTheExit) {
    const int stores = storage.storeCount;
    saveGame(game());
    // saveGame alone stores nothing; the focus loss or the exit does that.
    EXPECT_EQ(storage.storeCount, stores);

    handleInput(game(), FocusEvent{false});
    EXPECT_EQ(storage.stored["continueScore"], 1234);

    game().run.score = 2000;
    saveGame(game());
    shutDown(game());
    EXPECT_EQ(storage.stored["continueScore"], 2000);
}

TEST_F(ResumableRun, ComesBackInTheNextLaunchWithItsGearCountedOnce) {
    // Copies, because the second launch destroys the game these values live in.
    const StatBlock stats = ship().stats;
    const HazardLine hazards = game().run.eventline;
    saveGame(game());
    EXPECT_EQ(ship().stats, stats);
    // Made after the save: the planet must come back, the 500 points must not.
    game().run.planetsCatched.push_back({3, "caught since"});
    game().run.score += 500;
    shutDown(game());

    // The first game used seed 1, so an equal event line must come from the save and not from the
    // same random draw.
    const RunState& run = launch({}, 2).run;
    restoreRun(game());
    changeStage(game(), GameStage::battle);
    EXPECT_EQ(storage.damagedCopies, 0);
    EXPECT_EQ(run.gameDif, Act::advancedAct);
    EXPECT_EQ(run.eventCount, 10);
    EXPECT_EQ(run.sector, 1);
    EXPECT_EQ(run.score, 1234);
    EXPECT_EQ(run.eventline, hazards);
    EXPECT_THAT(run.planetsCatched, testing::ElementsAre(TinyPlanet{3, "caught since"}));
    EXPECT_EQ(ship().stats, stats);
    EXPECT_EQ(ship().hp, 321.5);
    EXPECT_EQ(ship().salv, 56);
}

TEST_F(ResumableRun, AnAbsurdSpeedStillSteersToTheFinger) {
    for (const double speed : {-1e6, 1e6}) {
        ship().stats.speed = speed;
        updatePlayerStats(game(), false);
        updatePlayerStats(game(), true);
        touch(TouchPhase::begin, 0, {100, 300});
        wait(60);
        EXPECT_TRUE(screenRect.contains(ship().clip->position())) << speed;
        // Lifts the finger so that the next speed starts without a touch held.
        touch(TouchPhase::end, 0, {100, 300});
    }
}

} // namespace
} // namespace vw
