#include "combat/enemies/behaviour.h"

#include "combat/abilities.h"
#include "combat/enemies/kills.h"
#include "combat/enemies/looks.h"
#include "combat/enemies/spawn.h"
#include "combat/enemies/weapons.h"
#include "combat/missiles/chain.h"
#include "combat/status.h"
#include "drawing/effects.h"
#include "drawing/speech.h"
#include "state/sound.h"

namespace vw {
namespace {

void cutBossMusic(Game& game, SoundName cry) {
    stopMusic(game);
    game.audio.play(cry, 0.4);
    game.audio.play("basic_trackSwap", 0.4);
}

/// Grows, ever faster, from the far layer into the fight.
void arrive(Game& game, EnemyUnit& unit) {
    if (!unit.arrival || !unit.arrival->rescaleWait) return;
    Arrival& arrival = *unit.arrival;
    if (*arrival.rescaleWait > 0) return countDown(*arrival.rescaleWait);

    Clip& clip = *unit.clip;
    clip.growBy(arrival.initialSize / (200 - ++arrival.accelerate));
    const double grown = clip.scaleX / arrival.initialSize;
    if (grown > 0.6) clip.alpha = std::min(grown, 1.0);
    if (grown < 1) return;

    clip.setScale(arrival.initialSize);
    game.shipLayer.addChild(unit.clip);
    unit.arrival.reset();
}

void drift(Game& game, EnemyUnit& unit) {
    if (!unit.entry.randMove || unit.squadUnit || game.run.timeline == Timeline::tour) return;
    if (!game.random.chance(0.02)) return;
    unit.move += randomOffset(game, 0.2);
    if (const EnemyPtr shield = unit.absorbLink.lock()) shield->move = unit.move;
}

/// Halts one axis once its speed has turned against the one that it started with. True if it did.
bool brake(double& speed, double& baseSpeed, double& acceleration) {
    if (speed * baseSpeed >= 0) return false;
    speed = baseSpeed = acceleration = 0;
    return true;
}

void accelerate(EnemyUnit& unit) {
    if (!unit.changeMove) return;
    Point& change = *unit.changeMove;
    if (unit.stops && !unit.baseMove) unit.baseMove = unit.move;
    unit.move += change;
    if (!unit.baseMove) return;

    Point& base = *unit.baseMove;
    const bool haltedAcross = brake(unit.move.x, base.x, change.x);
    const bool haltedDown = brake(unit.move.y, base.y, change.y);
    if ((haltedAcross || haltedDown) && base == Point{}) unit.changeMove.reset();
}

/// The trader and a beaten boss hurt the ship that rams them, but take no harm themselves.
bool isSpared(const EnemyUnit& unit) {
    return unit.cancelNormalDeath || unit.ID() == EnemyId::spaceTrader;
}

void ram(Game& game, EnemyUnit& unit) {
    constexpr double harmToEnemy = 50; // In every frame of the contact.
    constexpr double harmToShip = 15;
    PlayerShip& ship = *game.ship;
    if (unit.arrival || unit.player || !unit.clip->hitsPoint(ship.nose())) return;

    if (!isSpared(unit)) {
        unit.lastHit = true;
        const EnemyPtr shield = unit.absorbLink.lock();
        EnemyUnit& struck = shield ? *shield : unit;
        struck.hp -= harmToEnemy;
        updateStatus(game, struck);
    }
    ship.hp -= harmToShip;
    updateStatus(game, ship);
}

void stepBossDeath(Game& game, EnemyUnit& unit) {
    explodeAllOver(game, unit, 0.3, 0.6, 0.1);
    if (!runsOut(unit.deathTime)) return;
    cutBossMusic(game, "titanSound7");
    createCover(game, game.overlayLayer, 1, 0.01);
    createOnDeathEffects(game, unit);
    clearTarget(game, unit);
}

/// All that a unit does before it is tested against the screen's edges.
void act(Game& game, EnemyUnit& unit) {
    const bool inBattle = game.gameStage == GameStage::battle;
    stepSpeech(game, unit);
    if (unit.ID() == EnemyId::ancient) drawAncientAura(game, unit);

    unit.clip->moveBy(unit.move);
    stepGhost(unit);
    arrive(game, unit);
    breathe(game, unit);
    callOut(game, unit);
    if (inBattle) drift(game, unit);
    stepChain(game, unit);
    stepFlash(unit);
    accelerate(unit);
    leaveTrails(game, unit);
    if (inBattle) stepAbilities(game, unit);
    if (unit.inPlay) stepWeapon(game, unit);
}

void meetFate(Game& game, EnemyUnit& unit) {
    if (runsOut(unit.lifeTime)) killTarget(game, unit);
    if (unit.inPlay && game.gameStage == GameStage::battle) ram(game, unit);
    if (unit.inPlay && unit.dying) stepBossDeath(game, unit);
    // Counted after the ram, so that the music of a boss rammed to death ends a frame before its stage, as
    // it does for one shot down. Otherwise the cut would silence the music that the next stage has just
    // begun.
    if (unit.inPlay && runsOut(unit.cutTrackIn)) cutBossMusic(game, "titanSound2");
}

} // namespace

void stepEnemies(Game& game) {
    // By position: a unit that moves up into the place of one that has left waits until the next frame.
    for (std::size_t index = 0; index < game.enemyArr.size(); ++index) {
        const EnemyPtr unit = game.enemyArr[index];
        act(game, *unit);
        if (!unit->inPlay) continue;
        if (hasLeftScreen(*unit->clip)) return retireTarget(game, *unit);
        meetFate(game, *unit);
    }
}

} // namespace vw
