/*
 * Brings in the ancient boss in two steps: the start holds the ship's fire and sets a delay of 30
 * frames, and the step lowers the boss when that has run out. The final act adds the whirlpool,
 * its own greetings and a longer first count.
 */
#include "core/director/boss_stages.h"
#include "drawing/speech.h"

namespace vw {

void startAncientBattle(Game& game) {
    const bool lastAct = game.run.gameDif == Act::finalAct;
    startBossStage(game, Timeline::ancientBattle, 30);
    if (lastAct) raiseCosmic(game);
    say(game, lastAct ? CrewTalkId::ancientFinalIn : CrewTalkId::ancientHardIn);
}

void stepAncientBattle(Game& game) {
    if (!runsOut(game.run.timelineCount)) return;
    const bool lastAct = game.run.gameDif == Act::finalAct;

    Ancient fight;
    fight.count = lastAct ? 450 : 300;
    fight.Timeline = -fight.count; // Its first phase starts with its first attack.
    presentBoss(game, lowerBoss(game, EnemyId::ancient, 4), fight,
                lastAct ? BossTalkId::ancientFinalIn : BossTalkId::ancientHardIn);
}

} // namespace vw
