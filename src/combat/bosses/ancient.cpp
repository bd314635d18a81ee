// The Ancient cycles through five attacks of ten seconds each.

#include "combat/bonuses/spawn.h"
#include "combat/bosses/boss.h"
#include "combat/bosses/fight.h"
#include "combat/enemies/spawn.h"
#include "combat/missiles/launch.h"
#include "drawing/color.h"
#include "drawing/effects.h"
#include "drawing/speech.h"

namespace vw {
namespace {

using enum Ancient::Attack;

// Counted in calls of stepAttacks, which come once per running frame of the boss.
constexpr int phaseFrames = 300;

MissilePtr dropMeteor(Game& game, Point at) {
    MissilePtr meteor = missileShoot(game, {MissileId::ancientMeteor, at});
    turnDown(*meteor);
    // Larger or smaller, but never squashed.
    const double size = game.random.between(0.8, 1.4);
    meteor->clip->scaleX *= size;
    meteor->clip->scaleY *= size;
    showEarlyFrame(game, *meteor->clip);
    return meteor;
}

Point aboveShip(Game& game, double y) {
    return {game.ship->clip->x + game.random.between(-25, 25), y};
}

// Each attack's step, from the boss's height `y`, gives the frames to its next one.

int dropAimedMeteor(Game& game, Ancient&, double y) {
    const MissilePtr meteor = dropMeteor(game, aboveShip(game, y));
    // The sideways speed is replaced, but the downward one only scales what the launch gave.
    meteor->move = {game.random.spread(1), meteor->move.y * game.random.between(0.85, 1.45)};
    return game.random.from(5, 14);
}

// The six meteors share one sideways speed and one pace, so the row keeps its spacing of 20 pixels
// as it falls.
int dropRow(Game& game, Ancient& ancient, double y) {
    const double moveX = game.random.spread(2);
    const double pace = game.random.between(0.8, 1.2);
    for (int place = 0; place < 6; ++place) {
        const MissilePtr meteor = dropMeteor(game, {ancient.lastX + 20 * place, y});
        meteor->move = {moveX, meteor->move.y * pace};
    }
    // Each row starts 90 pixels further right and wraps by 220, so the gaps shift: from 0, rows
    // start at 0, 90, 180, 50, 140 and 10. Once lastX is 220 or less it stays so, which keeps the
    // sixth meteor at 320 or less.
    ancient.lastX += 90;
    if (ancient.lastX > 220) ancient.lastX -= 220;
    return 25;
}

// Replaces the last sweeper, so at most one is at work. The meteors themselves come from
// stepSweeper.
int startSweep(Game& game, Ancient& ancient, double y) {
    ancient.shooter = Ancient::Sweeper{.at = {game.random.between(20, 300), y}};
    return game.random.from(40, 79);
}

int dropBlade(Game& game, Ancient&, double y) {
    const MissilePtr blade = missileShoot(game, {MissileId::energyBlade, aboveShip(game, y)});
    // The negative factor turns the launch's vertical speed round as well as varying it.
    blade->move.y *= -game.random.between(0.85, 1.45);
    return game.random.from(10, 19);
}

// openFight is called in no other attack, so the music and the cannons wait for the first laser,
// not the first meteor. The second edge is rolled only if the first fails: 20% go to the left
// edge, 16% to the right and 64% anywhere between.
int dropLaser(Game& game, Ancient& ancient, double /*y*/) {
    Random& random = game.random;
    if (openFight(game, ancient, 0.3)) say(game, CrewTalkId::ancientBattleshout);
    // The edges get more than their share, so that they are no place to hide.
    const double x = random.chance(0.2) ? 25 : random.chance(0.2) ? 295 : random.between(20, 300);
    createLaserColumn(game, {x, 140}, 0)->dmgBonus = 100;
    return random.from(10, 19);
}

struct AttackPhase {
    Ancient::Attack attack;
    int (*step)(Game&, Ancient&, double y);
    // These links set the cycle, not the table's order: after sweep come fallingBolts,
    // laserColumns and aimedMeteors.
    Ancient::Attack next;
    int pause; ///< Frames before the next attack's first step.
};

/// Taken in this order within a frame, so an attack further down starts counting in the frame that it begins.
constexpr std::array<AttackPhase, 5> phases{{
    {aimedMeteors, dropAimedMeteor, rows, 15},
    {rows, dropRow, sweep, 15},
    {sweep, startSweep, fallingBolts, 120},
    {laserColumns, dropLaser, aimedMeteors, 30},
    {fallingBolts, dropBlade, laserColumns, 120},
}};

// The attack's own count paces its steps while Timeline measures the whole phase. For example,
// rows begins with a count of 15 that drops to 14 in the same pass, so rows fall at Timeline 14,
// 39 and so on to 289, twelve in all.
void stepAttacks(Game& game, Ancient& ancient, double y) {
    ++ancient.Timeline;
    for (const AttackPhase& phase : phases) {
        if (ancient.Phase != phase.attack) continue;
        if (--ancient.count <= 0) ancient.count = phase.step(game, ancient, y);
        if (ancient.Timeline != phaseFrames) continue;
        // Must be reset before the loop goes on, or a next attack further down the table would
        // also see 300 and end in the same frame.
        ancient.Timeline = 0;
        ancient.Phase = phase.next;
        ancient.count = phase.pause;
        // A sweeper does not outlive its phase.
        ancient.shooter.reset();
    }
}

void stepSweeper(Game& game, Ancient::Sweeper& sweeper) {
    if (runsOut(sweeper.Wait)) {
        sweeper.Wait = 7;
        dropMeteor(game, sweeper.at);
    }
    const double x = sweeper.at.x + sweeper.moveX;
    // Speeds up by 0.01 a frame in whichever direction it is going.
    sweeper.moveX += std::copysign(0.01, sweeper.moveX);
    sweeper.at.x = std::clamp(x, 20.0, 290.0);
    // The clamp changes x only at an edge, and that is the sign to turn back. At 289.5 with a
    // speed of 1.2, x would be 290.7, so it stops at 290 and leaves at -1.21.
    if (sweeper.at.x != x) sweeper.moveX = -sweeper.moveX;
}

void dropSuppliesByChance(Game& game) {
    Random& random = game.random;
    if (!random.chance(0.003)) return;
    const BonusId id = random.chance(0.7)   ? BonusId::energyRestore
                       : random.chance(0.5) ? BonusId::usable
                                            : BonusId::ammo;
    // The result is used unchecked, which holds for these three kinds; createBonus can give null
    // for a feather or a planet.
    scatterBonus(game, *dropSupplies(game, id), 0.4, 0.8);
}

} // namespace

void stepBoss(Game& game, EnemyUnit& unit, Ancient& ancient) {
    descend(unit, 0.985);
    roar(game, unit, ancient, 150, 359);
    if (ancient.Phase != laserColumns) dropSuppliesByChance(game);
    stepAttacks(game, ancient, unit.clip->y);
    // Comes after stepAttacks, so a new sweeper moves in the frame that makes it, and one whose
    // phase has just ended drops nothing more.
    if (ancient.shooter) stepSweeper(game, *ancient.shooter);
}

EnemyPtr createLaserColumn(Game& game, Point warningAt, double warningScaleX) {
    Clip& warning =
        *createEffect(game, game.missileLayer, warningAt, 1, "base_missile_20", {0.01, 0.01, 0})->clip;
    warning.scaleX = warningScaleX;
    warning.scaleY = -1.6;
    setColor(warning, {-150, 0, 255}, 0.9);

    EnemyPtr laser = createEnemy(game, EnemyId::ancientLaser, Point{warningAt.x, 180});
    laser->reloaded = 23;
    return laser;
}

} // namespace vw
