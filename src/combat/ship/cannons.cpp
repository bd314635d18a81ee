/*
 * Mounts the ship's guns and steps them through waiting, firing and reloading. Each gun keeps its
 * own wait, burst count and charge, and its clip's frame doubles as its state: the trigger works
 * only on the ready frame. The ship holds what the guns share, such as the trigger, the boost, the
 * firing block and the repeat count. A gun that reloads with its burst spent restarts the whole
 * set, which keeps the volley in step.
 */
#include "combat/ship/cannons.h"

#include "combat/missiles/launch.h"
#include "combat/ship/hud.h"
#include "combat/ship/perks.h"
#include "combat/status.h"
#include "state/flow.h"

namespace vw {
namespace {

struct Mount {
    Point at;
    int order = 0; ///< In the volley.
};

// The index is the slot number that the cannon sets and motion.cpp also use: 0 and 1 are the inner
// pair, 2 and 4 the wings, 3 the nose. Reordering the rows would tilt the wrong guns.
constexpr std::array<Mount, cannonSlotCount> mounts{{
    {{-12, -22}, 4},
    {{12, -22}, 3},
    {{-18, -12}, 2},
    {{0, -30}, 0},
    {{18, -12}, 1},
}};
constexpr std::size_t noseSlot = 3;

ShipCannon mountCannon(Game& game, PlayerShip& ship, const CannonSetEntry& set, const Mount& mount) {
    const CannonEntry& entry = generateCannonDetails(set.cannon);
    ShipCannon cannon{.entry = &entry};
    cannon.clip =
        addFrame(game, *ship.clip, "base_cannon_ani", ShipCannon::readyFrame, mount.at, ShipCannon::scale);
    ship.clip->swapChildren(*cannon.clip, *ship.base);

    Clip& cradle = *cannon.clip->child("base");
    cradle.children().front()->visible = false;
    const ClipPtr model = addClip(game, cradle, *entry.model);

    // However bad the fire stat, the cannons never stop for good.
    cannon.reloadTime = entry.reload * std::max(1 + ship.stats.fire / 150, 0.1);
    // Staggers the volley. With a sequence of 5 and no fire stat the nose gets 0, raised to 1
    // below, and the others 5, 10, 15 and 20; a fire stat of 200 halves those four. From 400 up
    // the product is zero or less, so the floor of 1 applies to every gun.
    cannon.baseWait = mount.order * entry.sequence * (1 - ship.stats.fire / 400);
    if (entry.sequence > 0) cannon.baseWait = std::max(cannon.baseWait, 1.0);
    cannon.wait = cannon.baseWait;
    cannon.shootTimes = cannon.shootTimesMax = set.shootTimes.value_or(0);

    if (entry.charging) {
        ShipCannon::Charge& charge = cannon.charge.emplace();
        charge.chargeModel = model->child("charge");
        charge.chargeModel->setScale(charge.chargeAmount / 100 + 0.1);
    }
    return cannon;
}

// Gains a share of the reload rate each frame, up to 100, and resizes the model on every fifth
// step. A rate of 50 gives 0.4 a frame, or about 2.07 under boost.
void stepCharge(const PlayerShip& ship, ShipCannon& cannon) {
    if (!cannon.charge || cannon.charge->chargeAmount >= 100) return;
    ShipCannon::Charge& charge = *cannon.charge;
    const double gain = cannon.reloadTime / 125 + (ship.boost > 0 ? cannon.reloadTime / 30 : 0);
    charge.chargeAmount = std::min(charge.chargeAmount + gain, 100.0);
    if (++charge.chargeModelUpdate > 4) {
        charge.chargeModelUpdate = 0;
        charge.chargeModel->setScale(charge.chargeAmount / 120 + 0.1);
    }
}

// A full charge deals 1.2 times the damage at twice the speed, an empty one 0.2 times at normal
// speed. The amount is zeroed last because the factors read it, and the counter of 10 makes the
// next stepCharge shrink the model at once.
void spendCharge(ShipCannon::Charge& charge, Missile& shot) {
    shot.clip->scaleX *= charge.chargeModel->scaleX;
    shot.clip->scaleY *= charge.chargeModel->scaleY;
    shot.dmg *= charge.chargeAmount / 100 + 0.2;
    shot.move.y *= 1 + charge.chargeAmount / 100;
    charge.chargeModelUpdate = 10;
    charge.chargeAmount = 0;
}

Shooter shooterOf(const PlayerShip& ship, const ShipCannon& cannon) {
    const Clip& hull = *ship.clip;
    const Clip& gun = *cannon.clip;
    return {.missile = cannon.entry->missile,
            .at = {hull.x + gun.x, hull.y + (gun.y - 0.8 * gun.height()) * hull.scaleY},
            .scale = {1, hull.scaleY},
            .player = true,
            .cannon = true};
}

/// The last of the ammo mounts the base cannons, after which `cannon` is another one or none.
void fireCannon(Game& game, PlayerShip& ship, ShipCannon& cannon) {
    const CannonEntry& entry = *cannon.entry;
    const MissilePtr shot = missileShoot(game, shooterOf(ship, cannon));
    applyShotPerks(game, ship, *shot);
    shot->dmg *= damageFactor(ship);
    if (cannon.charge) spendCharge(*cannon.charge, *shot);

    cannon.clip->gotoAndStop(ShipCannon::recoilFrame);
    countDown(cannon.shootTimes);
    // The repeat count belongs to the ship, so a shot from any gun draws on it. While it is set,
    // stepCannon fires without the trigger or the ready frame.
    if (!ship.repeate) ship.repeate = entry.repeatFire;
    runsOut(ship.repeate);

    if (entry.cost && ship.hud) addAmmo(game, -*entry.cost, /*flashes=*/false);
}

void restartVolley(PlayerShip& ship) {
    for (std::optional<ShipCannon>& cannon : ship.cannons) {
        if (!cannon) continue;
        cannon->clip->gotoAndStop(ShipCannon::readyFrame);
        cannon->shootTimes = cannon->shootTimesMax;
        cannon->wait = cannon->baseWait;
    }
}

/// Between the quick shots of a burst the reload is twelve times as fast, and needs the trigger held.
double reloadPace(const PlayerShip& ship, const ShipCannon& cannon) {
    const double pace = cannon.shootTimes == 0 ? 1 : ship.fire ? 12 : 0;
    return pace + (ship.boost > 0 ? 1 : 0);
}

void reload(PlayerShip& ship, ShipCannon& cannon) {
    int frame = cannon.clip->currentFrame();
    if (frame < ShipCannon::reloadFrame) return cannon.clip->gotoAndStop(frame + 1);

    // aniCount holds hundredths of a frame. At 40 a step it runs 40, 80, 120, which moves the clip
    // one frame on and carries 20 over, so slow rates are not lost to rounding.
    cannon.aniCount += cannon.reloadTime * reloadPace(ship, cannon);
    frame += whole(cannon.aniCount / 100);
    cannon.aniCount = std::fmod(cannon.aniCount, 100);
    if (frame < ShipCannon::lastFrame) return cannon.clip->gotoAndStop(frame);

    cannon.clip->gotoAndStop(ShipCannon::readyFrame);
    if (cannon.shootTimes == 0) restartVolley(ship);
}

// Charging and reloading go on while firing is blocked; only the wait and the shot need `free`.
// Despite its name, gamePause is true while the game runs.
void stepCannon(Game& game, PlayerShip& ship, ShipCannon& cannon) {
    stepCharge(ship, cannon);

    const bool free =
        game.gamePause && ship.blockShooting == 0 && !game.run.blockShoot && stageAllowsFire(game);
    if (free && ship.fire && cannon.wait > 0) cannon.wait -= ship.boost > 0 ? 1.65 : 1;

    const bool ready = cannon.clip->currentFrame() == ShipCannon::readyFrame;
    if (free && cannon.wait <= 0 && (ship.repeate || (ship.fire && ready))) {
        fireCannon(game, ship, cannon);
    } else if (!ready) {
        reload(ship, cannon);
    }
}

} // namespace

void updateCannons(Game& game) {
    PlayerShip& ship = *game.ship;
    for (std::optional<ShipCannon>& cannon : ship.cannons) {
        if (cannon) cannon->clip->remove();
        cannon.reset();
    }
    // Left over, these repeats would make the fresh guns fire without the trigger.
    ship.repeate.reset();

    const bool special = ship.cannonLevel == CannonLevel::specialCannons;
    const CannonSetEntry& set = special ? generateCannonSet(ship.cannonSet) : baseCannons();
    for (const int slot : set.slots) {
        const auto index = static_cast<std::size_t>(slot);
        ship.cannons.at(index) = mountCannon(game, ship, set, mounts.at(index));
    }
}

void switchCannons(Game& game, int tourDelay) {
    PlayerShip& ship = *game.ship;
    const bool switchingOn = ship.cannonLevel == CannonLevel::baseCannons;
    startFlash(ship, 3);
    const bool wasReady = ammoButtonState(*ship.hud) == AmmoButtonState::ready;
    setAmmoButton(*ship.hud, switchingOn && wasReady ? AmmoButtonState::on : idleAmmoButton(ship));
    ship.cannonLevel = switchingOn ? CannonLevel::specialCannons : CannonLevel::baseCannons;

    // Fresh cannons are ready at once, which must not be a way round the reload.
    if (ship.cannons[noseSlot]->clip->currentFrame() != ShipCannon::readyFrame) ship.blockShooting = 15;
    // Comes after the frame check, which needs the old guns, and after the change of cannonLevel,
    // which picks the new set. The check also relies on the nose slot being filled.
    updateCannons(game);

    RunState& run = game.run;
    if (switchingOn && run.timeline == Timeline::tour && run.timelinePhase == tourCannonHint) {
        schedule(run, tourBigAlien, tourDelay);
    }
    if (game.eventArr.flash) game.eventArr.flash->arr->fade = 0.1;
}

void stepCannons(Game& game) {
    PlayerShip& ship = *game.ship;
    if (runsOutIfSet(ship.fireIn)) ship.fire = true;
    // A shot that uses up the ammo remounts the guns in the middle of this loop. The slots are
    // refilled in place, and the block of 30 frames from runOutOfAmmo keeps the fresh guns quiet
    // for the rest of the pass.
    for (std::optional<ShipCannon>& cannon : ship.cannons) {
        if (cannon) stepCannon(game, ship, *cannon);
    }
}

} // namespace vw
