/*
 * Holds the moves that the bosses' steps share: gliding to a stop, roaring, opening the fight,
 * dropping supplies and calling raiders. Timers and flags live in the BossFight that is passed in,
 * so a step can call these functions every frame or at every attack.
 */
#include "combat/bosses/fight.h"

#include "combat/bonuses/spawn.h"
#include "combat/bosses/boss.h"
#include "combat/enemies/spawn.h"
#include "state/sound.h"

namespace vw {

void glideToMiddle(EnemyUnit& unit) {
    // Losing 1% a frame, a unit covers at most about 100 times its speed, so one 200 pixels short
    // needs more than 2 pixels a frame to arrive.
    unit.move.x = unit.clip->x >= screenCentre.x ? 0 : unit.move.x * 0.99;
}

void descend(EnemyUnit& unit, double drag) {
    constexpr double station = 130;
    unit.move.y = unit.clip->y > station ? 0 : unit.move.y * drag;
}

void roar(Game& game, const EnemyUnit& unit, BossFight& fight, int soonest, int latest) {
    if (!runsOut(fight.soundCount)) return;
    fight.soundCount = game.random.from(soonest, latest);
    createRoarPulse(game, unit);
    playOneOf(game, {"titanSound", 1, 8}, 0.3, 0.5);
}

bool openFight(Game& game, BossFight& fight, double musicVolume) {
    // Clears the flag as it reads it, so later attacks can call this without restarting the music.
    if (!std::exchange(fight.startBossTrack, false)) return false;
    game.run.blockShoot = false;
    game.audio.play("Basic_NameFadeIn");
    game.eventArr.trackVol = musicVolume;
    loopMusic(game, "bossTrackLoop", musicVolume);
    return true;
}

BonusPtr dropSupplies(Game& game, BonusId id) {
    return createBonus(game, id, {game.random.between(50, 270), game.random.between(240, 300)},
                       /*touchable=*/true);
}

EnemyPtr summon(Game& game, const Summons& summons) {
    Random& random = game.random;
    const Point at{random.between(20, 300), random.between(260, 330)};
    const Point way = screenCentre - at;
    EnemyPtr raider = createEnemy(game, summons.id, at);
    // A raider 100 pixels left of the middle with framesAcross at 100 gets 1 pixel a frame.
    raider->move = {way.x / summons.framesAcross, summons.framesUp ? way.y / *summons.framesUp : 0};
    setAcceleration(*raider, {random.spread(0.02), summons.framesUp ? random.spread(0.01) : 0});
    raider->reloaded = summons.reloaded;
    return raider;
}

} // namespace vw
