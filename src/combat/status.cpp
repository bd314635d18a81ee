/*
 * Carries out what follows from a change in a unit's hit points: the bar, a short flash, or death.
 * A flash is a tint added to the clip's color and later subtracted again, and the unit's Flash
 * counter tells whether it is on. Both ways of ending a flash clear that counter and take off the
 * same tint, so the color returns to what it was.
 */
#include "combat/status.h"

#include "combat/enemies/kills.h"
#include "drawing/color.h"
#include "drawing/effects.h"
#include "drawing/speech.h"
#include "state/sound.h"

namespace vw {
namespace {

// Used for adding and for subtracting, so weakFlash must not change while a flash runs.
Tint flashTint(const Unit& unit) {
    return shade(unit.weakFlash ? 30 : 100);
}

void startDying(Game& game, Unit& ship) {
    // Further hits on a dying ship change nothing, so the death time is not started again.
    if (ship.dying || game.gameStage == GameStage::storyIntro) return;
    say(game, CrewTalkId::end);
    ship.dying = true;
    ship.deathTime = 60;
    dropResumableRun(game);
}

// Leans upwards: for a clip 90 high the points range from 60 above its position to 30 below.
Point pointOver(Random& random, const Clip& clip) {
    const Rect box = clip.bounds();
    return {clip.x - box.width / 2 + random.upTo(box.width),
            clip.y - box.height / 1.5 + random.upTo(box.height)};
}

} // namespace

void updateStatus(Game& game, Unit& target) {
    target.hp = std::min(target.hp, target.hpMax);
    if (game.shipCannotDie && &target == game.ship.get()) target.hp = std::max(target.hp, 1.0);
    if (target.hpBar) target.hpBar->scaleY = target.hp > 0 ? target.hp / target.hpMax : 0;

    if (target.hp > 0) {
        // blockFlash suppresses a single flash and is cleared in doing so.
        if (!std::exchange(target.blockFlash, false)) startFlash(target, 5);
    } else if (EnemyUnit* enemy = asEnemy(target)) {
        killTarget(game, *enemy);
    } else {
        startDying(game, target);
    }
}

void startFlash(Unit& unit, int frames) {
    if (unit.Flash) return;
    unit.Flash = frames;
    addColor(*unit.clip, flashTint(unit));
}

void stepFlash(Unit& unit) {
    if (runsOut(unit.Flash)) addColor(*unit.clip, -flashTint(unit));
}

void endFlash(Unit& unit) {
    if (std::exchange(unit.Flash, std::nullopt)) addColor(*unit.clip, -flashTint(unit));
}

void explodeAllOver(Game& game, const Unit& unit, double blast, double puff, double fade) {
    if (game.random.chance(blast)) {
        // The large explosion and its wave share one point, while the small one draws its own.
        const Point at = pointOver(game.random, *unit.clip);
        createEffect(game, game.shipLayer, at, 0.8, "explode_00", {0.1, fade, 0});
        createEffect(game, game.shipLayer, at, 4, "wave_00", {1, fade, 0});
        playOneOf(game, {"explosion_", 1, 3}, 0.1, 0.2);
    }
    if (game.random.chance(puff)) {
        createEffect(game, game.shipLayer, pointOver(game.random, *unit.clip), 0.3, "explode_04",
                     {0.05, fade / 2, 0});
    }
}

} // namespace vw
