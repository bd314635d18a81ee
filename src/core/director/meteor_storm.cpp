// Meteors cross the field from above and below, each after a warning.

#include "combat/bonuses/spawn.h"
#include "combat/hazards.h"
#include "core/director/hazard_stages.h"
#include "core/director/stage_setup.h"
#include "drawing/speech.h"

namespace vw {

void startMeteorStorm(Game& game) {
    changeEvent(game, {.timeline = Timeline::meteorStorm,
                       .delay = 150,
                       .length = 900,
                       .sky = ColorPlan{{25, 0, 0}, {10, 30}}});
    // Four storms in five ask for few hits. The rest ask for a planet, but only while there is one
    // left to catch.
    if (game.random.chance(0.8) || allPlanetsCaught(game.run)) {
        askToAvoidDamage(game, game.random.from(3, 4), ".");
    } else {
        startMission(game, {MissionKind::catchPlanet}, "Catch a Tiny Planet!");
        // Replaces the wait of the planet clock in stepPassersBy, so that a planet comes within
        // the stage's 900 frames.
        game.run.nextTiny = game.random.from(200, 599);
    }
    say(game, CrewTalkId::meteorites);
}

void stepMeteorStorm(Game& game) {
    if (spawnIsDue(game, 20, 34)) createMeteor(game);
}

} // namespace vw
