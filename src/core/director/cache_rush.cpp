// Starium carriers come thick and fast: the spawner only hurries their clock in passers_by.cpp.

#include "combat/rewards.h"
#include "core/director/hazard_stages.h"
#include "core/director/stage_setup.h"
#include "drawing/speech.h"

namespace vw {

void startCacheRush(Game& game) {
    changeEvent(game, {.timeline = Timeline::cacheRush,
                       .delay = 200,
                       .length = 700,
                       .sky = ColorPlan{{30, 0, 30}, {5, 25}}});
    announce(game, "STARIUM CACHE RAGE!!!");
    say(game, CrewTalkId::cacherage);
}

void stepCacheRush(Game& game) {
    if (spawnIsDue(game, 10, 59)) game.run.nextMeteor = 1;
}

} // namespace vw
