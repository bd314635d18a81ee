/*
 * Drives a run frame by frame: clocks and score first, then passers-by and squads, then the
 * current stage. When eventlineNext runs out the next stage begins; in other frames the stage's
 * spawner works. Stages are told apart by the run's timeline, and one without a case in either
 * switch gets no step of its own here.
 */
#include "core/director/director.h"

#include "combat/rewards.h"
#include "core/director/boss_stages.h"
#include "core/director/endgame.h"
#include "core/director/hazard_stages.h"
#include "core/director/passers_by.h"
#include "core/director/run_complete.h"
#include "core/director/single_spawns.h"
#include "core/director/squads.h"
#include "core/director/tour.h"
#include "core/director/trader.h"
#include "core/director/transition.h"
#include "core/director/warp.h"
#include "core/director/waves.h"

namespace vw {
namespace {

void stepCooldowns(RunState& run) {
    for (int& sinceVolley : run.shootCommand) ++sinceVolley;
    // The volley counters above go on during a trader's visit, but the two cooldowns stand still.
    if (run.timeline == Timeline::traderVisit) return;
    countDown(run.ammoBoostCD);
    countDown(run.useBonusCD);
}

void payForStayingAlive(Game& game) {
    // Frames per point for each act: the first entry pays a point every 60 frames, the last every
    // 15.
    constexpr ByAct<int> scoreTimer{60, 45, 30, 15};
    RunState& run = game.run;
    if (isOneOf(run.timeline, Timeline::traderVisit, Timeline::tour)) return;
    if (++run.scoreCount < scoreTimer[run.gameDif]) return;
    run.scoreCount = 0;
    addScore(game, 1);
}

/// A lost or abandoned run must not reach another stage, which would record it or turn it into a victory.
bool runIsEnding(const Game& game) {
    return game.ship->dying || game.moveToStage;
}

/// These rest in the frame in which their stage starts.
void stepSpawner(Game& game) {
    using enum Timeline;
    switch (game.run.timeline) {
    case squadWave: return stepSingleSpawns(game);
    case meteorStorm: return stepMeteorStorm(game);
    case seekingBomb: return stepSeekingBomb(game);
    case vortexStorm: return stepVortexStorm(game);
    case galaFlock: return stepGalaFlock(game);
    case galaRage: return stepGalaRage(game);
    case spiritRaid: return stepSpiritRaid(game);
    case cacheRush: return stepCacheRush(game);
    case titanBattle: return stepTitanBattle(game);
    default: return;
    }
}

void stepScript(Game& game) {
    using enum Timeline;
    switch (game.run.timeline) {
    case traderVisit: return stepTrader(game);
    case stormerBattle: return stepStormerBattle(game);
    case ancientBattle: return stepAncientBattle(game);
    case runComplete: return stepRunComplete(game);
    case endgame: return stepEndgame(game);
    case warp: return stepWarp(game);
    case tour: return stepTour(game);
    default: return;
    }
}

} // namespace

void stepDirector(Game& game) {
    RunState& run = game.run;
    stepHazardTicker(game);
    stepCooldowns(run);
    payForStayingAlive(game);
    stepPassersBy(game);
    stepSquads(game);
    pollAlienCount(run);

    // The count is tested first, so it keeps running while the run is ending; only the change of
    // stage is held back, and the spawner goes on instead.
    if (runsOut(run.eventlineNext) && !runIsEnding(game)) {
        nextStage(game);
    } else {
        stepSpawner(game);
    }
    // Runs even in the frame in which nextStage changed the timeline, so a scripted stage takes
    // its first step at once, unlike those in stepSpawner.
    stepScript(game);
}

} // namespace vw
