/*
 * Applies the effects of the ship's techs and gear at three moments: on a timer, on each cannon
 * shot and on each hit taken. Each perk is tested on its own, so several can act at once and their
 * gains add up. Chances are rolled here, while cooldowns and durations are left on the ship for
 * the frame handler to count down. The boost that some perks grant is also started, extended and
 * ended here.
 */
#include "combat/ship/perks.h"

#include "combat/missiles/chain.h"
#include "combat/missiles/launch.h"
#include "combat/rewards.h"
#include "combat/ship/hud.h"
#include "combat/status.h"
#include "drawing/color.h"
#include "drawing/effects.h"

namespace vw {
namespace {

constexpr Tint boostTint{50, -30, -30};

Point muzzleOf(const PlayerShip& ship) {
    return ship.clip->position() - Point{0, 15};
}

/// Shows that a perk has fired.
void signal(Game& game, const PlayerShip& ship, ClipName type, EffectCurve curve) {
    createEffect(game, game.shipLayer, muzzleOf(ship), 0.6, type, curve);
}

void addRandomStat(Game& game, int amount) {
    addStat(game, game.random.pick(std::array{Stat::damage, Stat::fire, Stat::armor, Stat::regen}), amount);
}

/// Turns shots back for four seconds. Gives the bubble that shows it.
Clip& raiseReflector(Game& game, PlayerShip& ship, double scale, int hold) {
    ship.reflects = true;
    ship.reflectsDuration = 120;
    return *createEffect(game, *ship.clip, {0, -30}, scale, "effect_14", {0, 0.1, hold})->clip;
}

// Goes straight to missileShoot and past applyShotPerks, so an extra shot cannot bring on another.
// It also costs no ammo.
void fireExtraShot(Game& game, const PlayerShip& ship, MissileId missile) {
    const Point at = muzzleOf(ship) + Point{game.random.between(-10, 10), 0};
    missileShoot(game, {.missile = missile, .at = at, .player = true})->dmg *= damageFactor(ship);
}

void fireShrapnel(Game& game, Point from) {
    Random& random = game.random;
    for (int left = random.from(3, 8); left > 0; --left) {
        const MissilePtr shard =
            missileShoot(game, {.missile = MissileId::elitePlasma, .at = from, .player = true});
        // Screen y grows downward, so the negative speed sends the shards up, fanned out to both
        // sides.
        shard->move = {random.spread(7), -random.between(2, 8)};
    }
}

} // namespace

// With thermalHeart, overlordCore and astralAlternator together the fire stat gains 3 + 8 + 3 = 14
// a time.
void applyTimedPerks(Game& game, PlayerShip& ship) {
    const GearLoadout& gear = ship.gear;
    if (gear.has(GearId::teraTech)) addRandomStat(game, 5);
    if (checkTech(game, TechId::thermalHeart)) {
        addStat(game, Stat::damage, 3);
        addStat(game, Stat::fire, 3);
    }
    if (checkTech(game, TechId::supplyGenerator)) {
        startFlash(ship, 3);
        addAmmo(game, 100, /*flashes=*/true);
    }
    if (gear.has(GearId::survivalBeacon)) {
        startFlash(ship, 3);
        // A hull maximum of 200 gives 30 points. The sum may pass the maximum here, so
        // updateStatus has to follow.
        ship.hp += 0.15 * ship.hpMax;
        updateStatus(game, ship);
    }
    if (gear.has(GearId::overlordCore)) addStat(game, Stat::fire, 8);
    if (gear.has(GearId::astralAlternator)) addStat(game, Stat::fire, 3);
    if (gear.has(GearId::inventionStation)) addRandomStat(game, 20);
    if (gear.has(GearId::forcefieldGenerator))
        setColor(raiseReflector(game, ship, 0.6, 140), {-100, 100, -100}, 0.8);
}

// fireCannon calls this before it applies the damage factor and the charge. The cooldowns sit on
// the ship and not on the gun, so in a volley the first shot to find one free takes the effect.
void applyShotPerks(Game& game, PlayerShip& ship, Missile& shot) {
    const GearLoadout& gear = ship.gear;
    Random& random = game.random;
    const bool special = ship.cannonLevel == CannonLevel::specialCannons;

    if (checkTech(game, TechId::demonicAdjustment) && special && !ship.demonicCD) {
        addBoost(ship, 120);
        ship.demonicCD = 420;
    }
    // Counts the owned sources, 0 to 2. One gives a chain shot every 180 frames, two every 90, and
    // the test for 0 also guards the division.
    const int chainSources = checkTech(game, TechId::ragingElectronEssences) + gear.has(GearId::shockRounds);
    if (chainSources > 0 && !ship.chainCD) {
        shot.chain = 100;
        ship.chainCD = 180 / chainSources;
    }
    // The two speed gains multiply: with both, the shot flies 1.35 * 1.25, or about 1.69 times as
    // fast.
    if (checkTech(game, TechId::supersoundPecker)) shot.move.y *= 1.35;
    if (gear.has(GearId::archiTechNew)) shot.move.y *= 1.25;
    if (gear.has(GearId::sharpFireAdjustment) && !special && random.chance(0.1)) {
        addStat(game, Stat::damage, 1);
        signal(game, ship, "explode_05", {0.1, 0.2, 0});
    }
    // One extra shot at most, even if both rolls would succeed. Owning both gives a chance of 1 -
    // 0.85 * 0.9 = 23.5%.
    if ((checkTech(game, TechId::ghostCharge) && random.chance(0.15)) ||
        (gear.has(GearId::powerShell) && random.chance(0.1))) {
        fireExtraShot(game, ship, shot.ID());
    }
}

// The missile's clip must still be there, as the shrapnel starts from its position. The
// deflector's chance grows with armor: 100 armor gives 25%.
void applyHitPerks(Game& game, PlayerShip& ship, const Missile& missile) {
    const GearLoadout& gear = ship.gear;
    Random& random = game.random;

    if (checkTech(game, TechId::deflectorV33) && random.chance(ship.stats.armor * 0.0025))
        raiseReflector(game, ship, 0.75, 110);
    if (checkTech(game, TechId::heavenlyAdjustment) && random.chance(0.3)) {
        addChainStacks(game, ship, 3, 15);
        signal(game, ship, "effect_13", {0.1, 0.15, 0});
    }
    if (checkTech(game, TechId::stariumPlating) && random.chance(0.35)) {
        addStat(game, Stat::damage, 3);
        signal(game, ship, "shoot_05", {0.1, 0.2, 0});
    }
    if (gear.has(GearId::sathianPlates)) addSalv(game, 10, ship.clip.get());
    if (gear.has(GearId::disruptedElectroplates) && random.chance(0.25)) addBoost(ship, 90);
    // Rolled apart from the perk above, so one hit can add 90 frames twice.
    if (gear.has(GearId::perfectElectroplates) && random.chance(0.6)) addBoost(ship, 90);
    if (gear.has(GearId::derazer) && random.chance(0.3)) {
        fireShrapnel(game, missile.clip->position());
        signal(game, ship, "effect_13", {0.15, 0.2, 0});
    }
}

// The tint is added only when no boost is running, and stepBoost takes it off once at the end.
// Tinting at each extension would leave color behind.
void addBoost(PlayerShip& ship, int frames) {
    if (ship.boost == 0) addColor(*ship.clip, boostTint);
    ship.boost += frames;
}

void stepBoost(Game& game, PlayerShip& ship) {
    if (ship.boost == 0) return;
    if (runsOut(ship.boost)) addColor(*ship.clip, -boostTint);

    Random& random = game.random;
    if (!random.chance(0.25)) return;
    const Rect size = ship.clip->bounds();
    // Spreads the sparks over the ship's width. For a height of 60 they appear 35 to 15 above its
    // position.
    const Point offset{random.between(-0.5, 0.5) * size.width,
                       -20 - size.height / 4 + random.upTo(size.height / 3)};
    const EffectPtr spark =
        createEffect(game, game.shipLayer, ship.clip->position() + offset, 0.3, "explode_04", {0.2, 0.2, 0});
    spark->movingSpeed = 3;
    spark->clip->gotoAndStop(random.from(1, 3));
}

} // namespace vw
