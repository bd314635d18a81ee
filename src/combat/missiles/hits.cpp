/*
 * Decides what happens when a missile's position lies inside a unit. The scan walks the hitable
 * units, and for each one touched the missile hits, bounces off or sinks a little deeper. A hit
 * shows its impact, deals damage by the rules for an enemy or for the ship, may split the shot,
 * and returns whether the missile flies on. Damage goes through one place, which treats battle and
 * story differently.
 */
#include "combat/missiles/hits.h"

#include "combat/enemies/kills.h"
#include "combat/enemies/spawn.h"
#include "combat/missiles/chain.h"
#include "combat/missiles/launch.h"
#include "combat/rewards.h"
#include "combat/ship/hud.h"
#include "combat/ship/perks.h"
#include "combat/status.h"
#include "drawing/effects.h"

namespace vw {
namespace {

// Both side flags must differ from the unit's, so a shot whose two flags disagree can hit nothing.
// Ghostly and arriving enemies let shots through.
bool canHit(const Missile& missile, const Unit& unit) {
    if (missile.waitPene > 0 || unit.reflects) return false;
    if (missile.side == unit.player || missile.player == unit.player) return false;
    const EnemyUnit* enemy = asEnemy(unit);
    return !enemy || (!enemy->ghostDur && !enemy->arrival);
}

/// A mirror turns back what flies at its face. The ship's reflector works all round.
bool reflects(const Game& game, const Unit& unit, const Missile& missile) {
    // While `reflected` is set the shot can't turn again, or it would flip back and forth inside
    // the mirror.
    if (!unit.reflects || missile.reflected) return false;
    return &unit == game.ship.get() || missile.move.y * unit.clip->scaleY < 0;
}

// The shot changes sides, so it can now hit those who fired it. A player's shot of 40 comes back
// with 20, while an enemy's keeps its full damage.
void reflect(Game& game, Missile& missile) {
    Clip& clip = *missile.clip;
    missile.move = missile.move * -1;
    clip.scaleX = -clip.scaleX;
    clip.scaleY = -clip.scaleY;
    missile.reflected = 5;
    if (missile.side) missile.dmg /= 2;
    missile.player = missile.side = !missile.side;
    createEffect(game, game.shipLayer, clip.position(), 3, "wave_01",
                 {0.1, game.random.between(0.05, 0.35), 0});
}

void playHitSound(Game& game, const SoundChoice& choice) {
    if (choice.sounds.empty()) return;
    // The entry's volume counts only where there are several sounds to pick from.
    const double share = choice.sounds.size() > 1 ? choice.volume / 100 : 1;
    const SoundName sound = game.random.pick(choice.sounds);
    game.audio.play(sound, game.random.between(0.4, 1.2) * share);
}

/// In the story nothing is paid for a kill, and the ship is in no danger.
void settleOutsideBattle(Game& game, Unit& unit) {
    EnemyUnit* enemy = asEnemy(unit);
    // The ship only flashes here, whatever its hp.
    if (!enemy || enemy->hp > 0) return startFlash(unit, 5);
    createOnDeathEffects(game, *enemy);
    clearTarget(game, *enemy);
}

void wound(Game& game, Unit& unit, double damage) {
    unit.hp -= damage;
    if (game.gameStage == GameStage::battle) {
        updateStatus(game, unit);
    } else {
        settleOutsideBattle(game, unit);
    }
}

void hitEnemy(Game& game, const Missile& missile, EnemyUnit& enemy) {
    if (missile.player) enemy.lastHit = true;
    if (!enemy.immune) {
        // A linked shield takes the damage in the enemy's place, but any chain stack below still
        // goes to the enemy that was struck.
        const EnemyPtr shield = enemy.absorbLink.lock();
        wound(game, shield ? *shield : enemy, missile.dmg);
    }
    // This comes after the damage, since a kill may have taken the enemy out of play. A chain of
    // 25 gives a 25% chance, even on an immune enemy.
    if (enemy.inPlay && missile.player && missile.chain && game.random.chance(*missile.chain / 100)) {
        addChainStacks(game, enemy, 1, 1);
    }
}

void hitShip(Game& game, const Missile& missile, PlayerShip& ship) {
    using enum MissileId;
    // Salvage is collected before the immunity test, so an immune ship still gets it.
    if (missile.ID() == salvX) addSalv(game, missile.salvAmount, missile.clip.get());
    if (ship.immune) return;
    // Armor of 100 halves the strength of the flash.
    playHitFlash(game, missile.dmg / 250 / (1 + ship.stats.armor / 100));
    wound(game, ship, missile.dmg);
    if (isOneOf(missile.ID(), meteor, vortexRock, spiritBolt))
        countForMission(game, MissionKind::avoidDamage);
}

void split(Game& game, const Missile& missile, const Splits& splits) {
    Random& random = game.random;
    for (int left = splits.count; left > 0; --left) {
        const MissilePtr child = missileShoot(
            game, {.missile = splits.child, .at = missile.clip->position(), .player = missile.player});
        // This replaces the course set at launch. A parent moving at 10 gives children 2 to 7 in
        // the same vertical direction.
        child->move = {random.between(-2, 2), missile.move.y * random.between(0.2, 0.7)};
        // The longer wait lets the children scatter before they can hit.
        child->disable = random.from(5, 34);
    }
}

Fate hit(Game& game, Missile& missile, Unit& unit) {
    const MissileEntry& entry = missile.entry;
    // A beam showed its impact when it was fired.
    if (!entry.instantHit) missileExplode(game, entry, missile.clip->position());
    playHitSound(game, entry.soundHit);

    EnemyUnit* enemy = asEnemy(unit);
    if (enemy) {
        hitEnemy(game, missile, *enemy);
    } else {
        hitShip(game, missile, *game.ship);
    }
    if (entry.splits) split(game, missile, *entry.splits);
    if (!enemy) applyHitPerks(game, *game.ship, missile);

    if (!entry.penetrating || (enemy && enemy->entry.blunting)) return Fate::leaves;
    // The shot skips two scans, then can hit again, even the same unit if it is still inside.
    missile.disable = 2;
    return Fate::stays;
}

void randomise(Random& random, VisualEffect& effect) {
    // A negative factor mirrors the picture, so impacts vary in facing as well as size.
    effect.clip->scaleX *= random.between(-0.25, 0.25);
    effect.clip->scaleY *= random.between(-0.25, 0.25);
    effect.arr->grow *= random.between(1, 1.5);
    effect.arr->fade *= random.between(1, 1.5);
    effect.arr->hold = whole(effect.arr->hold * random.between(1, 1.5));
}

} // namespace

Fate scanHits(Game& game, Missile& missile) {
    for (const UnitPtr& unit : game.hitable) {
        if (!unit->clip->hitsPoint(missile.clip->position())) continue;
        // A hit may change the list and kill the unit, so it holds the unit and ends the scan.
        if (canHit(missile, *unit)) return hit(game, missile, *UnitPtr{unit});
        if (reflects(game, *unit, missile)) {
            reflect(game, missile);
        } else {
            // With 3 to wait, a shot that touches one unit sinks for three scans and hits on the
            // fourth.
            countDown(missile.waitPene);
        }
    }
    return Fate::stays;
}

void missileExplode(Game& game, const MissileEntry& entry, Point at) {
    for (const EffectStep& step : entry.hit) {
        const EffectPtr effect = createEffect(game, game.shipLayer, at, step.scale, step.clip, step.curve);
        if (step.changing) randomise(game.random, *effect);
    }
}

} // namespace vw
