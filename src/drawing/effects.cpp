/*
 * Creates effects and places them in `game.effectArr`, where `stepEffects` plays them.
 * `createEffect` first looks in `storeEffects` for a retired effect of the same clip type and
 * makes a new one only if there is none. The list and the caller share the effect returned, so
 * callers adjust its alpha, movement or rotation right after creating it.
 */
#include "drawing/effects.h"

#include "state/sound.h"

namespace vw {
namespace {

EffectPtr takePooledEffect(Game& game, ClipName type) {
    EffectPtr effect =
        takeFirst(game.storeEffects, [&](const VisualEffect& pooled) { return pooled.clip->is(type); });
    // The caller then makes a new effect.
    if (!effect) return nullptr;

    Clip& clip = *effect->clip;
    clip.visible = true;
    clip.alpha = 1;
    clip.rotation = 0;
    clip.gotoAndPlay(1);
    clip.restartMotion();
    // Without this the old count would go on, and the new curve's hold would never be read.
    effect->lifeTime.reset();
    effect->movingSpeed.reset();
    effect->rotating.reset();
    effect->move = {};
    return effect;
}

} // namespace

EffectPtr createEffect(Game& game, Clip& parent, Point at, double scale, ClipName type, EffectCurve curve) {
    constexpr ClipName portal = "effect_08";
    if (type == portal && at.y > 0) queueSound(game, game.random.pick(SoundFamily{"alienWarp", 1, 3}), 0.25);

    const EffectPtr effect = takePooledEffect(game, type);
    if (!effect) return makeEffect(game, addClip(game, parent, type, at, scale), curve);

    effect->clip->moveTo(at);
    effect->clip->setScale(scale);
    effect->arr = curve;
    // A retired clip was only hidden, so it may still sit in the layer of its last use.
    parent.addChild(effect->clip);
    return game.effectArr.emplace_back(effect);
}

EffectPtr createEmptyEffect(Game& game, Clip& parent, Point at, double scale, EffectCurve curve) {
    return makeEffect(game, addContainer(game, parent, at, scale), curve);
}

// Without a curve the effect does not fade out; it ends by its clip's "remove" label or by leaving
// the display.
EffectPtr makeEffect(Game& game, ClipPtr clip, std::optional<EffectCurve> curve) {
    return game.effectArr.emplace_back(
        std::make_shared<VisualEffect>(VisualEffect{.clip = std::move(clip), .arr = curve}));
}

void relistEffect(Game& game, const EffectPtr& effect) {
    // Listed twice, an effect would be stepped twice a frame.
    if (!contains(game.effectArr, effect)) game.effectArr.push_back(effect);
}

EffectPtr createCover(Game& game, Clip& parent, double alpha, double fade, int hold) {
    EffectPtr cover = createEffect(game, parent, {}, 1, "blackBG", {0, fade, hold});
    cover->clip->gotoAndStop(1);
    // Has to follow `createEffect`, which returns a reused clip at alpha 1. From 1, with a fade of
    // 0.25 and a hold of 30, the cover lasts 34 frames.
    cover->clip->alpha = alpha;
    return cover;
}

void showRandomFrame(Game& game, Clip& clip) {
    clip.gotoAndStop(game.random.from(1, clip.totalFrames()));
}

void showEarlyFrame(Game& game, Clip& clip) {
    // The draw ends one short of the total, so the last frame is never chosen.
    clip.gotoAndStop(game.random.below(clip.totalFrames()));
}

void turnAtRandom(Game& game, Clip& clip) {
    clip.rotation = game.random.upTo(360);
}

Point randomScreenPoint(Game& game) {
    return {game.random.upTo(screenWidth), game.random.upTo(screenHeight)};
}

Point randomOffset(Game& game, double reach) {
    return {game.random.spread(reach), game.random.spread(reach)};
}

void createWarpRings(Game& game, Point at) {
    createEffect(game, game.shipLayer, at, 1, "wave_05", {0.6, 0.1, 0});
    // Half the size, growth and fade of the first ring: it lasts twice as long, about 20 frames to
    // 10, and both end at nearly the same size.
    createEffect(game, game.shipLayer, at, 0.5, "wave_05", {0.3, 0.05, 0});
}

void createWarpArrival(Game& game) {
    constexpr Point at{screenCentre.x, screenHeight};
    // Negative `y` is upwards. The twist climbs 15 a frame for about 20 frames, the fog 5 a frame
    // for about 67, so both rise some 300 before they are gone.
    createEffect(game, game.shipLayer, at, 0.4, "warp_twist", {0.3, 0.05, 0})->move.y = -15;
    const EffectPtr fog = createEffect(game, game.shipLayer, at, 0.2, "warp_fog", {0.05, 0.015, 0});
    fog->move.y = -5;
    fog->rotating = 3;
    createWarpRings(game, at);
    game.audio.play("warpEnd", 0.5);
}

void createButtonBurst(Game& game, Point at, double scale, double fade) {
    // The growth is fixed, so `fade` also limits the final size: 0.05 allows about 20 frames and
    // adds 4 to the scale.
    const EffectPtr rays = createEffect(game, game.missileLayer, at, scale, "stage_flashBG", {0.2, fade, 0});
    rays->rotating = game.random.spread(20);
}

} // namespace vw
