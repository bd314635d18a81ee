/*
 * Deals out the hazard stages from the run's line and holds what their scripts share.
 * startNextHazard picks a start function; the spawners of the stages then ask spawnIsDue in each
 * frame whether to act.
 */
#include "core/director/hazard_stages.h"

#include "combat/rewards.h"

namespace vw {

void startNextHazard(Game& game) {
    RunState& run = game.run;
    // The index moves before it is read: in a line of six, 5 becomes 6, so the line is shuffled
    // and begins again at 0. The last hazard of one round can therefore be the first of the next.
    if (++run.eventlineCurrent >= std::ssize(run.eventline)) {
        game.random.shuffle(run.eventline);
        run.eventlineCurrent = 0;
    }

    switch (run.eventline.at(static_cast<std::size_t>(run.eventlineCurrent))) {
    case Timeline::seekingBomb: return startSeekingBomb(game);
    case Timeline::vortexStorm: return startVortexStorm(game);
    case Timeline::galaFlock: return startGalaFlock(game);
    case Timeline::spiritRaid: return startSpiritRaid(game);
    case Timeline::cacheRush: return startCacheRush(game);
    default: return startMeteorStorm(game);
    }
}

void startMission(Game& game, MissionRecord mission, std::string_view note) {
    game.run.eventTracker = mission;
    announce(game, note);
}

void askToAvoidDamage(Game& game, int hits, std::string_view ending) {
    startMission(game, {MissionKind::avoidDamage, hits},
                 "Avoid Damage! Max " + std::to_string(hits) + " hits" + std::string{ending});
}

bool spawnIsDue(Game& game, int soonest, int latest) {
    if (!runsOut(game.run.timelineCount)) return false;
    game.run.timelineCount = game.random.from(soonest, latest);
    return true;
}

} // namespace vw
