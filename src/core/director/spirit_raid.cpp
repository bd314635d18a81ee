// Unseen spirits shoot at the ship from both sides.

#include "combat/hazards.h"
#include "core/director/hazard_stages.h"
#include "core/director/stage_setup.h"
#include "drawing/color.h"
#include "drawing/speech.h"

namespace vw {

void startSpiritRaid(Game& game) {
    // After the first 200 frames, stepSpiritRaid sends one spirit every 20 to 39.
    changeEvent(game, {.timeline = Timeline::spiritRaid,
                       .delay = 200,
                       .length = 1000,
                       .sky = ColorPlan{shade(40), {5, 25}}});
    // The number of hits allowed varies more here than in a meteor storm: two to five, not three
    // or four.
    askToAvoidDamage(game, game.random.from(2, 5), ".");
    say(game, CrewTalkId::spirits);
    game.audio.play("spiritsStand", 0.65);
}

void stepSpiritRaid(Game& game) {
    if (spawnIsDue(game, 20, 39)) createSpirit(game);
}

} // namespace vw
