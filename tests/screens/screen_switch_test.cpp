#include "combat/enemies/spawn.h"
#include "combat/hazards.h"
#include "combat/rewards.h"
#include "drawing/effects.h"
#include "drawing/panels.h"
#include "screens/screens.h"
#include "screens/taps.h"
#include "state/flow.h"
#include "support/game_fixture.h"

namespace vw {
namespace {

using ScreenSwitching = GameTest;

TEST_F(ScreenSwitching, TheSplashLeadsToTheStoryUntilABattleHasBegun) {
    launch();
    EXPECT_EQ(waitUntil([&] { return game().gameStage != GameStage::splash; }), 293);
    EXPECT_EQ(game().gameStage, GameStage::storyIntro);

    press("skip");
    EXPECT_TRUE(liveButtons("skip").empty());
    EXPECT_EQ(game().hudLayer.children().back(), game().effectArr.back()->clip) << "covers the bubbles too";
    EXPECT_EQ(waitUntil([&] { return game().gameStage == GameStage::battle; }), 90);

    launch();
    wait(293);
    EXPECT_EQ(game().gameStage, GameStage::menu);
}

TEST_F(ScreenSwitching, OneTapAfterTwoSecondsHurriesTheSplash) {
    launch();
    int frames = 0;
    for (; game().gameStage == GameStage::splash; ++frames) {
        tap(screenCentre);
        wait(1);
    }
    EXPECT_EQ(frames, 60 + 2 + 3 * 7 + 31);

    // The swell of the splash does not go on under the story's music.
    const auto intro =
        std::ranges::find(audio.started, SoundName{"Basic_Intro"}, &RecordingAudio::Playing::sound);
    ASSERT_NE(intro, audio.started.end());
    EXPECT_TRUE(intro->stopped);
    EXPECT_EQ(audio.loops.size(), 1u);
}

TEST_F(ScreenSwitching, APauseDuringTheWaitDoesNotFreezeTheNextScreen) {
    launchIntoEmptyBattle();
    quitGame(game(), 10, GameStage::results);
    handleInput(game(), FocusEvent{false});
    callPause(game(), true);
    EXPECT_EQ(waitUntil([&] { return game().gameStage == GameStage::results; }), 10);
    EXPECT_TRUE(game().gamePause);
    EXPECT_EQ(game().hudLayer.opacity(), 1);
}

TEST_F(ScreenSwitching, ABattleNeverInheritsAVictory) {
    RunState& run = launchIntoEmptyBattle().run;
    run.gameOverByDeath = false;
    run.endgameVictory = true;
    changeStage(game(), GameStage::menu);
    changeStage(game(), GameStage::battle);
    EXPECT_TRUE(run.gameOverByDeath);
    EXPECT_FALSE(run.endgameVictory);
}

TEST_F(ScreenSwitching, ABattleOpensByItsProfile) {
    const struct { bool toured, resumed; } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const auto [toured, resumed] : cases) {
        SaveProfile& profile = launch().gameCache;
        profile.intro = false;
        profile.toured = toured;
        profile.continueExist = resumed;
        profile.continueRun.score = 1234;
        profile.continueRun.planetsCatched = {{3, "Denus"}};
        const int warps = audio.count("warpEnd");
        changeStage(game(), GameStage::battle);

        const auto& covers = game().overlayLayer.children();
        EXPECT_EQ(std::ranges::any_of(covers, [](const ClipPtr& clip) { return clip->is("blackBG"); }),
                  !toured)
            << "toured: " << toured;
        EXPECT_EQ(audio.count("warpEnd") - warps, toured ? 1 : 0) << "toured: " << toured;
        EXPECT_EQ(game().run.score, resumed ? 1234 : 0) << "resumed: " << resumed;
        EXPECT_EQ(game().run.planetsCatched.size(), resumed ? 1u : 0u) << "resumed: " << resumed;

        // Below the banner, with its cover, whether or not an ad could be shown.
        EXPECT_EQ(game().battle->scoreMC->y, AdService::bannerHeight);
        EXPECT_TRUE(game().battle->adCover->visible);
    }
}

TEST_F(ScreenSwitching, NothingOfABattleOutlivesIt) {
    launchIntoEmptyBattle();
    createMeteor(game());
    createSpirit(game());
    createVortex(game());
    announce(game(), "note");
    game().offButtons.push_back({addContainer(game(), game().overlayLayer)});
    const std::vector<std::weak_ptr<Clip>> clips{
        ship().clip,
        game().eventArr.vortex->clip,
        game().battle->scoreArr[0],
        game().offButtons[0].clip,
        createGalacticon(game())->clip,
        createEffect(game(), game().farLayer, {}, 1, "effect_07", {0, 0, -1})->clip};

    changeStage(game(), GameStage::results);
    wait(300);
    for (const auto& clip : clips) EXPECT_TRUE(clip.expired()) << &clip - clips.data();
    EXPECT_TRUE(game().missileArr.empty());
    for (const auto& loop : audio.loops) EXPECT_NE(loop.sound, SoundName{"basic_soundtrack"});
}

TEST_F(ScreenSwitching, ScreenAfterScreenLeavesNothingBehind) {
    using enum GameStage;
    launchInto(menu);
    const auto tour = [&] {
        for (const GameStage stage : {storyIntro, battle, results, menu}) {
            changeStage(game(), stage);
            wait(100);
        }
        return game().display.clipCount();
    };
    const int clips = tour();
    for (int round = 0; round < 20; ++round) {
        ASSERT_LT(tour(), clips + 60);
        ASSERT_LT(game().aniArr.size(), 100u);
    }
}

TEST_F(ScreenSwitching, FinishActsOnce) {
    launchInto(GameStage::results);
    waitUntil([&] { return !liveButtons("finish").empty(); });
    ads.ready = true;
    const Point finish = pointOn(*liveButtons("finish")[0]);
    tap(finish);
    wait(5);
    tap(finish);
    wait(5);
    EXPECT_EQ(game().gameStage, GameStage::menu);
    EXPECT_EQ(ads.shown, 1);
}

TEST_F(ScreenSwitching, TheMousePressesButtonsOnlyInTheDesktopBuild) {
    for (const bool dis : {false, true}) {
        launchInto(GameStage::storyIntro, {.dis = dis});
        handleInput(game(), MousePress{pointOn(*liveButtons("skip").at(0))});
        EXPECT_EQ(game().moveToStage.has_value(), dis);
    }
}

TEST_F(ScreenSwitching, TheTestBuildOpensInABattleOnAFreshProfile) {
    launch().gameCache.starium = 50;
    shutDown(game());
    launch({.test = true});
    EXPECT_EQ(game().gameStage, GameStage::battle);
    EXPECT_EQ(storage.stored["starium"], 0);
    EXPECT_EQ(storage.stored["techUnlocked"].size(), 7u);
}

TEST_F(ScreenSwitching, AGuideOpensOnceAndTakesNoTapsAsItCloses) {
    launchInto(GameStage::menu);
    createGuide(game(), Guide::trader, 270); // A page that is still waiting keeps no other from opening.
    openGuide(game(), Guide::credits);
    openGuide(game(), Guide::credits);
    wait(45);
    ASSERT_EQ(liveButtons("guide").size(), 1u);

    const ClipPtr page = liveButtons("guide")[0]->clip;
    for (int turn = 0; turn < page->totalFrames(); ++turn) press("guide");
    EXPECT_TRUE(liveButtons("guide").empty());
    wait(4);
    EXPECT_FALSE(page->onDisplay());
    EXPECT_EQ(audio.count("Basic_Tech_Out"), 1);
}

} // namespace
} // namespace vw
