// One bomb bounces round the field. The stage has no length: the bomb ends it by blowing up.

#include "combat/hazards.h"
#include "combat/rewards.h"
#include "core/director/hazard_stages.h"
#include "core/director/stage_setup.h"

namespace vw {

void startSeekingBomb(Game& game) {
    changeEvent(game, {.timeline = Timeline::seekingBomb, .delay = 200});
}

void stepSeekingBomb(Game& game) {
    if (!runsOut(game.run.timelineCount)) return;
    createBomb(game);
    announce(game, "Avoid the seeking bomb!");
}

} // namespace vw
