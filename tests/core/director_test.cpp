/*
 * Drives battle stages frame by frame and checks how one leads to the next: when bosses, hazards,
 * talks and the trader arrive, and how deaths, quits and finished acts settle the run. Most tests
 * set eventCount to the stage before the one they want and let the game's own transition do the
 * rest. waitUntil() turns a condition into a frame count, which many tests compare with an exact
 * delay. The ship is mostly kept from dying, so that only killShip() ends a run by death.
 */
#include "combat/enemies/kills.h"
#include "combat/enemies/spawn.h"
#include "combat/rewards.h"
#include "combat/ship/hud.h"
#include "combat/status.h"

#include "core/director/squads.h"
#include "platform/library.h"
#include "screens/screens.h"
#include "state/flow.h"
#include "support/game_fixture.h"
#include <set>

namespace vw {
namespace {

class Director : public GameTest {
protected:
    RunState& run() { return game().run; }

    /// Plays the transition into the stage, with a ship that cannot die.
    void enterStage(int stage, Act act = Act::starterAct, std::uint64_t seed = 1) {
        launchIntoEmptyBattle(act, seed).shipCannotDie = true;
        // The transition adds one to eventCount, so for stage 8 this sets 7. Setting the wanted
        // number itself would start the stage after it.
        run().eventCount = stage - 1;
        endStage();
    }

    void enterHazard(Timeline hazard) {
        launchIntoEmptyBattle().shipCannotDie = true;
        // Stage 3 takes its hazard from the front of the eventline, hence the count of 2 before
        // the transition. The order matters: the hazard has to be in place before endStage() runs
        // the frame that reads it.
        run().eventline.front() = hazard;
        run().eventCount = 2;
        endStage();
    }

    void endStage() {
        // With 1 left on the countdown the transition runs in the next frame, which is the one
        // waited for here. A test that must count that frame itself sets eventlineNext and doesn't
        // call this.
        run().eventlineNext = 1;
        wait(1);
    }

    void killShip() {
        // The protection set by enterStage() or enterHazard() has to go before updateStatus()
        // looks at the empty hp. Calling that directly spares the test from having to land a hit.
        game().shipCannotDie = false;
        ship().hp = 0;
        updateStatus(game(), ship());
    }

    void waitForScreen(GameStage screen) {
        waitUntil([&] { return game().gameStage == screen; });
    }

    std::set<int> takeExpectedPages() {
        const std::vector<int> pages = game().display.takeExpectedPages();
        return {pages.begin(), pages.end()};
    }

    /// The pages of the hazards and the bosses that are on the display: each stage holds its own.
    std::set<int> pagesOfHazardsAndBossesDrawn() {
        // Throws away what was asked for earlier, so that the set taken after the walk holds only
        // what is on the display now. A test that wants the earlier requests has to take them
        // before it calls this.
        takeExpectedPages();
        const std::function<void(const Clip&)> expectShown = [&](const Clip& clip) {
            // Returning here skips the children too, since nothing below an invisible clip is
            // shown.
            if (!clip.visible) return;
            game().display.expect(clip);
            for (const ClipPtr& child : clip.children()) expectShown(*child);
        };
        expectShown(game().display.root());
        std::set<int> pages = takeExpectedPages();
        std::erase_if(pages, [&](int page) {
            const Page& found = game().display.library().pages[static_cast<std::size_t>(page)];
            // A page stays if its sheet is "hazards" or "bosses", or if its file name starts with
            // "enemy_"; failing all three, it is dropped.
            return found.sheet != "hazards" && found.sheet != "bosses" && !found.file.starts_with("enemy_");
        });
        return pages;
    }
};

TEST_F(Director, AStageThatEndsWhileTheShipDiesIsNeitherAVictoryNorRecorded) {
    for (const int stage : {1, 8}) {
        enterStage(stage);
        killShip();
        endStage();
        // A transition that went through would have made this stage + 1, so the equality shows
        // that the dying ship held it back.
        EXPECT_EQ(run().eventCount, stage);
        waitForScreen(GameStage::results);
        EXPECT_TRUE(run().gameOverByDeath);
        EXPECT_FALSE(game().gameCache.continueExist);
    }
}

TEST_F(Director, NoStageStartsWhileAQuitWaitsForItsScreen) {
    enterStage(1);
    run().alienCount = 0;
    run().alienCountCheck = 5;
    quitGame(game(), 60, GameStage::menu);
    // The quit is due after 60 frames and the stage is made to end after 10, well inside the wait.
    wait(10);
    endStage();
    waitForScreen(GameStage::menu);
    EXPECT_EQ(run().eventCount, 0);
}

TEST_F(Director, OfADeathAndAQuitTheFirstStandsAndPaysOnce) {
    enterStage(1);
    run().score = 10'000;
    quitGame(game(), 90, GameStage::menu);
    killShip();
    // One frame short of the quit's 90 the battle must still be on show. The 300 frames after that
    // leave time for a results screen from the death to turn up, if it were still to come.
    wait(89);
    EXPECT_EQ(game().gameStage, GameStage::battle);
    wait(300);
    EXPECT_EQ(game().gameStage, GameStage::menu);
    EXPECT_EQ(game().gameCache.starium, 0) << "the results screen paid on top of the quit";
}

TEST_F(Director, TheVortexStageCanBeLeftBeforeOrAfterTheVortexHasCome) {
    enterHazard(Timeline::vortexStorm);
    // Ten frames are far fewer than the 180 the vortex needs to appear, so this first quit happens
    // while eventArr.vortex is still null.
    quitGame(game(), 10, GameStage::menu);
    waitForScreen(GameStage::menu);

    enterHazard(Timeline::vortexStorm);
    EXPECT_EQ(waitUntil([&] { return game().eventArr.vortex != nullptr; }), 180);
    // Both clips are held in locals, so they can still be looked at once the stage has ended. The
    // depth must be gone at once, while the vortex itself has up to 110 frames to leave.
    const ClipPtr vortex = game().eventArr.vortex->clip;
    const ClipPtr depth = game().eventArr.vortexDepth;
    const int salv = ship().salv;
    endStage();
    // The sum is 50 + 54 = 104. The old amount is taken off first, so whatever the ship started
    // with doesn't matter.
    EXPECT_EQ(ship().salv - salv, 50 + 6 * 3 * 3) << "no hit was taken";
    EXPECT_FALSE(depth->onDisplay());
    waitUntil([&] { return !vortex->onDisplay(); }, 110);
}

TEST_F(Director, TheTimeScoreGoesOnAfterAChangeToAFasterAct) {
    launchIntoEmptyBattle(Act::finalAct);
    // Stands for a count brought along from another act. Three points in 31 frames show that it
    // neither stops the score nor holds it up.
    run().scoreCount = 50;
    const int before = run().score;
    wait(31);
    EXPECT_EQ(run().score - before, 3);
}

TEST_F(Director, ARunRecordedInTheTutorialResumesAtStageOneOnceItIsDone) {
    launchInto(GameStage::battle).gameCache.toured = false;
    waitUntil([&] { return run().timeline == Timeline::tour; });
    // The run was recorded while the tour was on. Setting the flag before the profile is stored
    // gives the next launch a finished tutorial together with a run from inside it.
    game().gameCache.toured = true;
    storeProfile(game());

    restoreRun(launch());
    changeStage(game(), GameStage::battle);
    wait(90);
    EXPECT_EQ(run().timeline, Timeline::squadWave);
    EXPECT_EQ(run().eventCount, 1);
}

TEST_F(Director, TheTutorialRefillsSpentAmmoWhileItAsksForTheSpecialCannons) {
    launchIntoEmptyBattle();
    run().timeline = Timeline::tour;
    for (const double ammo : {0, 100}) {
        // A delay of 0 makes the hint run in the one frame waited for below. From empty as from
        // half full, that frame must bring the ammo to 200 and the button to ready.
        schedule(run(), tourCannonHint, 0);
        ship().ammo = ammo;
        ammoHandler(game(), false);
        wait(1);
        EXPECT_EQ(ship().ammo, 200);
        EXPECT_EQ(ammoButtonState(*ship().hud), AmmoButtonState::ready);
    }
}

TEST_F(Director, ATutorialCaptionMakesWayForTheNextSubject) {
    launchIntoEmptyBattle();
    run().timeline = Timeline::tour;
    schedule(run(), tourBigAlienNear, 1);
    wait(61);
    // A copy, not a reference: it keeps hold of these two captions even if the press changes the
    // list in eventArr.
    const std::vector<EffectPtr> request = game().eventArr.captions;
    ASSERT_EQ(request.size(), 2);
    press("ammo");
    wait(20);
    for (const EffectPtr& caption : request) EXPECT_EQ(caption->clip->opacity(), 0);
}

TEST_F(Director, WithEveryPlanetCaughtNoneIsAskedForOrSent) {
    launchIntoEmptyBattle();
    for (int kind = 1; kind <= planetKindCount; ++kind) run().planetsCatched.push_back({kind});
    // One storm could get the right mission by luck, so the choice is repeated 30 times.
    for (int storm = 0; storm < 30; ++storm) {
        run().eventCount = 2;
        // Puts the position before the first entry, so that each pass takes the storm from the
        // front again instead of moving on along the eventline.
        run().eventlineCurrent = -1;
        run().eventline.front() = Timeline::meteorStorm;
        endStage();
        EXPECT_TRUE(missionRuns(run(), MissionKind::avoidDamage));
    }
    // Makes the next planet due in the coming frame. The -1 expected afterwards means that none is
    // scheduled, rather than that one is merely late.
    run().nextTiny = 1;
    wait(1);
    EXPECT_EQ(run().nextTiny, -1);
    EXPECT_THAT(game().bonusArr, testing::IsEmpty());
}

TEST_F(Director, TheOrbAndTheMirrorGoWithTheStormerWheneverThatIsBeaten) {
    for (const int frames : {200, 400, 1250}) {
        enterStage(13, Act::normalAct);
        wait(frames);
        const EnemyPtr stormer = game().eventArr.boss;
        // Read before the kill, because it decides what may remain: a stormer that was open to
        // hits leaves one weak mirror, an immune one leaves none.
        const bool open = !stormer->immune;
        killTarget(game(), *stormer);
        wait(140);
        // Tests visibility as well as the name, so an orb clip that is hidden but still a child of
        // the layer doesn't count.
        const auto isOrb = [](const ClipPtr& clip) { return clip->visible && clip->is("base_missile_25"); };
        EXPECT_TRUE(std::ranges::none_of(game().missileLayer.children(), isOrb)) << frames;
        EXPECT_EQ(enemies(EnemyId::mirror), 0) << frames;
        EXPECT_EQ(enemies(EnemyId::mirrorWeak), open ? 1 : 0) << frames;
        EXPECT_LE(game().enemyArr.size(), open ? 2 : 1) << frames;

        // It lives out its time, into the next stage if need be.
        EXPECT_LT(waitUntil([&] { return enemies(EnemyId::mirrorWeak) == 0; }, 415 - 140), 415 - 140);
    }
}

TEST_F(Director, TheTraderAfterABossHasItsMusicHoweverTheBossWasBeaten) {
    for (const bool rammed : {false, true}) {
        // Forgets the loops of the pass before, which would otherwise be found among those of this
        // one.
        audio.loops.clear();
        enterStage(8, Act::normalAct);
        waitUntil([&] { return !run().blockShoot; });
        EnemyUnit& titan = *game().eventArr.boss;
        // With a single hp left, one contact or one shot is enough, so the boss goes through its
        // real defeat in both passes instead of through killTarget().
        titan.hp = 1;
        if (rammed) {
            titan.clip->moveTo(ship().clip->position() - Point{0, 20});
        } else {
            ship().fire = true;
        }
        waitUntil([&] { return titan.cancelNormalDeath; }, 60);
        ship().fire = false;

        waitUntil([&] { return run().timeline == Timeline::traderVisit; });
        wait(1);
        std::vector<SoundName> loops;
        for (const RecordingAudio::Playing& loop : audio.loops) loops.push_back(loop.sound);
        EXPECT_THAT(loops, testing::Contains(SoundName{"Basic_Menu_Loop"})) << rammed;
        EXPECT_THAT(loops, testing::Not(testing::Contains(SoundName{"bossTrackLoop"}))) << rammed;
    }
}

TEST_F(Director, TheTraderComesInFromBeyondTheLeftEdgeAtFifty) {
    enterStage(4);
    ASSERT_EQ(run().timeline, Timeline::traderVisit);
    waitUntil([&] { return game().eventArr.merchant != nullptr; }, 150);
    const Clip& trader = *game().eventArr.merchant->clip;
    EXPECT_EQ(trader.y, 50);
    // The start is nine tenths of the trader's width left of zero, and the first move adds 35 / 8
    // = 4.375. A width of 100 would give -90 + 4.375 = -85.625.
    EXPECT_DOUBLE_EQ(trader.x, -0.9 * trader.width() + 35.0 / 8) << "it has made its first move";
}

TEST_F(Director, ABossesOpeningMusicEndsWithABattleThatEndsBeforeTheTheme) {
    for (const bool quit : {false, true}) {
        // With the list emptied, the count of 1 below and the later search both refer to the intro
        // of this pass. An entry stays in the list after its sound is stopped, which is why the
        // flag can be read at the end.
        audio.started.clear();
        enterStage(8);
        waitUntil([&] { return audio.count("bossTrackIntro") == 1; });
        wait(60);
        if (quit) {
            quitGame(game(), 10, GameStage::menu);
        } else {
            killShip();
        }
        waitForScreen(quit ? GameStage::menu : GameStage::results);
        const auto intro =
            std::ranges::find(audio.started, SoundName{"bossTrackIntro"}, &RecordingAudio::Playing::sound);
        ASSERT_NE(intro, audio.started.end());
        EXPECT_TRUE(intro->stopped) << quit;
    }
}

TEST_F(Director, BossesComeOnTimeAndFreeTheCannonsWithTheirFirstAttack) {
    const std::tuple<int, EnemyId, int> cases[] = {
        {8, EnemyId::titan, 100}, {13, EnemyId::stormer, 149}, {18, EnemyId::ancient, 29}};
    for (const auto& [stage, id, delay] : cases) {
        enterStage(stage, Act::advancedAct);
        EXPECT_EQ(waitUntil([&] { return game().eventArr.boss != nullptr; }), delay);
        EXPECT_EQ(game().eventArr.boss->ID(), id);
        // Counted from the boss's arrival, not from the start of the stage: the titan comes at
        // 100, so its cannons are free at about 400. One frame either way is allowed.
        EXPECT_NEAR(waitUntil([&] { return !run().blockShoot; }), 300, 1);
    }
}

TEST_F(Director, TheNextStagesBannerWaitsForABeatenBossToHaveSpoken) {
    const std::tuple<Act, int> cases[] = {
        {Act::starterAct, 8}, {Act::normalAct, 8}, {Act::normalAct, 13}, {Act::advancedAct, 18}};
    for (const auto& [act, stage] : cases) {
        enterStage(stage, act);
        waitUntil([&] { return !run().blockShoot; });
        // Holding the pointer keeps the beaten boss readable after the next stage has begun, when
        // its speech is still looked at.
        const EnemyPtr boss = game().eventArr.boss;
        killTarget(game(), *boss);
        waitUntil([&] { return run().eventCount == stage + 1; });

        // Looks the clip up again at each call and gives null while there is none.
        const auto banner = [&] {
            const auto& clips = game().overlayLayer.children();
            const auto found =
                std::ranges::find_if(clips, [](const ClipPtr& clip) { return clip->is("stage_num"); });
            return found == clips.end() ? nullptr : *found;
        };
        ASSERT_NE(banner(), nullptr) << stage;
        const int frames = waitUntil(
            [&] {
                // Checked in each frame of the wait, not just at its end, so even a single frame
                // with banner and speech together fails.
                EXPECT_FALSE(banner()->opacity() > 0 && boss->sayMC && boss->sayMC->onDisplay()) << stage;
                return banner()->opacity() > 0;
            },
            120);
        // In the starter act the banner shows at the first look; in the other acts it has to be
        // held back for longer than that.
        EXPECT_EQ(frames > 1, act != Act::starterAct) << stage;
    }
}

TEST_F(Director, ATalkComesBeforeTheWarpAndOnlyOnceALaunch) {
    enterStage(10, Act::normalAct);
    EXPECT_EQ(liveButtons("skipLore").size(), 1);
    EXPECT_EQ(waitUntil([&] { return run().timeline == Timeline::warp; }), 450);
    // eventCount stays at 9 through the talk and the warp, and becomes 10 only when the warp is
    // over, 183 frames after it began.
    EXPECT_EQ(waitUntil([&] { return run().eventCount == 10; }), 183);
    EXPECT_EQ(run().timeline, Timeline::squadWave);
    EXPECT_EQ(game().gameCache.continueRun.sector, 1);
    EXPECT_TRUE(ship().clip->visible);

    // Goes through the same transition again within one launch. This time the warp must be there
    // after a single frame, with no talk of 450 frames before it.
    run().eventCount = 9;
    endStage();
    EXPECT_EQ(run().timeline, Timeline::warp);
}

TEST_F(Director, ATalksFirstLineWaitsItsWholeDelayFromTheFrameOfItsRequest) {
    // A speaker has a sayMC once its line has begun, so the first frame with one marks the end of
    // the delay.
    const auto crewSpeaks = [&] { return ship().sayMC != nullptr; };
    enterHazard(Timeline::meteorStorm);
    EXPECT_EQ(waitUntil(crewSpeaks), 1);

    enterStage(8);
    EXPECT_EQ(waitUntil(crewSpeaks), 390);
    enterStage(8, Act::normalAct);
    // Here it is the boss that speaks, so the 90 frames count from its arrival and not from the
    // start of the stage.
    waitUntil([&] { return game().eventArr.boss != nullptr; });
    EXPECT_EQ(waitUntil([&] { return game().eventArr.boss->sayMC != nullptr; }), 90);
}

TEST_F(Director, ASquadLineWaveEndsAtThePollAfterItsLastKill) {
    enterStage(1);
    const int frames = waitUntil([&] {
        for (const EnemyPtr& enemy : hitableEnemies(game())) killTarget(game(), *enemy);
        return run().eventCount == 2;
    });
    EXPECT_LT(frames, 1000);
    // The end of the wave is looked for once in 60 frames: if the last alien died at frame 610,
    // the stage would change at 660.
    EXPECT_EQ(frames % 60, 0);
}

TEST_F(Director, ASquadThatMeetsACrowdedFieldIsDropped) {
    // The two sides of the limit: with 16 enemies on the field the squad still comes, with 17 it
    // is dropped.
    for (const int crowd : {16, 17}) {
        launchIntoEmptyBattle();
        for (int made = 0; made < crowd; ++made) createEnemy(game(), EnemyId::galacticon, Point{20, 20});
        run().squads = {writeScript(game().random, SquadId::block, {EnemyId::fighter, EnemyId::fighter})};
        // Makes the squad due almost at once, so that two frames are enough to see whether it
        // came.
        run().squads.front().globalWait = 1;
        wait(2);
        EXPECT_EQ(std::ssize(game().enemyArr) > crowd, crowd == 16);
    }
}

TEST_F(Director, TheSeekingBombEndsItsOwnStage) {
    enterHazard(Timeline::seekingBomb);
    EXPECT_EQ(waitUntil([&] { return game().eventArr.bomb != nullptr; }), 200);
    waitUntil([&] { return !game().eventArr.bomb; });
    // The hazard was stage 3, so 4 is the stage after it, reached 150 frames after the bomb has
    // gone.
    EXPECT_EQ(waitUntil([&] { return run().eventCount == 4; }), 150);
}

TEST_F(Director, EachActEndsWithAWonRunThatCannotBeResumed) {
    const std::tuple<Act, int, int> cases[] = {{Act::starterAct, 9, 390},
                                               {Act::normalAct, 14, 390},
                                               {Act::advancedAct, 19, 390},
                                               {Act::finalAct, 19, 659}};
    for (const auto& [act, stage, frames] : cases) {
        launchIntoEmptyBattle(act).shipCannotDie = true;
        // Set by hand, so that the false expected at the end must come from the act's end and not
        // from a run that never had a record.
        game().gameCache.continueExist = true;
        run().eventCount = stage - 1;
        // endStage() would use up a frame before the count begins, so the countdown is set here
        // and that frame belongs to the totals above.
        run().eventlineNext = 1;
        EXPECT_EQ(waitUntil([&] { return game().moveToStage.has_value(); }), frames) << stage;
        EXPECT_EQ(game().moveToStage->screen, GameStage::results);
        EXPECT_FALSE(run().gameOverByDeath);
        EXPECT_EQ(run().endgameVictory, act == Act::finalAct);
        EXPECT_FALSE(game().gameCache.continueExist);
    }
}

TEST_F(Director, WhatComesUpAsTheShipLeavesAtTheEndOfAnActLiesUnderTheDark) {
    launchIntoEmptyBattle().shipCannotDie = true;
    run().eventCount = 8;
    run().eventlineNext = 1;
    waitUntil([&] { return game().eventArr.leavingCover != nullptr; });
    wait(20);
    addScore(game(), 200, Notice::bonus, "Tiny Planet: Gragogh");
    const ClipPtr notice = game().battle->scoreArr.front();
    ASSERT_NE(notice, nullptr);
    // The notice joins the layer after the cover, so the order is judged a frame later. The cover
    // must then be the last child, which is the one drawn on top.
    wait(1);
    const auto& layer = game().hudLayer.children();
    EXPECT_EQ(layer.back(), game().eventArr.leavingCover->clip);
    EXPECT_NE(std::ranges::find(layer, notice), layer.end());
}

// A page that the stage on show draws and the stage before it did not expect would load in a frame of play.
TEST_F(Director, TheHazardsAndBossesThatAStageDrawsAreExpectedFromTheStageBeforeIt) {
    struct Case {
        int stage;
        Act act;
        std::optional<Timeline> hazard;
    };
    const Case cases[] = {{3, Act::starterAct, Timeline::seekingBomb},
                          {3, Act::starterAct, Timeline::vortexStorm},
                          {8, Act::advancedAct, {}},
                          {13, Act::advancedAct, {}},
                          {18, Act::finalAct, {}}};
    for (const auto& [stage, act, hazard] : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << stage);
        launchIntoEmptyBattle(act).shipCannotDie = true;
        if (hazard) run().eventline.front() = *hazard;
        run().eventCount = stage - 1;
        // This frame still belongs to the stage before, so the pages taken next are those it
        // foresees for its successor.
        wait(1);
        const std::set<int> expected = takeExpectedPages();
        endStage();
        std::set<int> drawn;
        // Collects over 900 frames, because a boss or hazard may come in, or change its look, long
        // after the stage has begun.
        for (int frame = 0; frame < 900; ++frame) {
            wait(1);
            drawn.merge(pagesOfHazardsAndBossesDrawn());
        }
        EXPECT_FALSE(drawn.empty()) << "the stage draws nothing of its own";
        for (const int page : drawn)
            EXPECT_TRUE(expected.contains(page))
                << game().display.library().pages[static_cast<std::size_t>(page)].file;
    }
}

TEST_F(Director, TheStoryEndsInABattleOfTheFirstAct) {
    // Starts from the final act, so that the starter act found at the end must have been set by
    // the story and isn't just a default.
    launchInto(GameStage::storyIntro).run.gameDif = Act::finalAct;
    EXPECT_EQ(waitUntil([&] { return game().moveToStage.has_value(); }), 1325);
    waitForScreen(GameStage::battle);
    EXPECT_EQ(run().gameDif, Act::starterAct);
}

} // namespace
} // namespace vw
