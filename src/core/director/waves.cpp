/*
 * Builds waves of squads and the hazards that interrupt them. Both starters pick enemy tiers, fill
 * run.squads with scripts and hand over to openWave: one takes a whole group from the waiting
 * line, the other draws many single squads at spread-out times. While a wave runs,
 * stepHazardTicker drops hazards into it, and pollAlienCount ends one from startSquadLineWave
 * early once no aliens are left.
 */
#include "core/director/waves.h"

#include "combat/hazards.h"
#include "core/director/squads.h"
#include "core/director/stage_setup.h"
#include "state/flow.h"

namespace vw {
namespace {

struct FrameRange {
    int soonest = 0;
    int latest = 0;
};

// Indexed by act. A range of 0 to 0 leaves the count unset, so the first act gets no hazards.
constexpr ByAct<FrameRange> firstHazard{{{{0, 0}, {300, 749}, {250, 499}, {200, 349}}}};
constexpr ByAct<FrameRange> laterHazards{{{{0, 0}, {300, 899}, {150, 599}, {150, 449}}}};

int framesToHazard(Game& game, const ByAct<FrameRange>& ranges) {
    const FrameRange range = ranges[game.run.gameDif];
    return game.random.from(range.soonest, range.latest);
}

TierMap pickTierMap(Random& random, int stage) {
    // The limit is negative up to stage 6, 5 at stage 7 and past 100 from stage 14 on, where this
    // pair is certain.
    if (random.upTo(100) < 15 * stage - 100) return {EnemyId::elite, EnemyId::incinerator};
    // A second roll, with a limit of 8 at stage 2 and 106 at stage 9, from where on the last pair
    // no longer comes.
    if (random.upTo(100) < 14 * stage - 20) return {EnemyId::trooper, EnemyId::warrior};
    return {EnemyId::fighter, EnemyId::trooper};
}

/// A squad that is listed twice comes twice as often.
std::vector<SquadId> squadPool(int stage) {
    using enum SquadId;
    std::vector pool{risingFile, sinkingFile, strayFile, braid};
    const auto add = [&pool](std::initializer_list<SquadId> squads) { pool.insert(pool.end(), squads); };
    if (stage < 10) add({block});
    if (stage > 4) add({swoop, wedge, wedge, weave, weave, ambush, ambush, hop, surround, blockade});
    if (stage > 7)
        add({penetratorFile, penetratorPincer, crossing, crossing, doubleCrossing, doubleCrossing});
    if (stage > 12)
        add({penetratorGate, heavyHop, heavyWedge, climbingPairs, climbingPairs, shadowflameFile});
    return pool;
}

/// No squad comes again until the pool has been used up.
SquadId drawSquad(Game& game, std::vector<SquadId>& pool) {
    // At stage 5 the pool holds 15 entries and the wave 19 squads, so it is filled twice and 4
    // entries of the second shuffle are used.
    if (pool.empty()) {
        pool = squadPool(game.run.eventCount);
        game.random.shuffle(pool);
    }
    const SquadId drawn = pool.back();
    pool.pop_back();
    return drawn;
}

/// Squads come in bursts: two or three early, then one late.
/// `progress` is the squad's place in the wave, 0 to 1.
int startDelay(Game& game, double progress) {
    RunState& run = game.run;
    // At stage 5 the spread is 2100: halfway through the wave an early squad gets 1075 and a late
    // one 1155.
    const int spread = 1600 + 100 * run.eventCount;
    if (run.squadsBurst > 0) {
        --run.squadsBurst;
        return whole(30 + (spread - 10) * progress);
    }
    run.squadsBurst = game.random.from(2, 3);
    return whole(150 + (spread - 90) * progress);
}

SquadGroupId takeSquadGroup(Game& game) {
    std::vector<SquadGroupId>& line = game.run.squadTotal;
    const SquadGroupId group = line.front();
    line.erase(line.begin());
    // Refilled as soon as it is empty, because front() above needs a group to take.
    if (line.empty()) line = freshSquadLine(game.random);
    return group;
}

int countUnits(const SquadScript& script) {
    return static_cast<int>(std::ranges::count_if(
        script.tokens, [](const SquadToken& token) { return std::holds_alternative<SquadUnit>(token); }));
}

void openWave(Game& game, int firstSingleSpawn) {
    RunState& run = game.run;
    run.timelineCount2 = framesToHazard(game, firstHazard);
    run.eventUnique = false;
    // 1000 frames at stage 1, and the cap of 3600 from stage 14 on.
    const int length = game.switches.eventTest ? framesPerSecond : std::min(800 + 200 * run.eventCount, 3600);
    changeEvent(game, {.timeline = Timeline::squadWave, .delay = firstSingleSpawn, .length = length});
}

bool comesNext(const RunState& run, Timeline hazard) {
    const auto next = static_cast<std::size_t>(run.eventlineCurrent + 1);
    // The last entry has no next one, so the size is tested before anything is read.
    return next < run.eventline.size() && run.eventline[next] == hazard;
}

} // namespace

void startSquadLineWave(Game& game) {
    RunState& run = game.run;
    // What ends now must not count toward the new wave's kills.
    sendEnemiesAway(game);

    const TierMap tiers = pickTierMap(game.random, run.eventCount);
    for (const SquadId squad : generateSquadDetails(takeSquadGroup(game)).squads) {
        run.squads.push_back(writeScript(game.random, squad, tiers));
        run.alienCount += countUnits(run.squads.back());
    }
    run.squads.front().globalWait = 60;
    run.alienCountCheck = 300;
    // Lasts for this stage only: endStage restores the pauses.
    for (int& leastPause : run.shootTimer) leastPause /= 2;

    openWave(game, 0);
    game.audio.play("Event_Creepy");
}

void startRandomSquadWave(Game& game) {
    RunState& run = game.run;
    const TierMap tiers = pickTierMap(game.random, run.eventCount);
    const int squadCount = 16 + whole(0.6 * run.eventCount);
    std::vector<SquadId> pool;
    for (int index = 0; index < squadCount; ++index) {
        run.squads.push_back(writeScript(game.random, drawSquad(game, pool), tiers));
        run.squads.back().globalWait = startDelay(game, static_cast<double>(index) / squadCount);
    }
    openWave(game, 150);
}

void stepHazardTicker(Game& game) {
    RunState& run = game.run;
    // The timeline is tested first, so the count stands still outside a squad wave.
    if (run.timeline != Timeline::squadWave || !runsOutIfSet(run.timelineCount2)) return;

    run.timelineCount2 = framesToHazard(game, laterHazards);
    // The shield triples the later waits, 150 to 450, but not the first one from openWave.
    if (game.ship->gear.has(GearId::prismaticShield)) run.timelineCount2 *= 3;

    if (comesNext(run, Timeline::meteorStorm)) return createMeteor(game);
    if (comesNext(run, Timeline::spiritRaid)) return createSpirit(game);
    createStrayShot(game);
}

void pollAlienCount(RunState& run) {
    if (!runsOutIfSet(run.alienCountCheck)) return;
    if (run.alienCount == 0) {
        run.eventlineNext = 1;
    } else {
        run.alienCountCheck = 60;
    }
}

} // namespace vw
