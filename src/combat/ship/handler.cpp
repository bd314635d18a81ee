/*
 * Runs the ship's frame in a fixed order: pulse and cooldowns, timed effects, then guns, motion,
 * regeneration and, last, death. Much of the state is countdowns kept on the ship, which are set
 * when something happens and run down here. Cooldowns are counted before the guns fire, so a perk
 * whose cooldown ends in this frame can already trigger on a shot.
 */
#include "combat/ship/handler.h"

#include "combat/missiles/chain.h"
#include "combat/missiles/launch.h"
#include "combat/ship/cannons.h"
#include "combat/ship/hud.h"
#include "combat/ship/motion.h"
#include "combat/ship/perks.h"
#include "combat/status.h"
#include "drawing/color.h"
#include "drawing/effects.h"
#include "drawing/speech.h"
#include "state/flow.h"
#include "state/sound.h"

namespace vw {
namespace {

// Over 60 frames the ship takes 20 small size steps one way; then aniType changes sign and the
// next 60 take it back.
void pulse(PlayerShip& ship) {
    if (--ship.aniCount % 3 == 0) ship.clip->growBy(0.0035 * ship.aniType);
    if (ship.aniCount > 0) return;
    ship.aniCount = 60;
    ship.aniType = -ship.aniType;
}

void countTimers(PlayerShip& ship) {
    countDown(ship.blockShooting);
    stepFlash(ship);
    runsOut(ship.demonicCD);
    runsOut(ship.chainCD);
}

/// True in the frames in which the barrage fires.
bool stepBarrage(std::optional<Barrage>& barrage, int interval) {
    if (!barrage) return false;
    const bool fires = runsOut(barrage->interval);
    if (fires) barrage->interval = interval;
    // A barrage can end in the very frame in which it fires. The answer is already saved, so that
    // last shot still goes out.
    if (runsOut(barrage->time)) barrage.reset();
    return fires;
}

void launchBird(Game& game, const PlayerShip& ship) {
    Random& random = game.random;
    const Point at{random.between(10, screenWidth), screenHeight + 20};
    const MissilePtr bird = missileShoot(game, {.missile = MissileId::swarmBird, .at = at, .player = true});
    bird->player = false;
    bird->enrage = random.from(15, 49);
    bird->move = {random.spread(1), bird->move.y * random.between(0.5, 1.5)};
    // Birds use this factor instead of damageFactor: a damage stat of 100 gives 5 + 2 = 7 times
    // the missile's own damage.
    bird->dmg *= 5 + ship.stats.damage / 50;

    Clip& clip = *bird->clip;
    clip.removeChildren();
    addClip(game, clip, "event5_bird");
    clip.scaleX *= random.between(0.6, 1);
    clip.scaleY *= clip.scaleX;
    clip.rotation -= 90;
    playOneOf(game, birdCalls, 0.05, 0.08);
}

void sprayFire(Game& game, const PlayerShip& ship) {
    Random& random = game.random;
    const Point at = ship.clip->position() + Point{random.between(-15, 15), -15};
    const MissilePtr shot = missileShoot(game, {.missile = MissileId::fireball, .at = at, .player = true});
    shot->move = {random.spread(2), shot->move.y * random.between(1.2, 1.6)};
    shot->dmg *= damageFactor(ship);
}

void warnIfIdle(Game& game, PlayerShip& ship) {
    if (ship.moving || game.run.timeline != Timeline::squadWave || game.switches.dis) return;
    // Testing for exactly 60 shows the warning once; as the count climbs past it, no second clip
    // is added.
    if (++ship.idleTime != 60) return;
    ship.idle = addClip(game, game.overlayLayer, "idleWarning", ship.clip->position() + Point{0, 30});
    ship.idle->alpha = 0;
    animate(game, ship.idle, ani::IdleWarning{ship.clip});
}

void stepTimedPerks(Game& game, PlayerShip& ship) {
    // The visit is tested first, so the timer stands still for as long as it lasts.
    if (game.run.timeline == Timeline::traderVisit || !runsOut(ship.effectPer15)) return;
    ship.effectPer15 = 15 * framesPerSecond;
    applyTimedPerks(game, ship);
}

void repairQuietly(Game& game, PlayerShip& ship, double amount) {
    ship.hp += amount;
    // Set ahead of updateStatus, so that the call already finds it.
    ship.blockFlash = true;
    updateStatus(game, ship);
}

// Pays out every 60 frames from two stats. A regen of 30 gives 20 hull points, or 10 ammo with the
// gouthanDevice, which also forgoes the flat 10. An ammo stat of 30 gives 10 ammo, or 30 hull
// points with the silvereanRecuperator while the hull is under 30%. That test comes after the
// first repair, so the repair can lift the ship over the limit.
void regenerate(Game& game, PlayerShip& ship) {
    if (!runsOut(ship.regen)) return;
    ship.regen = 60;

    const StatBlock& stats = ship.stats;
    if (ship.gear.has(GearId::gouthanDevice)) {
        addAmmo(game, whole(stats.regen / 3), /*flashes=*/false);
    } else {
        repairQuietly(game, ship, whole(10 + stats.regen / 3));
    }

    if (game.run.timeline == Timeline::traderVisit || stats.ammo <= 0) return;
    if (ship.gear.has(GearId::silvereanRecuperator) && ship.hp < 0.3 * ship.hpMax) {
        repairQuietly(game, ship, stats.ammo);
    } else {
        addAmmo(game, whole(stats.ammo / 3), /*flashes=*/false);
    }
}

// Repeats each frame until deathTime is up, and the red added each time builds up. The ship is
// then hidden rather than removed, as the last effects still take their place from its clip.
void stepDeath(Game& game, PlayerShip& ship) {
    Clip& clip = *ship.clip;
    explodeAllOver(game, ship, 0.25, 0.5, 0.2);
    addColor(clip, {6, 0, 0});
    if (!runsOut(ship.deathTime)) return;

    clip.visible = false;
    createEffect(game, game.shipLayer, clip.position() - Point{0, 15}, 2, "explode_00", {0.1, 0.05, 0});
    createEffect(game, game.shipLayer, clip.position() - Point{0, 25}, 4, "wave_00", {1.5, 0.1, 0});
    createCover(game, game.overlayLayer, 0, -0.2);
    quitGame(game, 5, GameStage::results);
}

} // namespace

void playerHandler(Game& game) {
    PlayerShip& ship = *game.ship;
    // True while the game runs, in spite of the field's name.
    const bool running = game.gamePause;

    pulse(ship);
    countTimers(ship);
    if (stepBarrage(ship.galaSwarm, 14)) launchBird(game, ship);
    if (stepBarrage(ship.fireSpray, 5)) sprayFire(game, ship);
    if (running) warnIfIdle(game, ship);
    if (running) stepTimedPerks(game, ship);
    stepBoost(game, ship);
    if (runsOut(ship.reflectsDuration)) ship.reflects = false;
    stepChain(game, ship);
    // rechargeAbility reads the HUD without a check of its own, so the test has to be here.
    if (ship.hud) rechargeAbility(game);
    if (running) stepSpeech(game, ship);

    stepCannons(game);
    stepMotion(game, ship);
    regenerate(game, ship);
    if (running && ship.dying) stepDeath(game, ship);
}

} // namespace vw
