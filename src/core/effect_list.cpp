/*
 * Steps the effects in `game.effectArr` once a frame: first the fade and growth of the curve, then
 * movement, then the label of the clip's current frame. An effect leaves the list when its clip is
 * off display, its curve ends or its label is "remove"; in battle the last kind goes to
 * `storeEffects` for reuse. `gamePause` is true while play runs.
 */
#include "core/effect_list.h"

#include "drawing/effects.h"
#include "screens/screens.h"

namespace vw {
namespace {

void growAwayFromZero(double& scale, double step) {
    scale += scale > 0 ? step : -step;
}

/// True once the effect has faded out, or in.
bool followCurve(const Game& game, VisualEffect& effect, const EffectCurve& curve) {
    Clip& clip = *effect.clip;
    int& hold = effect.lifeTime ? *effect.lifeTime : effect.lifeTime.emplace(curve.hold);
    // Tested before the count, so a hold of 2 gives two frames without fading and the fade starts
    // on the third.
    if (hold == 0) clip.alpha -= curve.fade;
    countDown(hold);

    // The pieces of the results wait for their turn at the size that they were given.
    if (game.gameStage != GameStage::results || hold == 0) {
        growAwayFromZero(clip.scaleX, curve.grow);
        growAwayFromZero(clip.scaleY, curve.grow);
    }
    // A negative fade raises alpha, so such a curve ends above 1, unless `wtf` keeps it going.
    return clip.alpha <= 0 || (clip.alpha > 1 && curve.fade < 0 && !effect.wtf);
}

void drift(Game& game, VisualEffect& effect) {
    if (const auto kick = std::exchange(effect.movingSpeed, std::nullopt))
        effect.move = randomOffset(game, *kick);
    effect.clip->moveBy(effect.move);
    if (!effect.rotating) return;
    // `rotating` starts as a limit: the first step draws the lasting turn per frame from it.
    if (!std::exchange(effect.rotatingMatched, true)) effect.rotating = game.random.spread(*effect.rotating);
    effect.clip->rotation += *effect.rotating;
}

void emerge(VisualEffect& effect) {
    Clip& clip = *effect.clip;
    // A `grow` of 50 adds 5 to width and height each frame until the height reaches 50.
    if (effect.grow && clip.height() >= *effect.grow) effect.grow.reset();
    if (effect.grow) clip.setSize(clip.width() + *effect.grow / 10, clip.height() + *effect.grow / 10);
    if (clip.alpha >= 1) effect.fadeIn.reset();
    if (effect.fadeIn) clip.alpha += *effect.fadeIn;
}

/// For a clip that has played its own frames to the end.
void retire(Game& game, const EffectPtr& effect) {
    Clip& clip = *effect->clip;
    if (game.gameStage != GameStage::battle) return clip.remove();
    if (clip.children().size() > 1) clip.removeChildren();
    clip.visible = false;
    clip.gotoAndStop(1);
    game.storeEffects.push_back(effect);
}

Fate stepEffect(Game& game, const EffectPtr& effect) {
    Clip& clip = *effect->clip;
    if (!clip.onDisplay()) return Fate::leaves;
    if (!game.gamePause && !effect->presistPause) return Fate::stays;

    if (effect->arr && followCurve(game, *effect, *effect->arr)) {
        // A clip that has faded in stays on display, though its effect leaves the list.
        if (clip.alpha <= 0) clip.remove();
        if (effect->changeStage) changeStage(game, *effect->changeStage);
        return Fate::leaves;
    }
    drift(game, *effect);
    emerge(*effect);

    const std::string_view label = clip.currentLabel();
    if (label == "stop") clip.stop();
    if (label != "remove") return Fate::stays;
    retire(game, effect);
    return Fate::leaves;
}

} // namespace

void stepEffects(Game& game) {
    stepEach(game.effectArr, [&](const EffectPtr& effect) { return stepEffect(game, effect); });
}

} // namespace vw
