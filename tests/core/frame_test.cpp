/*
 * Steps the game through frames and checks what goes on around the battle itself: sounds, fades,
 * unit pooling, crowd pressure and backdrop scenery. Each test launches the game in the state it
 * needs and advances it with wait() or waitUntil(). The sound tests then read the recording audio,
 * whose entries stay listed after a sound has been stopped.
 */
#include "combat/enemies/spawn.h"

#include <set>

#include "screens/screens.h"
#include "state/flow.h"
#include "state/sound.h"
#include "support/game_fixture.h"
#include "support/scratch_folder.h"

namespace vw {
namespace {

using FrameLoop = GameTest;

TEST_F(FrameLoop, StartsMutedIfTheSoundWasLeftOff) {
    launch().gameCache.volumeOn = false;
    shutDown(game());
    // Neither the changed flag nor the shutdown touches the volume, so the 0 that follows must
    // come from the launch reading the stored profile.
    EXPECT_EQ(audio.masterVolume, 1);
    launch();
    EXPECT_EQ(audio.masterVolume, 0);
}

TEST_F(FrameLoop, EveryRunMeetsTheFlockFirstAndTheOtherHazardsInAnyOrder) {
    using enum Timeline;
    // Has to stand in the order of the enum, because the shuffled rest is sorted before it is
    // compared with this.
    const std::vector others{meteorStorm, vortexStorm, spiritRaid, cacheRush};
    std::set<std::vector<Timeline>> orders;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        RunState& run = launch({}, seed).run;
        for (const char* when : {"at start-up", "after a run"}) {
            SCOPED_TRACE(when);
            ASSERT_EQ(run.eventline.front(), galaFlock);
            std::vector rest(run.eventline.begin() + 1, run.eventline.end());
            orders.insert(rest);
            std::ranges::sort(rest);
            EXPECT_EQ(rest, others);
            // Ending the run draws a new order, which the second pass checks through the same
            // reference. Twelve seeds thus give 24 draws from the 24 possible orders.
            quitGame(game(), 1, GameStage::menu);
        }
    }
    EXPECT_GT(orders.size(), 6u);
}

TEST_F(FrameLoop, FadesTakeTheirWholeFramesAndNoMore) {
    launchInto(GameStage::battle);
    EXPECT_EQ(waitUntil([&] { return game().hudLayer.alpha == 1; }), 15 + 40);

    game().stageFade = false;
    EXPECT_EQ(waitUntil([&] { return !game().hudLayer.visible; }), 40);

    launchIntoEmptyBattle().eventArr.fadeOut = 0.35;
    // A fade of 0.35 that lasts 35 frames loses 0.01 in each.
    EXPECT_EQ(waitUntil([&] { return !game().eventArr.fadeOut; }), 35);
}

TEST_F(FrameLoop, PlaysOnlyTheLastSoundQueuedInAFrame) {
    launch();
    queueSound(game(), "Basic_Click", 1);
    queueSound(game(), "Basic_pass", 1);
    wait(2);
    EXPECT_EQ(audio.count("Basic_Click"), 0);
    EXPECT_EQ(audio.count("Basic_pass"), 1);
}

TEST_F(FrameLoop, KeepsOneAtmosphereGoingWithAnOverlap) {
    launchInto(GameStage::menu);
    wait(100);
    // Starts the loop anew, so that the count begins at a known frame and not somewhere within the
    // 100 before.
    playLoopSound(game());
    audio.started.clear();
    // The recorded sound lasts 20 seconds.
    EXPECT_EQ(waitUntil([&] { return audio.count("Basic_Atmosphere") == 1; }), 600 - 18);
    EXPECT_EQ(waitUntil([&] { return audio.count("Basic_Atmosphere") == 2; }), 600 - 18);
}

TEST_F(FrameLoop, ScreensInQuickSuccessionLeaveTwoAtmospheresPlayingAtMost) {
    using enum GameStage;
    launchInto(menu);
    for (const GameStage stage : {battle, results, menu, battle}) {
        changeStage(game(), stage);
        wait(30);
    }
    std::vector<bool> stopped;
    for (const RecordingAudio::Playing& playing : audio.started) {
        if (playing.sound == SoundName{"Basic_Atmosphere"}) stopped.push_back(playing.stopped);
    }
    // Stops the test here if there are too few entries, which also keeps the end() - 2 below
    // inside the vector.
    ASSERT_GE(stopped.size(), 5u);
    EXPECT_THAT(std::vector(stopped.end() - 2, stopped.end()), testing::Each(false));
    EXPECT_THAT(std::vector(stopped.begin(), stopped.end() - 2), testing::Each(true));
}

TEST_F(FrameLoop, AnAtmosphereTooShortToOverlapRestartsAtItsEnd) {
    const ScratchFolder sounds;
    // Puts a short click under the atmosphere's name, so that the loop meets a sound with no room
    // for an overlap.
    std::filesystem::copy(VOIDWAKE_DATA_DIR "/sounds/Basic_Click.ogg", sounds / "Basic_Atmosphere.ogg");
    audio = RecordingAudio{sounds.path()};
    launchInto(GameStage::menu);
    EXPECT_NEAR(waitUntil([&] { return audio.count("Basic_Atmosphere") == 2; }),
                audio.lengthMs("Basic_Atmosphere") * framesPerSecond / 1000, 1);
}

TEST_F(FrameLoop, APooledUnitLosesItsHandler) {
    const EnemyPtr unit = createGalacticon(launchIntoEmptyBattle());
    // The handler fails the test if it runs, so the frame after the unit is stored passes only if
    // storing has taken it off.
    game().display.attachHandler(*unit->clip, [] { FAIL() << "the handler ran in the pool"; });
    storeTarget(game(), *unit);
    wait(1);
}

TEST_F(FrameLoop, ACrowdBringsPressureWhichOnlyABossKeepsUp) {
    RunState& run = launchIntoEmptyBattle().run;
    callPause(game(), true);
    // Five aliens are not yet a crowd; the sixth, added below, brings the pressure.
    for (int alien = 0; alien < 5; ++alien) createGalacticon(game());
    wait(90);
    EXPECT_FALSE(run.pressureMode);
    const EnemyPtr sixth = createGalacticon(game());
    wait(90);
    EXPECT_TRUE(run.pressureMode);

    clearTarget(game(), *sixth);
    // With the sixth gone the number alone no longer calls for pressure, so only the boss's
    // timeline can be keeping it up.
    run.timeline = Timeline::titanBattle;
    wait(90);
    EXPECT_TRUE(run.pressureMode);
    run.timeline = Timeline::squadWave;
    wait(90);
    EXPECT_FALSE(run.pressureMode);
}

TEST_F(FrameLoop, LightningStrikesOnceWhereItWasCalled) {
    constexpr Point spot{33, 44};
    launch().backdrop.thunderTouch = spot;
    wait(10);
    EXPECT_FALSE(game().backdrop.thunderTouch);
    // Ten frames have passed, so a call that wasn't cleared after its first strike would have left
    // more than one clip on the spot.
    EXPECT_EQ(std::ranges::count(game().backdropLayer.children(), spot, &Clip::position), 1);
}

TEST_F(FrameLoop, NoStagePilesUpSceneryInALongPause) {
    using enum Timeline;
    for (const Timeline stage :
         {squadWave, meteorStorm, titanBattle, stormerBattle, spiritRaid, cacheRush, galaRage, endgame}) {
        SCOPED_TRACE(nameOf(stage));
        launchIntoEmptyBattle().run.timeline = stage;
        callPause(game(), true);
        const std::size_t effects = game().effectArr.size();
        // Twenty minutes of frames, so that even scenery added rarely would pile up past the
        // limits below.
        wait(20 * 60 * framesPerSecond);
        EXPECT_LE(game().effectArr.size(), effects);
        EXPECT_LT(game().aniArr.size(), 80u);
    }
}

} // namespace
} // namespace vw
