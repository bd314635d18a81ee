/*
 * Steps an enemy's abilities and its weapon, one call per unit and frame. For the weapon, mayFire
 * and wantsToFire decide, fireVolley launches the missiles, and the unit may then die with its
 * shot. The reload time and the burst live in the unit, while the turns of volley groups live in
 * the run and are shared by the units of a group. Once a unit has been killed here, the step
 * returns without touching it again.
 */
#include "combat/enemies/weapons.h"

#include "combat/abilities.h"
#include "combat/enemies/kills.h"
#include "combat/missiles/launch.h"

namespace vw {
namespace {

/// In the story only the beams fire.
bool mayFire(const Game& game, const EnemyUnit& unit) {
    if (!unit.entry.weapon || unit.arrival || !game.ship) return false;
    return game.gameStage == GameStage::battle ||
           isOneOf(unit.ID(), EnemyId::penetrator, EnemyId::ancientLaser);
}

/// The units of a volley group take turns, so that a crowd does not fire all at once.
bool groupIsReady(const RunState& run, const EnemyWeapon& weapon) {
    if (!weapon.shootCommand) return true;
    const auto group = static_cast<std::size_t>(*weapon.shootCommand);
    // fireVolley sets the group's count back to 0, which bars the whole group until the count has
    // passed its timer again.
    return run.shootCommand.at(group) > run.shootTimer.at(group);
}

bool wantsToFire(Game& game, const EnemyUnit& unit, const EnemyWeapon& weapon) {
    // An open burst overrides the reload, so its shots can follow one another although fireVolley
    // starts the reload with the first.
    if (unit.reloaded > 0 && !unit.burst) return false;
    if (!game.random.chance(weapon.shootRate / 1000) || !groupIsReady(game.run, weapon)) return false;
    // A shooty unit fires wherever the ship is, and fireVolley gives its shots no target. Others
    // wait until the ship is within range sideways.
    return unit.entry.shooty || std::abs(unit.clip->x - game.ship->clip->x) <= weapon.range;
}

/// Gives the volley's last shot.
MissilePtr fireVolley(Game& game, EnemyUnit& unit, const EnemyWeapon& weapon) {
    unit.reloaded = weapon.reload;
    // Opened only once, or a burst would renew itself with its own shots. It must stand before the
    // launch, since fireBeam reads it through the shooter's unit.
    if (weapon.repeatFire && !unit.burst) unit.burst = Burst{*weapon.repeatFire, *weapon.repeatFire};
    if (weapon.shootCommand) game.run.shootCommand.at(static_cast<std::size_t>(*weapon.shootCommand)) = 0;

    const Shooter shooter{.missile = weapon.missile,
                          .at = unit.clip->position(),
                          .scale = {unit.clip->scaleX, unit.clip->scaleY},
                          .tar = unit.entry.shooty ? nullptr : game.ship.get(),
                          .unit = &unit};
    MissilePtr shot;
    for (int left = weapon.shootTimes; left > 0; --left) {
        shot = missileShoot(game, shooter);
        // fireBeam doubles this unit's damage as well, which makes 3.2 times together.
        if (unit.ID() == EnemyId::ancientLaser) shot->dmg *= 1.6;
    }
    return shot;
}

/// A raging bird does not fire a shot: it becomes one.
void diveAs(Game& game, EnemyUnit& bird, Missile& shot) {
    shot.clip->scaleY *= 0.3;
    shot.clip->gotoAndPlay(game.random.below(25));
    bird.lastHit = true;
    killTarget(game, bird);
}

} // namespace

void stepAbilities(Game& game, EnemyUnit& unit) {
    if (unit.abiList.empty() || !runsOut(unit.abiRefresh)) return;
    unit.abiRefresh = 30;
    // Counters fall once per check, not per frame. After a cast the first check comes 90 frames
    // later and the others 30 apart, so a cooldown of 10 lasts about 90 + 9 * 30 = 360 frames if
    // nothing else is cast between.
    for (AbilityTimer& timer : unit.abiList) --timer.counter;

    // One cast per check, and the earlier entry wins. Another one that is due keeps its counter at
    // or below zero and gets its turn at a later check.
    const auto due =
        std::ranges::find_if(unit.abiList, [](const AbilityTimer& timer) { return timer.counter <= 0; });
    if (due == unit.abiList.end()) return;
    due->counter = due->use.cooldown;
    unit.abiRefresh = 90;
    castAbility(game, unit, due->use.ability);
}

void stepWeapon(Game& game, EnemyUnit& unit) {
    if (!mayFire(game, unit)) return;
    const EnemyWeapon& weapon = *unit.entry.weapon;

    countDown(unit.reloaded);
    if (wantsToFire(game, unit, weapon)) {
        const MissilePtr shot = fireVolley(game, unit, weapon);
        // diveAs uses the shot unchecked, so a searing unit's weapon needs a shootTimes of at
        // least 1.
        if (unit.entry.special == EnemySpecial::sears) return diveAs(game, unit, *shot);
        if (unit.entry.deathOnShoot) return killTarget(game, unit);
    }
    // The burst is measured in frames, not in shots: it runs down even when nothing was fired.
    if (unit.burst && runsOut(unit.burst->repeate)) unit.burst.reset();
}

} // namespace vw
