/*
 * Runs the opening of the stormer's fight as timed steps: the boss descends, then its mirror
 * rises, then its orb forms, with a count of 90 between them. The last step schedules no other,
 * and the sequence stops early once the boss is marked with cancelNormalDeath.
 */
#include "combat/bosses/boss.h"
#include "combat/enemies/spawn.h"
#include "core/director/boss_stages.h"
#include "drawing/speech.h"
#include "state/flow.h"

namespace vw {
namespace {

enum StormerPhase { entrance, mirrorRises, orbForms };

void bringInStormer(Game& game) {
    using enum BossTalkId;
    constexpr ByAct<BossTalkId> greetings{stormerNormalIn, stormerNormalIn, stormerHardIn, stormerFinalIn};
    const Act act = game.run.gameDif;

    const EnemyPtr stormer = lowerBoss(game, EnemyId::stormer, 4.7);
    stormer->immune = true;
    // Only in the normal act is it weakened: 1000 hit points become 700.
    if (act == Act::normalAct) setHitPoints(*stormer, 0.7 * stormer->hp);
    presentBoss(game, stormer, Stormer{}, greetings[act]);
}

} // namespace

void startStormerBattle(Game& game) {
    startBossStage(game, Timeline::stormerBattle, 150);
    if (game.run.gameDif == Act::normalAct) say(game, CrewTalkId::stormerNormalIn);
    if (game.run.gameDif == Act::advancedAct) say(game, CrewTalkId::stormerHardIn);
}

void stepStormerBattle(Game& game) {
    RunState& run = game.run;
    // May still be empty before the boss has come in, hence the test before its flag is read.
    const EnemyPtr& stormer = game.eventArr.boss;
    // It can be rammed to death before it has set up its defences.
    if (!runsOut(run.timelineCount) || (stormer && stormer->cancelNormalDeath)) return;

    switch (run.timelinePhase) {
    case entrance: bringInStormer(game); return schedule(run, mirrorRises, 90);
    case mirrorRises: raiseStormerMirror(game); return schedule(run, orbForms, 90);
    case orbForms: return createStormerOrb(game, *stormer);
    }
}

} // namespace vw
