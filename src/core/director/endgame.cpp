/*
 * Plays the ending as a chain of timed phases. startEndgame sets the timeline by hand instead of
 * through changeEvent, and starts the first wait. stepEndgame does nothing until timelineCount
 * runs out; then it acts for the current phase and schedules the next. The waits add up to 90 +
 * 315 + 210 + 44 = 659 frames before the cover falls and the game quits to the results.
 */
#include "core/director/endgame.h"

#include "combat/ship/motion.h"
#include "core/director/boss_stages.h"
#include "core/director/run_complete.h"
#include "drawing/effects.h"
#include "drawing/panels.h"
#include "drawing/speech.h"
#include "state/flow.h"

namespace vw {
namespace {

enum EndgamePhase { rumble, collapse, nova, blackout };

// Needs game.eventArr.cosmic to be set and its rule to hold a CosmicPulse, since std::get throws
// on any other type.
void fleeTheCollapse(Game& game) {
    std::get<ani::CosmicPulse>(game.eventArr.cosmic->rule).unstable = true;
    game.stageFade = false;
    // A finger that has stayed down would hold the ship back.
    game.ship->clickLoc.reset();
    glideTo(*game.ship, {screenWidth, 540}, 60);
    // Expected now because the nova phase draws it 210 frames later.
    game.display.expect("cosmic_nova");
}

} // namespace

void startEndgame(Game& game) {
    RunState& run = game.run;
    markVictory(game);
    run.timeline = Timeline::endgame;
    run.eventlineNext = 0;
    run.blockShoot = true;
    schedule(run, rumble, 90);
    raiseCosmic(game);
    say(game, CrewTalkId::endgame);
    bannerVis(game, false);
}

void stepEndgame(Game& game) {
    RunState& run = game.run;
    if (!runsOut(run.timelineCount)) return;

    switch (run.timelinePhase) {
    case rumble: game.audio.play("cosmicDeath", 1.6); return schedule(run, collapse, 315);
    case collapse: fleeTheCollapse(game); return schedule(run, nova, 210);
    case nova:
        createEffect(game, game.overlayLayer, screenCentre, 1.3, "cosmic_nova", {0, 1, 150});
        return schedule(run, blackout, 44);
    case blackout:
        run.endgameVictory = true;
        dropResumableRun(game);
        createCover(game, game.overlayLayer, 0.01, -0.15);
        return quitGame(game, 85, GameStage::results);
    }
}

} // namespace vw
