/*
 * Ends, restores and paces a run, and answers what the current stage allows. quitGame empties the
 * reuse pools, clears the stage's hazards, queues the screen switch in moveToStage and puts the
 * run back to its starting values. restoreRun lays a recorded run over those values, so it has to
 * come after the reset, which would wipe it. The queries at the end change nothing.
 */
#include "state/flow.h"

namespace vw {
namespace {

void tidyStage(Game& game) {
    EventSlots& slots = game.eventArr;
    // A vortex is only told to fade and keeps its slot, while a bomb goes at once.
    if (slots.vortex) slots.vortex->fade = true;
    if (slots.bomb) {
        game.display.detachHandler(*slots.bomb->clip);
        slots.bomb->clip->remove();
        slots.bomb->border->remove();
        slots.bomb.reset();
    }
}

void resetRun(RunState& run, Random& random) {
    run.eventCount = 0;
    run.sector = 0;
    run.eventlineNext = 0;
    run.eventlineCurrent = -1;
    run.eventTracker.reset();
    run.timeline = Timeline::meteorStorm;
    schedule(run, 0, 0);
    run.squadsBurst = 3;
    run.alienCountCheck = 0;
    run.nextTiny = random.from(1000, 2499);
    run.nextMeteor = random.from(1000, 9999);
    run.useBonusCD = 3600;
    run.pressureModeTimer = 90;
    run.pressureMode = false;
    run.blockShoot = false;
    run.squadTotal = freshSquadLine(random);
    run.eventline = freshHazardLine(random);
}

} // namespace

void callPause(Game& game, bool paused) {
    // The flag is true while the game runs, hence the inversion: callPause(game, true) stores
    // false.
    game.gamePause = !paused;
    const auto follow = [paused](Clip& clip) {
        if (paused) {
            clip.stop();
        } else {
            clip.play();
        }
    };
    for (const MissilePtr& missile : game.missileArr) follow(*missile->clip);
    for (const EnemyPtr& enemy : game.enemyArr) follow(*enemy->clip);
}

void quitGame(Game& game, int wait, GameStage target) {
    // Outside a battle, a later request replaces the one still waiting.
    if (game.gameStage == GameStage::battle && game.moveToStage) return;

    emptyPools(game);
    game.moveToStage = ScreenSwitch{wait, target};
    tidyStage(game);
    if (target == GameStage::menu) game.firstFadeIn = 30;
    resetRun(game.run, game.random);
}

void restoreRun(Game& game) {
    const ContinueRecord& record = game.gameCache.continueRun;
    RunState& run = game.run;
    run.gameDif = record.dif;
    run.eventCount = record.eventCount;
    run.sector = record.sector;
    run.nextTiny = record.nextTiny;
    run.nextMeteor = record.nextMeteor;
    run.useBonusCD = record.useBonusCD;
    run.squadTotal = record.squads;
    run.eventlineCurrent = record.eventCurrent;
    run.eventline = record.eventLine;
}

// Pooled clips still hang on their layers, so each is taken off the display as well as dropped
// from its list.
void emptyPools(Game& game) {
    discardAll(game.storeEnemy);
    discardAll(game.storeMissiles);
    discardAll(game.storeEffects);
}

std::vector<SquadGroupId> freshSquadLine(Random& random) {
    std::vector line(6, SquadGroupId::phalanx);
    random.shuffle(line);
    return line;
}

HazardLine freshHazardLine(Random& random) {
    using enum Timeline;
    HazardLine line{galaFlock, vortexStorm, meteorStorm, spiritRaid, cacheRush};
    random.shuffle(std::span{line}.subspan(1));
    return line;
}

void schedule(RunState& run, int phase, int frames) {
    run.timelinePhase = phase;
    run.timelineCount = frames;
}

bool missionRuns(const RunState& run, MissionKind kind) {
    return run.eventTracker && run.eventTracker->kind == kind;
}

bool steeringAllowed(const Game& game) {
    using enum Timeline;
    const RunState& run = game.run;
    if (!game.gamePause || run.timeline == runComplete) return false;
    // The trader visit and the endgame leave the ship steerable in phase 0 only: traderVisit at
    // phase 1 gives false, squadWave at phase 1 gives true.
    return !isOneOf(run.timeline, traderVisit, endgame) || run.timelinePhase == 0;
}

bool stageAllowsFire(const Game& game) {
    using enum Timeline;
    const RunState& run = game.run;
    // Asked before the timeline, which resetRun leaves at meteorStorm: that is not in the list
    // below and would answer false.
    if (game.gameStage == GameStage::storyIntro) return true;
    if (run.timeline == traderVisit) return run.timelinePhase == 0;
    return isOneOf(run.timeline, tour, squadWave, titanBattle, galaFlock, stormerBattle, ancientBattle);
}

} // namespace vw
