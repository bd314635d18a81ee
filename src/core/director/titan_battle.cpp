/*
 * Opens the titan's fight: once the opening wait is over, one step sets the phase to fighting and
 * presents the boss with the greeting and first summons of the act.
 */
#include "combat/enemies/spawn.h"
#include "core/director/boss_stages.h"
#include "drawing/speech.h"

namespace vw {

void startTitanBattle(Game& game) {
    startBossStage(game, Timeline::titanBattle, 100);
    if (game.run.gameDif == Act::starterAct) say(game, CrewTalkId::titanEasyIn);
}

void stepTitanBattle(Game& game) {
    using enum BossTalkId;
    constexpr ByAct<BossTalkId> greetings{titanEasyIn, titanNormalIn, titanHardIn, titanFinalIn};
    // The first act has the shortest wait, 480, and the last the longest, 780.
    constexpr ByAct<int> firstSummons{480, 580, 680, 780};
    constexpr int fighting = 2;

    RunState& run = game.run;
    if (!runsOut(run.timelineCount)) return;
    run.timelinePhase = fighting;

    Titan fight;
    fight.count2 = firstSummons[run.gameDif];
    presentBoss(game, createEnemy(game, EnemyId::titan, Side::left, 100), fight, greetings[run.gameDif]);
}

} // namespace vw
