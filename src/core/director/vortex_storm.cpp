// The sky darkens, and then a vortex in the middle of the field throws rocks.

#include "combat/hazards.h"
#include "core/director/hazard_stages.h"
#include "core/director/stage_setup.h"
#include "drawing/backdrop.h"
#include "drawing/color.h"
#include "drawing/effects.h"
#include "drawing/speech.h"

namespace vw {
namespace {

/// The sky brightens again, to blue, and turns behind the vortex.
void stirSky(Game& game) {
    startColorPlan(game, {.colorTarget = {150, 150, 185}, .interval = {10, 30}, .returnTo = Tint{0, 0, 35}});
    const EffectPtr swirl =
        createEffect(game, game.backdropLayer, {160, 260}, 3, "event3_vortex", {0, 0.01, 800});
    swirl->clip->alpha = 0.75;
    swirl->rotating = 3;
    swirl->rotatingMatched = true;

    const Point at = randomScreenPoint(game);
    const double scale = game.random.between(1, 4);
    addLightning(game, at, scale, game.random.between(0.3, 1), 2);
}

} // namespace

void startVortexStorm(Game& game) {
    changeEvent(game, {.timeline = Timeline::vortexStorm,
                       .delay = 180,
                       .length = 900,
                       .sky = ColorPlan{shade(-150), {5, 25}}});
    say(game, CrewTalkId::vortex);
}

void stepVortexStorm(Game& game) {
    if (!runsOut(game.run.timelineCount)) return;
    stirSky(game);
    createVortex(game);
    askToAvoidDamage(game, game.random.from(2, 3), "");
    game.audio.play("vortexStand", 0.8);
    game.audio.play("thunder_3");
}

} // namespace vw
