/*
 * Covers the pause menu and the pages that open over it: guides, the tech page and the question
 * before quitting. Two predicates of the fixture tell the states apart, and both read gamePause,
 * which is true while the battle runs. SetUp puts each test into an empty battle of normalAct, and
 * from there taps, keys and focus events move the game between the states. Several tests repeat a
 * tap after a few frames, since a press must not act again on what the first one has uncovered.
 */
#include "drawing/panels.h"
#include "state/flow.h"
#include "support/game_fixture.h"

namespace vw {
namespace {

constexpr Point quitBand{160, 440};

class PauseTest : public GameTest {
protected:
    void SetUp() override { launchIntoEmptyBattle(Act::normalAct); }

    // All three conditions are needed: a battle could have its flag back and still have the menu
    // on it or its HUD hidden.
    bool running() { return game().gamePause && game().hudLayer.visible && !game().battle->pauseMenu; }
    // Asks for the resume button as well as the flag, so a page that replaces the menu's buttons,
    // such as the tech page, does not count.
    bool inPauseMenu() { return !game().gamePause && !liveButtons("unpause").empty(); }

    // The six frames give the page time to start taking taps; a tap sent sooner may be ignored.
    void openQuitPage() {
        pressKeyOnce(Key::menu);
        press("quit");
        wait(6);
    }
};

TEST_F(PauseTest, ScorePlatePausesAndResumeGoesOn) {
    press("pause");
    EXPECT_TRUE(inPauseMenu());
    EXPECT_FALSE(ads.bannerShown);

    press("volume");
    EXPECT_EQ(audio.masterVolume, 0);
    EXPECT_EQ(storage.stored["volumeOn"], false);

    press("unpause");
    EXPECT_TRUE(running());
    EXPECT_TRUE(ads.bannerShown);
}

TEST_F(PauseTest, ResumeNeverPauses) {
    press("pause");
    // The flag is touched behind the menu's back, and Resume must still end in a running battle,
    // so it cannot merely flip what it finds.
    callPause(game(), false);
    press("unpause");
    EXPECT_TRUE(running());
}

TEST_F(PauseTest, ResumeBringsNoBannerToAStageWithoutOne) {
    bannerVis(game(), false);
    press("pause");
    press("unpause");
    EXPECT_FALSE(ads.bannerShown);
}

TEST_F(PauseTest, ClosingAGuideResumesOnlyWithoutThePauseMenuAndNeverPauses) {
    const auto readGuide = [&] {
        // Five turns are a ceiling that keeps a guide which never closes from looping forever. The
        // ASSERT below leaves just this lambda, not the test.
        for (int page = 0; page < 5 && !liveButtons("guide").empty(); ++page) {
            tap({160, 5});
            wait(6);
        }
        ASSERT_THAT(liveButtons("guide"), testing::IsEmpty());
    };
    const auto showGuide = [&] {
        createGuide(game(), Guide::trader, 0);
        wait(31);
    };

    // The order of guide and menu decides the outcome. A guide alone, or one under which the menu
    // key was pressed, ends in a running battle; one opened over the pause menu gives that menu
    // back.
    showGuide();
    EXPECT_FALSE(game().gamePause);
    readGuide();
    EXPECT_TRUE(running());

    showGuide();
    pressKeyOnce(Key::menu);
    readGuide();
    EXPECT_TRUE(running());

    pressKeyOnce(Key::menu);
    showGuide();
    readGuide();
    EXPECT_TRUE(inPauseMenu());
}

TEST_F(PauseTest, ScorePlateIsDeadUnderAGuideThatTakesNoTapsYet) {
    // Taken before the guide opens, while the plate is still among the live buttons.
    const Point plate = pointOn(*liveButtons("pause").at(0));
    createGuide(game(), Guide::trader, 0);
    wait(5);
    tap(plate);
    EXPECT_FALSE(game().battle->pauseMenu);
}

TEST_F(PauseTest, KeysCloseWhatWasOpenedFromThePauseMenu) {
    game().gameCache.tech[0] = techOfTier(0).front();
    pressKeyOnce(Key::menu);
    press("inGameTech");
    EXPECT_FALSE(inPauseMenu());
    press("techInfo");
    EXPECT_TRUE(inPauseMenu());

    press("inGameTech");
    // One press of back has to close the tech page and the pause menu together.
    pressKeyOnce(Key::back);
    EXPECT_TRUE(running());
    EXPECT_THAT(liveButtons("techInfo"), testing::IsEmpty());

    pressKeyOnce(Key::menu);
    press("quit");
    press("quit");
    wait(2);
    pressKeyOnce(Key::menu);
    wait(6);
    EXPECT_TRUE(running());
    EXPECT_THAT(liveButtons("guide"), testing::IsEmpty());
}

TEST_F(PauseTest, QuitCanBeCalledOffAndPaysOnce) {
    openQuitPage();
    tap({160, 20});
    wait(6);
    EXPECT_TRUE(inPauseMenu());

    game().run.score = 10000;
    game().gameCache.continueExist = true;
    press("quit");
    wait(6);
    tap(quitBand);
    tap(quitBand);
    // 26 is the pay for 10000 points in normalAct, so a second tap that paid again would store
    // more than this sum.
    EXPECT_EQ(storage.stored["starium"], 1 + 26);
    EXPECT_EQ(storage.stored["topScore"], 10000);
    EXPECT_EQ(storage.stored["continueExist"], false);
    wait(10);
    EXPECT_EQ(game().gameStage, GameStage::menu);
}

TEST_F(PauseTest, ADoubleTapThatCallsTheQuitOffLeavesThePauseMenuOpen) {
    openQuitPage();
    // The resume button is still listed under the quit page. The first tap there closes the page,
    // and the second, a frame later, must not reach the button.
    const Point resume = pointOn(*liveButtons("unpause").at(0));
    tap(resume);
    wait(1);
    tap(resume);
    wait(6);
    EXPECT_TRUE(inPauseMenu());
}

TEST_F(PauseTest, ADoubleTapOnQuitOnlyAsks) {
    pressKeyOnce(Key::menu);
    const ClipPtr quit = liveButtons("quit").at(0)->clip;
    // Steps down one unit at a time to the last point that still hits the button.
    Point lowest = pointOn(*liveButtons("quit").at(0));
    while (quit->hitsPoint(lowest + Point{0, 1})) lowest.y += 1;

    // The second tap falls once before and once after the six frames that openQuitPage allows the
    // page. Neither may end the battle.
    for (const int gap : {2, 10}) {
        tap(lowest);
        wait(gap);
        tap(lowest);
        wait(20);
        EXPECT_EQ(game().gameStage, GameStage::battle) << gap;
        EXPECT_TRUE(inPauseMenu()) << gap;
    }
}

TEST_F(PauseTest, QuitAfterTheRunHasEndedOnlyClosesTheMenu) {
    for (const bool dying : {true, false}) {
        // Emptied so that the Starium checked below comes from this pass alone.
        storage.stored.clear();
        launchIntoEmptyBattle(Act::normalAct).run.score = 10000;
        if (dying) {
            ship().dying = true;
            ship().deathTime = 60;
        } else {
            quitGame(game(), 30, GameStage::results);
        }
        openQuitPage();
        tap(quitBand);
        EXPECT_TRUE(running());
        // The ending that was under way goes on after the menu closes, and 26 shows that it paid
        // once.
        waitUntil([&] { return game().gameStage == GameStage::results; }, 100);
        EXPECT_EQ(storage.stored["starium"], 26) << "dying: " << dying;
    }
}

TEST_F(PauseTest, TheStatRowShowsTheShipFromRepairToDamageWithTheBonusSigned) {
    ship().stats = {.damage = 0, .fire = 12, .ammo = 30, .armor = 7, .regen = -15};
    game().bonusStats = {.damageP = 25, .fireP = -30, .ammoP = 0, .armorP = 0, .regenP = 10};
    press("pause");

    std::vector<std::string> figures;
    std::vector<double> alphas;
    // The row is found as the last child of the pause menu, so anything added after it would be
    // read in its place.
    const ClipPtr row = game().battle->pauseMenu->children().back();
    for (const ClipPtr& cell : row->children()) {
        for (const ClipPtr& part : cell->children()) {
            if (!part->textField()) continue;
            figures.emplace_back(part->textField()->text());
            alphas.push_back(part->alpha);
        }
    }
    // Each cell gives its figure and then its percent, in the order regen, armor, ammo, fire,
    // damage: -15 with +10% comes first, 0 with +25% last.
    EXPECT_THAT(figures,
                testing::ElementsAre("-15", "+10%", "7", "+0%", "30", "+0%", "12", "-30%", "0", "+25%"));
    // Under a stat that is negative the percent is reddened, under one of 0 it is dimmed.
    EXPECT_THAT(alphas, testing::ElementsAre(1, 0.8, 1, 1, 1, 1, 1, 1, 1, 0.6));
}

TEST_F(PauseTest, LosingTheFocusMutesAndPausesUntilThePlayerResumes) {
    handleInput(game(), FocusEvent{false});
    // Losing the focus twice must neither resume the battle nor stack a second menu, hence the
    // single resume button below.
    handleInput(game(), FocusEvent{false});
    EXPECT_EQ(audio.masterVolume, 0);
    handleInput(game(), FocusEvent{true});
    EXPECT_EQ(audio.masterVolume, 1);
    EXPECT_EQ(liveButtons("unpause").size(), 1u);

    pressKeyOnce(Key::back);
    // With a key that switched between paused and running, the second press would pause again.
    pressKeyOnce(Key::back);
    EXPECT_TRUE(running());
}

} // namespace
} // namespace vw
