/*
 * Feeds lone aliens into the field, with kinds and gaps that depend on the stage number. When the
 * timer runs out, stepSingleSpawns sets the next wait and asks pickEntrance for an entrance. That
 * is either a plain EnemyId, which flyIn handles, or one of the send functions, which set up more.
 * The timeline is not checked here, so the caller must do so.
 */
#include "core/director/single_spawns.h"

#include "combat/enemies/spawn.h"
#include "core/director/stage_setup.h"

namespace vw {
namespace {

EnemyPtr flyIn(Game& game, EnemyId id) {
    EnemyPtr enemy = createEnemy(game, id, Side::random);
    enemy->move.x *= 1.25;
    return enemy;
}

/// Anywhere within `reach` of the middle, in the upper half of the field.
Point upperField(Random& random, double reach) {
    return {screenCentre.x + random.between(-reach, reach), random.between(80, 180)};
}

void sendQueen(Game& game) {
    const EnemyPtr queen = flyIn(game, EnemyId::queen);
    // Her strength grows with the stage: 1000 hit points at stage 5.
    setHitPoints(*queen, 200 * game.run.eventCount);
    queen->erupts = true;
}

void sendBigShip(Game& game) {
    // Keeps pickEntrance from offering another big ship for as long as the flag stays set.
    game.run.eventUnique = true;
    warpIn(game, game.run.eventCount >= 13 ? EnemyId::behemoth : EnemyId::commandShip,
           upperField(game.random, 30));
}

void sendGhost(Game& game) {
    const EnemyPtr ghost = warpIn(game, EnemyId::ghost, upperField(game.random, 60));
    const double inward = ghost->clip->x > screenCentre.x ? -1 : 1;
    ghost->move.x = inward * game.random.between(1, 2.5);
    // Acts against the motion, so the ghost slows as it drifts towards the middle. One that
    // appears right of centre moves left and is slowed to the right.
    setAcceleration(*ghost, {-0.02 * inward, 0});
    ghost->stops = true;
}

void sendShadowflames(Game& game) {
    for (const double outward : {-1, 1}) {
        const EnemyPtr flame = warpIn(game, EnemyId::shadowflame, screenCentre + Point{20 * outward, 0});
        flame->move = {2 * outward, 1};
        // Both parts are a hundredth of the speed and opposed to it, so the flame slows along a
        // straight line.
        setAcceleration(*flame, {-0.02 * outward, -0.01});
        flame->reloaded = 45;
    }
}

/// An alien that simply flies in from a side, or a function that does more.
using Entrance = std::variant<EnemyId, void (*)(Game&)>;

struct Candidate {
    Entrance entrance;
    bool possible = true;
    double percent = 100; ///< Rolled only if those before it failed.
};

// The order of the list matters, as the first success wins and each percentage applies only to
// what the earlier rolls left over. At stage 2 the open rolls are queen 3%, warrior 14% and
// trooper 30%, so a fighter comes in 0.97 * 0.86 * 0.70, about 58%, of cases. From stage 7 the
// trooper's 15 * stage exceeds 100, and the fighter no longer comes.
Entrance pickEntrance(Game& game) {
    const RunState& run = game.run;
    const double stage = run.eventCount;
    const auto candidates = std::to_array<Candidate>({
        {sendQueen, true, 3},
        {sendBigShip, stage > 4 && !run.eventUnique, stage + 3},
        {EnemyId::alphaShip, stage > 8, 2 * stage + 3},
        {EnemyId::archer, stage > 12, 4 * stage - 30},
        {sendGhost, stage > 8, 2 * stage + 3},
        {EnemyId::incinerator, stage > 8, 2 * stage + 3},
        {EnemyId::elite, stage > 6, 8 * stage - 54},
        {sendShadowflames, stage > 5 && stage < 12 && run.gameDif != Act::starterAct, 1.5 * stage},
        {EnemyId::decimator, stage > 4, stage + 3},
        {EnemyId::warrior, stage > 1, 2 * stage + 10},
        {EnemyId::trooper, true, 15 * stage},
    });
    for (const Candidate& candidate : candidates) {
        if (candidate.possible && game.random.upTo(100) < candidate.percent) return candidate.entrance;
    }
    return EnemyId::fighter;
}

} // namespace

void stepSingleSpawns(Game& game) {
    RunState& run = game.run;
    if (!runsOut(run.timelineCount)) return;
    // Waits grow with the stage: 45 to 104 frames at stage 2, and always the cap of 240 from stage
    // 15 on.
    run.timelineCount = std::min(game.random.from(15, 74) + 15 * run.eventCount, 240);
    std::visit(Overloaded{[&](EnemyId id) { flyIn(game, id); }, [&](void (*send)(Game&)) { send(game); }},
               pickEntrance(game));
}

} // namespace vw
