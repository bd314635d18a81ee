/*
 * Turns a description of a shooter into a missile in flight. A missile comes from the pool or is
 * built new, then gets its course, its side and its damage, and joins the list that the missile
 * pass flies. Effects, beams and the quirks of some kinds come last, as they build on the place
 * and speed already set. The caller gets the same missile back and may still change it.
 */
#include "combat/missiles/launch.h"

#include "combat/missiles/beams.h"
#include "drawing/effects.h"
#include "state/sound.h"

namespace vw {
namespace {

constexpr ByAct<double> enemyDamageFactor{0.14, 0.25, 0.4, 0.6};

// Reuses only a missile of the same ID. It keeps from its last flight whatever the launch steps
// don't set, `chain` included.
MissilePtr takeMissile(Game& game, MissileId id) {
    if (MissilePtr pooled =
            takeFirst(game.storeMissiles, [id](const Missile& missile) { return missile.ID() == id; })) {
        pooled->clip->visible = true;
        pooled->clip->rotation = 0;
        pooled->clip->play();
        return pooled;
    }
    auto missile = std::make_shared<Missile>(generateMissileDetails(id));
    const MissileEntry& entry = missile->entry;
    // A kind without a model gets an empty container as its clip.
    missile->clip =
        entry.model ? addClip(game, game.missileLayer, *entry.model) : addContainer(game, game.missileLayer);
    missile->chain = entry.chain;
    return missile;
}

// A shooter that is neither a cannon nor a unit with a burst never opens one, so its `streight`
// shots are silent.
bool opensBurst(const Game& game, const Shooter& shooter) {
    if (shooter.cannon) return !game.ship->repeate;
    return shooter.unit && shooter.unit->burst &&
           shooter.unit->burst->repeate == shooter.unit->burst->repeateMax;
}

void queueShotSound(Game& game, const Shooter& shooter, const MissileEntry& entry) {
    const SoundChoice& choice = entry.soundShoot;
    if (choice.sounds.empty() || (entry.streight && !opensBurst(game, shooter))) return;
    const double volume = game.gameStage == GameStage::battle ? game.random.between(0.2, 1.1) : 1.1;
    queueSound(game, game.random.pick(choice.sounds), volume * choice.volume / 100);
}

/// An aimed shot flies straight up or down, and leans toward its target by a random share.
void aim(Game& game, const Shooter& shooter, Missile& shot) {
    // With a speed of 10 and a target 200 pixels to the right, the shot drifts 0 to 20 pixels a
    // frame. A target at the same height counts as above.
    const MissileEntry& entry = shot.entry;
    const Point way = shooter.tar->clip->position() - shooter.at;
    const double down = way.y > 0 ? 1 : -1;
    const double muzzle = shooter.unit ? 0.2 * shooter.unit->clip->height() : 0;
    const double speed = entry.speed / 50;
    const bool leans = !shooter.unit || shooter.unit->entry.special != EnemySpecial::sears;

    shot.clip->moveTo(shooter.at + Point{0, down * muzzle});
    shot.clip->scaleX = 0.8 * entry.size;
    shot.clip->scaleY = -down * 0.8 * entry.size;
    shot.move = {leans ? game.random.upTo(way.x / 100 * speed) : 0, down * speed};
}

void sendStraight(const Shooter& shooter, Missile& shot) {
    const MissileEntry& entry = shot.entry;
    shot.clip->moveTo(shooter.at);
    shot.clip->scaleX = shooter.scale.x * entry.size;
    shot.clip->scaleY = shooter.scale.y * entry.size;
    // `scale.y` changes the speed too: an entry speed of 500 gives 10 upward at 1, and 5 at 0.5.
    shot.move = {0, -entry.speed * shooter.scale.y / 50};
}

// An enemy's 100 at a factor of 0.4 is 40, and a bonus of 50 makes it 60. The ship's damage stat
// isn't applied here.
void arm(Game& game, const Shooter& shooter, Missile& shot) {
    shot.side = shot.player = shooter.player;
    shot.dmg = shot.entry.damage;
    if (!shooter.player) shot.dmg *= enemyDamageFactor[game.run.gameDif];
    if (shooter.unit) shot.dmg *= 1 + shooter.unit->dmgBonus / 100;
    // A factor that the caller puts on `dmg` after launch is not in `dmgMax`.
    shot.dmgMax = shot.dmg;

    // The player's shots sink in by a random depth, so that the hits spread over a target's body.
    const bool sinks = shooter.player && !shot.entry.penetrating;
    shot.waitPene = sinks ? game.random.below(game.eventArr.boss ? 7 : 4) : 0;
    shot.disable = 3;
}

void showMuzzleEffects(Game& game, const Shooter& shooter, const Missile& shot) {
    for (const EffectStep& step : shot.entry.shoot) {
        const EffectPtr flash =
            createEffect(game, game.shipLayer, shot.clip->position(), step.scale, step.clip, step.curve);
        if (shooter.cannon) flash->clip->scaleY *= shooter.scale.y;
    }
}

// Must follow aim and sendStraight, which would overwrite these changes to place and drift.
void applyLaunchQuirks(Game& game, const Shooter& shooter, Missile& shot) {
    using enum MissileId;
    Random& random = game.random;

    if (shot.ID() == firebirdDive) {
        createEffect(game, game.shipLayer, shooter.at, 1, "wave_00", {0.2, 0.05, 8})->move.y = 3;
        createEffect(game, game.shipLayer, shooter.at, 2, "wave_00", {0.5, 0.1, 5})->move.y = 3.5;
    }
    if (isOneOf(shot.ID(), energyBlade, titanStar)) shot.weave = {.dir = random.eitherWay(0.2)};
    if (shooter.unit && shooter.unit->ID() == EnemyId::behemoth) {
        shot.clip->x += random.between(-35, 35);
        shot.move.x = 0;
    }
    if (isOneOf(shot.ID(), rocket, hellRocket)) shot.move.x = random.between(-3, 3);
}

} // namespace

MissilePtr missileShoot(Game& game, const Shooter& shooter) {
    MissilePtr shot = takeMissile(game, shooter.missile);
    queueShotSound(game, shooter, shot->entry);
    if (shooter.tar) {
        aim(game, shooter, *shot);
    } else {
        sendStraight(shooter, *shot);
    }
    arm(game, shooter, *shot);
    game.missileArr.push_back(shot);

    showMuzzleEffects(game, shooter, *shot);
    // The beam needs the shot armed, since its marker carries the damage.
    if (shot->entry.instantHit) fireBeam(game, shooter, *shot);
    applyLaunchQuirks(game, shooter, *shot);
    return shot;
}

void turnDown(Missile& shot) {
    // Only signs change, so a second call sends the shot back up.
    shot.move.y = -shot.move.y;
    shot.clip->scaleY = -shot.clip->scaleY;
}

double damageFactor(const PlayerShip& ship) {
    // A stat of 100 gives 1.5.
    return 1 + ship.stats.damage / 200;
}

} // namespace vw
