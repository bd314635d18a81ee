// Galacticons pass by in peace. Shooting one down turns the stage into their rage.

#include "combat/enemies/spawn.h"
#include "core/director/hazard_stages.h"
#include "core/director/stage_setup.h"
#include "drawing/speech.h"
#include "state/sound.h"

namespace vw {

void startGalaFlock(Game& game) {
    changeEvent(game, {.timeline = Timeline::galaFlock,
                       .delay = 150,
                       .length = 600,
                       .sky = ColorPlan{{25, 0, 25}, {5, 15}}});
    // Seven times in ten the mission is to enrage them. Otherwise one draw of two or three
    // feathers serves both the record and its note, so the two agree.
    if (game.random.chance(0.7)) {
        startMission(game, {MissionKind::enrageGalacticons}, "Enrage the Galacticons!");
    } else {
        const int feathers = game.random.from(2, 3);
        startMission(game, {MissionKind::gatherFeathers, feathers},
                     "Gather " + std::to_string(feathers) + " feathers!");
    }
    say(game, CrewTalkId::gala);
}

void stepGalaFlock(Game& game) {
    if (!spawnIsDue(game, 15, 44)) return;
    createGalacticon(game);
    playBirdCry(game, /*burning=*/false);
}

void stepGalaRage(Game& game) {
    // Gaps of 5 to 19 frames average 12, against about 30 in the peaceful flock.
    if (!spawnIsDue(game, 5, 19)) return;
    Random& random = game.random;
    const EnemyPtr bird = createRagingGalacticon(game, Side::random);
    // The factor is positive, so it varies the speed and keeps the direction.
    bird->move.x *= random.between(0.5, 1.8);

    Clip& clip = *bird->clip;
    clip.setScale(clip.scaleX * random.between(0.7, 1.2));
    // The sign of x tells the side that was drawn. The move follows the rescale, so that the bird
    // starts one width of its new size beyond that edge.
    clip.moveTo({clip.x > 0 ? screenWidth + clip.width() : -clip.width(), clip.y - random.upTo(120)});
    playBirdCry(game, /*burning=*/true);
}

} // namespace vw
