/*
 * Follows the game from screen to screen: how long each switch takes, what carries over into the
 * next screen and what must be gone. ScreenSwitching uses the plain fixture and changes stages by
 * input or directly. Foresight looks at the pages of pictures behind the drawing. It collects each
 * frame's quads as batches and compares their pages with those that the display foresaw or
 * expected in earlier frames. The display hands over its notes through take calls, so they are
 * read once per frame, in step with wait(1).
 */
#include <functional>
#include <map>
#include <set>

#include "combat/enemies/spawn.h"
#include "combat/hazards.h"
#include "combat/rewards.h"
#include "combat/status.h"
#include "drawing/effects.h"
#include "drawing/panels.h"
#include "platform/batches.h"
#include "platform/library.h"
#include "platform/quads.h"
#include "screens/screens.h"
#include "screens/taps.h"
#include "state/flow.h"
#include "state/profile.h"
#include "support/game_fixture.h"

namespace vw {
namespace {

using ScreenSwitching = GameTest;

TEST_F(ScreenSwitching, TheSplashLeadsToTheStoryUntilABattleHasBegun) {
    launch();
    // waitUntil gives the number of frames it ran, so this fixes the length of an untouched
    // splash.
    EXPECT_EQ(waitUntil([&] { return game().gameStage != GameStage::splash; }), 293);
    EXPECT_EQ(game().gameStage, GameStage::storyIntro);

    press("skip");
    EXPECT_TRUE(liveButtons("skip").empty());
    EXPECT_EQ(game().hudLayer.children().back(), game().effectArr.back()->clip) << "covers the bubbles too";
    EXPECT_EQ(waitUntil([&] { return game().gameStage == GameStage::battle; }), 90);

    // The storage outlives the launch, and the battle just begun is remembered there, so the
    // splash now leads to the menu.
    launch();
    wait(293);
    EXPECT_EQ(game().gameStage, GameStage::menu);
}

TEST_F(ScreenSwitching, OneTapAfterTwoSecondsHurriesTheSplash) {
    launch();
    int frames = 0;
    for (; game().gameStage == GameStage::splash; ++frames) {
        // Taps in each frame, which also covers the taps that come too early to count.
        tap(screenCentre);
        wait(1);
    }
    // 114 frames in all, against 293 without a tap.
    EXPECT_EQ(frames, 60 + 2 + 3 * 7 + 31);

    // The swell of the splash does not go on under the story's music.
    const auto intro =
        std::ranges::find(audio.started, SoundName{"Basic_Intro"}, &RecordingAudio::Playing::sound);
    // Stops here if the sound was never started, since `intro` is dereferenced next.
    ASSERT_NE(intro, audio.started.end());
    EXPECT_TRUE(intro->stopped);
    EXPECT_EQ(audio.loops.size(), 1u);
}

TEST_F(ScreenSwitching, APauseDuringTheWaitDoesNotFreezeTheNextScreen) {
    launchIntoEmptyBattle();
    quitGame(game(), 10, GameStage::results);
    handleInput(game(), FocusEvent{false});
    callPause(game(), true);
    // The countdown of 10 frames must run on through the pause, and the new screen must arrive
    // running and fully opaque.
    EXPECT_EQ(waitUntil([&] { return game().gameStage == GameStage::results; }), 10);
    EXPECT_TRUE(game().gamePause);
    EXPECT_EQ(game().hudLayer.opacity(), 1);
}

TEST_F(ScreenSwitching, ABattleNeverInheritsAVictory) {
    // The reference stays good over the stage changes below because the run is a member of the
    // game and is reset in place.
    RunState& run = launchIntoEmptyBattle().run;
    run.gameOverByDeath = false;
    run.endgameVictory = true;
    changeStage(game(), GameStage::menu);
    changeStage(game(), GameStage::battle);
    EXPECT_TRUE(run.gameOverByDeath);
    EXPECT_FALSE(run.endgameVictory);
}

TEST_F(ScreenSwitching, ABattleOpensByItsProfile) {
    // The rows give a profile that has not toured, one that has, and one that also has a run to
    // continue. The first opens under a black cover, the others with a warp, and the last alone
    // brings back the 1234 points and the planet.
    const struct { bool toured, resumed; } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const auto [toured, resumed] : cases) {
        SaveProfile& profile = launch().gameCache;
        profile.intro = false;
        profile.toured = toured;
        profile.continueExist = resumed;
        profile.continueRun.score = 1234;
        profile.continueRun.planetsCatched = {{3, "Denus"}};
        // Counted before the stage change and subtracted afterwards, so that warps of earlier rows
        // do not matter.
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
    // Weak pointers do not keep the clips alive. Each expires once the last owner in the game lets
    // go, so one that has not expired shows that something of the battle is still held. The
    // entries come from different owners: the ship, events, the HUD, buttons, enemies and effects.
    const std::vector<std::weak_ptr<Clip>> clips{
        ship().clip,
        game().eventArr.vortex->clip,
        game().battle->scoreArr[0],
        game().offButtons[0].clip,
        createGalacticon(game())->clip,
        createEffect(game(), game().farLayer, {}, 1, "effect_07", {0, 0, -1})->clip};

    changeStage(game(), GameStage::results);
    wait(300);
    // The difference of the addresses is the index of the clip in the list above.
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
    // The first tour sets the measure, so that whatever is made once and kept does not count as a
    // leak.
    const int clips = tour();
    for (int round = 0; round < 20; ++round) {
        // The allowance of 60 covers clips that come and go. A steady leak of 3 clips a tour uses
        // it up in the twentieth round.
        ASSERT_LT(tour(), clips + 60);
        ASSERT_LT(game().aniArr.size(), 100u);
    }
}

TEST_F(ScreenSwitching, FinishActsOnce) {
    launchInto(GameStage::results);
    waitUntil([&] { return !liveButtons("finish").empty(); });
    // With an ad ready, a Finish that acted twice could show a second one.
    ads.ready = true;
    // Kept as a point, because the second tap has to land there even when the button is no longer
    // live.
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
        // The screen has not changed yet at this moment; a stage waiting in moveToStage is the
        // sign that Skip was taken.
        EXPECT_EQ(game().moveToStage.has_value(), dis);
    }
}

TEST_F(ScreenSwitching, TheTestBuildOpensInABattleOnAFreshProfile) {
    // Gives the earlier profile a sum that the test build must not carry over.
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

    // Holding the clip keeps it valid after the guide has closed, so that it can still be asked
    // whether it is on display.
    const ClipPtr page = liveButtons("guide")[0]->clip;
    for (int turn = 0; turn < page->totalFrames(); ++turn) press("guide");
    // The last press takes the button away at once, while the page itself may take up to four more
    // frames to leave the display.
    EXPECT_TRUE(liveButtons("guide").empty());
    wait(4);
    EXPECT_FALSE(page->onDisplay());
    EXPECT_EQ(audio.count("Basic_Tech_Out"), 1);
}

/// Follows what the game draws, foresees and expects, frame by frame, up to a change of screen.
class Foresight : public GameTest {
protected:
    /// Enough frames to load any screen's pages ahead.
    static constexpr int framesAhead = 8;

    /// Runs `before` frames, acts, and runs on until the screen changes. Gives the pages that the new
    /// screen's first frame draws and that were neither drawn in the frame before nor foreseen in each of the
    /// `framesAhead` frames before nor expected, covered up or off the screen: those that it would have to
    /// wait for.
    std::set<int> pagesAwaitedAtTheNextChange(int before, const std::function<void()>& act, int limit = 400) {
        Display& display = game().display;
        std::map<int, int> foreseenFor; ///< Frames in a row, up to the last.
        std::set<int> expected;
        std::set<int> drawn;
        // Discards a change noted while this screen was being reached, which would otherwise end
        // the first frame's check.
        display.takeScreenChange();
        for (int frame = 0; frame < before + limit; ++frame) {
            // Acts just before the frame with this number is run, so a `before` of 0 acts at once.
            if (frame == before) act();
            wait(1);
            if (display.takeScreenChange()) {
                std::set<int> awaited = pagesDrawn();
                // Still compares with the frames before the change: `drawn`, `expected` and the
                // counts are brought up to date below, after this return.
                std::erase_if(awaited, [&](int page) {
                    return drawn.contains(page) || expected.contains(page) ||
                           foreseenFor[page] >= framesAhead;
                });
                return awaited;
            }
            const std::vector<int> foreseen = display.takeForeseenPages();
            // Known pages are counted before new ones are added, or a new page would start at 2. A
            // page foreseen in two frames, missed in one and foreseen again counts 1, 2, 0, 1.
            for (auto& [page, frames] : foreseenFor)
                frames = std::ranges::count(foreseen, page) ? frames + 1 : 0;
            for (const int page : foreseen) foreseenFor.try_emplace(page, 1);
            // Unlike the foreseen pages, an expected one stays in the set for good, however long
            // ago it was named.
            for (const int page : display.takeExpectedPages()) expected.insert(page);
            drawn = pagesDrawn(&expected);
        }
        // The empty set would satisfy the caller's check, so the failure is recorded here.
        ADD_FAILURE() << "the screen did not change";
        return {};
    }

    /// The pages of the runs that the renderer draws, which may take a picture from another copy than the one
    /// that the frame names. Adds what is covered up or off the screen, which it loads ahead, to `unseen`.
    std::set<int> pagesDrawn(std::set<int>* unseen = nullptr) {
        const Library& library = game().display.library();
        Scene scene;
        collectQuads(game().display, scene);
        // Must come before the sorting, since the page of a batch depends on which copy of a
        // picture was chosen.
        chooseCopies(library, scene);
        takePlate(library, scene);
        std::set<int> pages;
        for (const Batches::Batch& batch : batches_.sort(library, scene.quads)) pages.insert(batch.page);
        if (unseen) {
            for (const Sprite* sprite : scene.unseen) unseen->insert(sprite->page);
        }
        return pages;
    }

    std::string filesOf(const std::set<int>& pages) {
        std::string files;
        for (const int page : pages)
            files += game().display.library().pages[static_cast<std::size_t>(page)].file + " ";
        return files;
    }

    void launchWith(const SaveProfile& player, GameStage stage) {
        // Written first, because the launch reads the profile.
        writeProfile(storage, player);
        launchInto(stage);
        // Waits until the menu has faded in, so that the fade is not part of what is measured.
        if (stage == GameStage::menu) waitUntil([&] { return game().hudLayer.alpha >= 1; });
    }

    Batches batches_;
};

TEST_F(Foresight, EveryChangeOfScreenButTheFirstHasItsPagesLoadedAhead) {
    SaveProfile veteran{.intro = false, .toured = true, .difMax = 2};
    veteran.guides.clear();
    SaveProfile resuming = veteran;
    resuming.continueExist = true;
    resuming.continueRun.sector = 2;
    const std::function<void()> nothing = [] {};

    struct Change {
        std::string_view name;
        std::function<void()> reach;
        // Frames to run between reaching the screen and acting on it.
        int before = 30;
        std::function<void()> act;
    };
    // The rows share one storage and run in order. The first needs it without a profile, or the
    // splash would lead to the title instead of the story; the rows after it write their own. The
    // splash's 293 frames fit into the 400 that the helper waits by default, while the story needs
    // its 1300 on top.
    const std::vector<Change> changes{
        {"the splash's end, into the story", [&] { launch(); }, 0, nothing},
        {"the splash's end, into the title", [&] { writeProfile(storage, resuming), launch(); }, 0, nothing},
        {"Continue on the title", [&] { launchWith(resuming, GameStage::menu); }, 30,
         [&] { press("continue"); }},
        {"an act chosen on the hub",
         [&] {
             launchWith(veteran, GameStage::menu);
             press("new");
             wait(20);
             press("mode");
             wait(20);
         },
         30, [&] { press("start"); }},
        {"the story's end", [&] { launchWith(veteran, GameStage::storyIntro); }, 1300, nothing},
        {"the story's Skip", [&] { launchWith(veteran, GameStage::storyIntro); }, 60, [&] { press("skip"); }},
        {"a quit from the pause menu",
         [&] {
             launchIntoEmptyBattle();
             press("pause");
             press("quit");
             // Lets the quit page start taking taps, since the row acts in its very first frame.
             wait(6);
         },
         0,
         [&] {
             tap({160, 440});
         }},
        {"the ship's death", [&] { launchIntoEmptyBattle(); }, 0,
         [&] {
             // Lifted first, so that the ship can die of having no hp left when its status is
             // updated.
             game().shipCannotDie = false;
             ship().hp = 0;
             updateStatus(game(), ship());
         }},
        {"the results' Finish", [&] { launchInto(GameStage::results); }, 30, [&] { press("finish"); }},
    };
    for (const Change& change : changes) {
        change.reach();
        const std::set<int> awaited = pagesAwaitedAtTheNextChange(change.before, change.act);
        EXPECT_TRUE(awaited.empty()) << change.name << " waits for " << filesOf(awaited);
    }
}

// Within a screen, a large page that it comes to draw is expected a second ahead, since what is expected
// comes a little in every frame; smaller ones, such as a portrait, load whole in a millisecond or two.
TEST_F(Foresight, TheStoryExpectsEachLargePageASecondBeforeItDrawsIt) {
    // 2097152 texels, so a page of 2048 by 1024 just counts as large.
    constexpr int largeTexels = 1 << 21;
    launchWith({.intro = false, .toured = true, .difMax = 2}, GameStage::storyIntro);
    Display& display = game().display;
    std::map<int, int> wantedSince;
    std::set<int> drawn;
    // The limit ends the loop if the story never does, and the last check tells the two endings
    // apart.
    for (int frame = 0; game().gameStage == GameStage::storyIntro && frame < 2000; ++frame) {
        wait(1);
        std::set<int> expected;
        const std::set<int> now = pagesDrawn(&expected);
        for (const int page : display.takeExpectedPages()) expected.insert(page);
        for (const int page : now) {
            const Page& sheet = display.library().pages[static_cast<std::size_t>(page)];
            const auto since = wantedSince.find(page);
            // The first frame, small pages and pages already drawn in the frame before are let
            // through. A large one wanted since frame 40 may first be drawn at frame 40 +
            // framesPerSecond.
            EXPECT_TRUE(frame == 0 || sheet.width * sheet.height < largeTexels || drawn.contains(page) ||
                        (since != wantedSince.end() && since->second <= frame - framesPerSecond))
                << "frame " << frame << " draws " << filesOf({page}) << "unawaited";
        }
        // try_emplace keeps the earliest frame for a page, so naming it again does not shorten its
        // lead.
        for (const int page : expected) wantedSince.try_emplace(page, frame);
        // A page that was drawn also counts as wanted from then on, so it may leave the picture
        // and come back later.
        for (const int page : now) wantedSince.try_emplace(page, frame);
        drawn = now;
    }
    EXPECT_NE(game().gameStage, GameStage::storyIntro);
}

} // namespace
} // namespace vw
