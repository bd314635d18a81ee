/*
 * Runs colour plans on the scrolling backdrop and checks the tint of its panels frame by frame.
 * startColorPlan and undoBackdropTint queue the changes in colorArr, frames passing apply them,
 * and extendBackdrop swaps in a new panel, which must take over both the tint and what is left of
 * the plan.
 */
#include "drawing/backdrop.h"

#include "support/game_fixture.h"

namespace vw {
namespace {

// One step every 10 frames, 30 steps in all: red rises by 25/30 at a time and reaches 25 after 300
// frames.
constexpr ColorPlan reddening{.colorTarget = {25, 0, 0}, .interval = {10, 30}};

class Sky : public GameTest {
protected:
    void SetUp() override { launchInto(GameStage::menu); }

    Tint tint() { return game().backdrop.BG->clip->tint; }
};

TEST_F(Sky, TakesATintInStepsAndLosesItAgain) {
    game().backdrop.BG->clip->x = screenWidth; // Far from handing over to the next panel.
    startColorPlan(game(), reddening);
    wait(9);
    EXPECT_EQ(tint().red, 0);
    wait(1);
    EXPECT_DOUBLE_EQ(tint().red, 25.0 / 30);
    wait(290);
    EXPECT_EQ(tint(), reddening.colorTarget);

    undoBackdropTint(game());
    wait(300);
    EXPECT_EQ(tint(), Tint{});
    EXPECT_TRUE(game().backdrop.colorArr.empty());
}

TEST_F(Sky, AnUndoThatInterruptsAPlanOrChangesPanelsNeverOvershoots) {
    startColorPlan(game(), reddening);
    // Half of the 300 frames, so the undo finds the plan still running.
    wait(150);
    undoBackdropTint(game());
    for (int frame = 0; frame < 300; ++frame) {
        if (frame == 60) extendBackdrop(game());
        const double before = tint().red;
        wait(1);
        ASSERT_NEAR(tint().red, before, 1) << frame;
        ASSERT_GT(tint().red, -0.01) << frame;
    }
    EXPECT_EQ(tint(), Tint{});
    EXPECT_EQ(game().backdrop.BGOld->clip->tint, Tint{});
}

TEST_F(Sky, ANewPanelCarriesThePlanOnWithNoSeamAndNoOvershoot) {
    for (const int handOver : {70, 320}) { // While the plan runs, and after it has ended.
        launchInto(GameStage::menu);
        Backdrop& sky = game().backdrop;
        sky.BG->clip->x = screenWidth;
        // Queued twice, the plan runs at twice the pace.
        startColorPlan(game(), reddening);
        startColorPlan(game(), reddening);
        for (int frame = 0; frame < 600; ++frame) {
            if (frame == handOver) {
                extendBackdrop(game());
                // At double pace the plan needs 15 steps, or 150 frames. At frame 70 a single
                // entry must be left for the two panels together, at 320 none.
                ASSERT_EQ(std::ranges::count(sky.colorArr, sky.BG) +
                              std::ranges::count(sky.colorArr, sky.BGOld),
                          handOver < 150 ? 1 : 0);
            }
            wait(1);
            // Two full plans of 25 would add up to 50 if they did not stop at the target.
            ASSERT_LE(tint().red, reddening.colorTarget.red) << handOver << ", frame " << frame;
            if (sky.BGOld) {
                ASSERT_EQ(sky.BGOld->clip->tint, tint()) << handOver << ", frame " << frame;
            }
        }
        EXPECT_EQ(tint(), reddening.colorTarget);
    }
}

TEST_F(Sky, ScrollsOnForGoodWithoutAGapOrAGrowingList) {
    game().run.sector = 2;
    const int clips = game().display.clipCount();
    // Held weakly, since a shared pointer here would itself keep the first panel alive and
    // expired() could not become true.
    const std::weak_ptr<BackdropPanel> first = game().backdrop.BG;
    for (int minute = 0; minute < 30; ++minute) {
        wait(60 * framesPerSecond);
        const Rect sky = game().backdrop.BG->clip->bounds();
        ASSERT_LE(sky.x, 0);
        ASSERT_LE(sky.y, 0);
        ASSERT_GE(sky.y + sky.height, screenHeight);
    }
    EXPECT_TRUE(first.expired());
    EXPECT_THAT(game().backdrop.BG->clip->currentFrame(), testing::AnyOf(5, 6));
    EXPECT_LE(game().backdrop.colorArr.size(), 3u);
    EXPECT_LT(game().display.clipCount(), clips + 100);
}

} // namespace
} // namespace vw
