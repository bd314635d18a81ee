/*
 * Creates the flashes of the sky: lightning, glows, sparks and cracks. Most are effects with an
 * `EffectCurve` of growth, fade and hold, which `stepEffects` plays out; the others are clips
 * handed to `animate`. `createEndgameStorm` combines several and may leave a point in
 * `thunderTouch`, which the next `strikeLightning` uses up.
 */
#include "core/weather.h"

#include "drawing/backdrop.h"
#include "drawing/color.h"
#include "drawing/effects.h"
#include "state/sound.h"

namespace vw {
namespace {

void playThunder(Game& game, const Clip& flash) {
    // Larger and brighter flashes are louder: scale 4 at alpha 1 gives 0.5, scale 1 at alpha 0.2
    // gives about 0.11. Size and alpha must therefore be set before the call.
    playOneOf(game, thunderSounds, flash.scaleX / 16 + flash.alpha / 4);
}

Clip& createCrack(Game& game, ClipName type, double scale, EffectCurve curve, double alpha) {
    Clip& crack = *createEffect(game, game.overlayLayer, randomScreenPoint(game), scale, type, curve)->clip;
    turnAtRandom(game, crack);
    setColor(crack, {game.random.between(-125, 125), 0, game.random.between(-125, 125)}, alpha);
    return crack;
}

} // namespace

void strikeLightning(Game& game) {
    Random& random = game.random;
    // Taking the point also clears it, so one call brings one strike.
    const std::optional<Point> called = std::exchange(game.backdrop.thunderTouch, std::nullopt);
    const Point at = called ? *called : randomScreenPoint(game);
    // A called strike is half the size, 0.5 to 2, and its alpha stays within 0.65 instead of 1.35.
    const double scale = random.between(1, 4) / (called ? 2 : 1);
    double alpha = 0.05 + random.upTo(called ? 0.6 : 1.3);
    if (game.gameStage == GameStage::menu && random.chance(0.5)) alpha *= 0.7;
    playThunder(game, *addLightning(game, at, scale, alpha, random.below(2)));
}

void createGlowBurst(Game& game) {
    const Point at = randomScreenPoint(game);
    const double scale = game.random.between(0.1, 0.9);
    animate(game, addClip(game, game.backdropLayer, "effect_04", at, scale), ani::PlayToRemove{});
    const ClipPtr glow = addClip(game, game.backdropLayer, "effect_07", at, scale / 2);
    glow->alpha = game.random.between(0.3, 1);
    animate(game, glow, ani::FlashFade{});
}

void createSkyFlashes(Game& game, Tint afterglow) {
    const Point at = randomScreenPoint(game);
    const double scale = game.random.between(0.2, 0.5);
    Clip& bolt = *createEffect(game, game.backdropLayer, at, scale, "effect_18", {0.003, 0.01, 0})->clip;
    bolt.alpha = game.random.between(0.1, 0.4);
    showRandomFrame(game, bolt);
    turnAtRandom(game, bolt);

    // The echo copies the bolt's frame and rotation, so the outlines match, and it outlasts the
    // bolt: from alpha 0.3 the bolt fades in about 30 frames, the echo from 0.15 in about 50.
    Clip& echo =
        *createEffect(game, game.backdropLayer, at, 1.2 * scale, "effect_18", {0.001, 0.003, 0})->clip;
    setColor(echo, afterglow, bolt.alpha / 2);
    echo.gotoAndStop(bolt.currentFrame());
    echo.rotation = bolt.rotation;
    createEffect(game, game.backdropLayer, at, 0.6 * scale, "effect_07", {0.001, 0.04, 0});
}

void createStormerSparks(Game& game) {
    const Point at = randomScreenPoint(game);
    for (int count = 0; count < 6; ++count) {
        // The differing holds make the sparks go out one by one; after its hold each fades from
        // 0.35 in 12 frames.
        const EffectCurve curve{0, 0.03, game.random.from(30, 74)};
        const EffectPtr spark = createEffect(game, game.backdropLayer, at, game.random.between(0.2, 0.4),
                                             "base_missile_24", curve);
        spark->move = randomOffset(game, 2);
        spark->clip->alpha = 0.35;
    }
    createEffect(game, game.backdropLayer, at, 0.12, "effect_13", {0.13, 0.1, 0});
}

void createEndgameStorm(Game& game) {
    Random& random = game.random;
    // Points to the flash created last, whose size and alpha set the volume of the thunder.
    const Clip* loudest = &createCrack(game, "effect_18", 0.2, {0.01, 0.15, 0}, 0.7);
    if (game.eventArr.cosmic) {
        Clip& pulse =
            *createEffect(game, *game.eventArr.cosmic->clip, {}, 2, "effect_16", {0.3, 0.05, 0})->clip;
        pulse.alpha = random.between(0.5, 1);
        loudest = &pulse;
    }
    if (random.chance(0.3)) {
        const EffectCurve curve{0.05, 0.05, random.from(30, 89)};
        const double scale = random.between(0.2, 0.8);
        loudest = &createCrack(game, "effect_20", scale, curve, random.between(0.7, 1.2));
    }
    if (random.chance(0.6)) game.backdrop.thunderTouch = randomScreenPoint(game);
    if (random.chance(0.5)) playThunder(game, *loudest);
    createSkyFlashes(game, {0, -100, 100});
}

} // namespace vw
