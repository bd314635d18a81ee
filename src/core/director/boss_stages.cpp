#include "core/director/boss_stages.h"

#include "combat/bosses/boss.h"
#include "combat/enemies/spawn.h"
#include "core/director/stage_setup.h"
#include "drawing/panels.h"
#include "drawing/speech.h"
#include "state/sound.h"

namespace vw {

void startBossStage(Game& game, Timeline timeline, int delay) {
    changeEvent(game, {.timeline = timeline, .delay = delay});
    game.run.blockShoot = true;
    bannerVis(game, false);
}

void presentBoss(Game& game, const EnemyPtr& unit, Boss fight, BossTalkId greeting) {
    game.run.pressureMode = true;
    game.eventArr.boss = unit;
    attachBoss(game, unit, fight);
    createBossGauge(game, *unit);
    enemySay(game, *unit, greeting);

    game.audio.play("alien_Titan_rwar", 0.4);
    // On the music channel, so that a death or a quit before the boss's theme ends it with the battle, rather
    // than under the results or the hub.
    playMusicOnce(game, "bossTrackIntro", 0.3);
}

EnemyPtr lowerBoss(Game& game, EnemyId id, double speed) {
    EnemyPtr unit = createEnemy(game, id, screenCentre);
    unit->clip->y = -unit->clip->height() / 2;
    unit->move = {0, speed};
    return unit;
}

void raiseCosmic(Game& game) {
    if (game.eventArr.cosmic) return;
    const ClipPtr cosmic = addClip(game, game.farLayer, "cosmic", screenCentre, 0.9);
    cosmic->alpha = -0.2;
    game.eventArr.cosmic = animate(game, cosmic, ani::CosmicPulse{});
}

} // namespace vw
