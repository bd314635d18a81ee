/*
 * Gives enemies their idle looks and sounds: smoke and lightning, a breathing size, calls,
 * afterimages and embers. The public functions are steps to call once a frame for a unit, and most
 * of what they show is left to chance, so a unit carries little state for them. Only breathe and
 * callOut write to the unit, through aniCount, aniType, its clip's scale and soundStandTimer. The
 * rest read its clip and add effects to the game's layers.
 */
#include "combat/enemies/looks.h"

#include "drawing/effects.h"

namespace vw {
namespace {

constexpr auto smallCalls = std::to_array<SoundName>(
    {"alienB1", "alienB4", "alienB5", "alienB6", "alienB7", "alienB8", "alienB11", "alienB13", "alienSmall1",
     "alienSmall2", "alienSmall3", "alienSmall4", "alienSmall5", "alienSmall6", "alienSmall7"});
constexpr auto largeCalls =
    std::to_array<SoundName>({"alienA1", "alienA2", "alienBig1", "alienBig2", "alienBig3", "alienBig4"});

void shedSmoke(Game& game, Point centre) {
    Random& random = game.random;
    // The smoke starts up to 115 to either side of the centre and up to 60 below it, since y grows
    // downwards.
    const Point at = centre + Point{random.between(-115, 115), random.upTo(60)};
    const EffectPtr smoke = createEffect(game, game.backdropLayer, at, random.between(0.8, 1.9),
                                         "enemy_15_smoke", {0.015, 0.2, 10});
    showEarlyFrame(game, *smoke->clip);
    smoke->clip->alpha = random.between(0.3, 1);
    smoke->rotating = 10;
    smoke->move = randomOffset(game, 1);
}

void shedLightning(Game& game, Point centre) {
    Random& random = game.random;
    // One draw after the other: the order of the operands of a sum is the compiler's to choose.
    const Point across{random.between(-90, 90), random.upTo(20)};
    const Point at = centre + across - Point{0, random.upTo(40)};
    const auto showLastFrame = [&](Clip& layer, double scale, ClipName type, EffectCurve curve) -> Clip& {
        Clip& clip = *createEffect(game, layer, at, scale, type, curve)->clip;
        clip.gotoAndStop(clip.totalFrames());
        return clip;
    };

    // Both bolts share one point, scale and angle, so they lie exactly on each other and read as a
    // single bolt; only their curves differ. That is why these two are drawn once, before the
    // calls.
    const double scale = random.between(0.7, 1.4);
    const double angle = random.upTo(360);
    showLastFrame(game.backdropLayer, scale, "enemy_15_lightning", {0.05, 0.1, 0}).rotation = angle;
    showLastFrame(game.backdropLayer, scale, "enemy_15_lightning", {0.1, 0.2, 0}).rotation = angle;
    showLastFrame(game.overlayLayer, random.between(0.2, 0.4), "effect_06", {0.007, 0.1, 0});
}

/// The nearer its next shot, the redder the unit and the stronger its jittering glow.
void showWarming(Game& game, const EnemyUnit& unit) {
    // With a reload of 100 and 25 still to wait, heat is 0.75: a red tint of 45 and a glow alpha
    // of 0.225. The cast keeps the division from truncating. The weapon is read unchecked, so an
    // entry that gets a warmingMC needs a weapon too.
    const double heat = 1 - static_cast<double>(unit.reloaded) / unit.entry.weapon->reload;
    unit.clip->tint = {60 * heat, 0, 0};
    unit.warmingMC->alpha = 0.3 * heat;
    unit.warmingMC->rotation = game.random.spread(10);
    unit.warmingMC->moveTo(randomOffset(game, 15));
}

void leaveAfterimage(Game& game, const Clip& bird, ClipName type, int hold) {
    Clip& image =
        *createEffect(game, game.shipLayer, bird.position(), bird.scaleX, type, {0, 0.05, hold})->clip;
    // The image freezes on the frame that the bird shows now, so the type's clip must have its
    // frames in the same order as the bird's.
    image.gotoAndStop(bird.currentFrame());
    image.alpha = 0.5;
}

} // namespace

void drawAncientAura(Game& game, const EnemyUnit& unit) {
    if (game.random.chance(0.3)) shedSmoke(game, unit.clip->position());
    if (game.random.chance(0.1)) shedLightning(game, unit.clip->position());
}

void breathe(Game& game, EnemyUnit& unit) {
    if (unit.entry.effUnit) return;
    // A full count of 60 holds 20 multiples of three, so one breath changes scaleX by 0.12 and
    // scaleY by 0.18 in all. The turn of aniType at zero then takes the same amount back.
    if (--unit.aniCount % 3 == 0) {
        unit.clip->scaleX += 0.006 * unit.aniType;
        unit.clip->scaleY += 0.009 * unit.aniType;
        if (unit.warmingMC) showWarming(game, unit);
    }
    if (unit.aniCount > 0) return;
    unit.aniCount = 60;
    unit.aniType = -unit.aniType;
}

void callOut(Game& game, EnemyUnit& unit) {
    // The test for normalSound comes first, so the timer of a silent unit is never touched.
    // readyForPlay gives the first wait; later ones are drawn here.
    if (!unit.entry.normalSound || !runsOut(unit.soundStandTimer)) return;
    unit.soundStandTimer = game.random.from(30, 299);
    if (unit.isLarge()) {
        game.audio.play(game.random.pick(largeCalls), 0.5);
    } else {
        game.audio.play(game.random.pick(smallCalls), 0.25);
    }
}

void leaveTrails(Game& game, const EnemyUnit& unit) {
    Random& random = game.random;
    if (unit.entry.special == EnemySpecial::trails) {
        if (random.chance(0.1)) leaveAfterimage(game, *unit.clip, "event5_bird", 6);
    } else if (unit.entry.special == EnemySpecial::sears) {
        if (random.chance(0.15)) leaveAfterimage(game, *unit.clip, "event5_firebird", 10);
        if (random.chance(0.5)) shedEmber(game, *unit.clip);
    }
}

// Picks a point across the full width of the bird's box, but from a third of its height below the
// position to two thirds above it. For a box of 90 by 60 at (100, 100), x runs from 55 to 145 and
// y from 60 to 120.
Point pointOnWings(Game& game, const Clip& bird) {
    const Rect size = bird.bounds();
    return {bird.x + size.width / 2 - game.random.upTo(size.width),
            bird.y + size.height / 3 - game.random.upTo(size.height)};
}

void shedEmber(Game& game, const Clip& bird) {
    createEffect(game, game.shipLayer, pointOnWings(game, bird), 0.2, "explode_04", {0.025, 0.2, 10})
        ->clip->alpha = 0.6;
}

} // namespace vw
