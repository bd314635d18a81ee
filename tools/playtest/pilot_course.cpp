#include "playtest/pilot_course.h"

#include "state/flow.h"

namespace vw {
namespace {

constexpr double cruisingHeight = 410;
constexpr double shotSpeed = 10; ///< Pixels per frame, roughly, of the ship's cannons.
constexpr int lookAheadFrames = 30;

/// A box in straight flight that the middle of the ship should keep out of.
struct Threat {
    Point at;
    Point move;
    Point reach;     ///< Half its size.
    double harm = 0; ///< In hit points.
};

Point halfSize(const Clip& clip) {
    const Rect box = clip.bounds();
    return Point{box.width, box.height} * 0.5;
}

Threat column(double x, double reach, double harm) {
    return {.at = {x, screenCentre.y}, .reach = {reach, screenHeight}, .harm = harm};
}

bool isAboutToBeam(const EnemyUnit& enemy) {
    if (!enemy.entry.weapon || !generateMissileDetails(enemy.entry.weapon->missile).streight) return false;
    return enemy.burst || enemy.reloaded < lookAheadFrames;
}

std::vector<Threat> findThreats(const Game& game) {
    const Point hull = halfSize(*game.ship->clip) + Point{4, 4};
    std::vector<Threat> threats;
    for (const MissilePtr& shot : game.missileArr) {
        if (!shot->side && shot->dmg > 0)
            threats.push_back({shot->clip->position(), shot->move, hull, shot->dmg});
    }
    for (const EnemyPtr& enemy : game.enemyArr) {
        if (enemy->player || enemy->arrival) continue;
        const Clip& clip = *enemy->clip;
        // It is the ship's nose that rams.
        threats.push_back({clip.position() + Point{0, 20}, enemy->move, halfSize(clip) + Point{10, 10}, 60});
        if (isAboutToBeam(*enemy)) threats.push_back(column(clip.x, hull.x + 10, 40));
        if (enemy->reflects) threats.push_back(column(clip.x, halfSize(clip).x + hull.x, 10));
    }
    for (const ClipPtr& clip : game.overlayLayer.children()) {
        if (clip->is("miniWarning")) threats.push_back(column(clip->x, hull.x, 20));
    }
    return threats;
}

/// Where a ship that is steered to `present` and then to `next` will be, every other frame.
using Path = std::array<Point, lookAheadFrames / 2>;

Path pathTo(const PlayerShip& ship, Point present, Point next) {
    const double stride = 2 * (1 + 4 * ship.moveSpeed);
    Path path;
    Point at = ship.clip->position();
    for (std::size_t step = 0; step < path.size(); ++step) {
        const Point goal = 2 * step < reactionFrames ? present : next;
        at += {std::clamp(goal.x - at.x, -stride, stride), (goal.y - at.y) * ship.moveSpeed / 8};
        path[step] = at;
    }
    return path;
}

/// A blow that is further off weighs less, since there is still time to think again.
double expectedHarm(const Threat& threat, const Path& path) {
    double harm = 0;
    double frames = 0;
    for (const Point ship : path) {
        frames += 2;
        const Point gap = threat.at + threat.move * frames - ship;
        if (std::abs(gap.x) > threat.reach.x || std::abs(gap.y) > threat.reach.y) continue;
        const double blow = threat.harm * (1 - 0.6 * frames / lookAheadFrames);
        // What moves strikes once. What stands still harms for as long as the ship stays in it.
        if (threat.move != Point{}) return blow;
        harm += blow / 4;
    }
    return harm;
}

/// A bonus without a ring, which only the ship can collect.
std::optional<Point> findPickUp(const Game& game) {
    for (const BonusPtr& bonus : game.bonusArr) {
        const Point soon = bonus->clip->position() + bonus->move * 8;
        if (!bonus->untouched && !bonus->hits && screenRect.contains(soon) && soon.y > screenCentre.y)
            return soon;
    }
    return std::nullopt;
}

/// Under the target that is quickest to line up with, leading it by the flight of a shot.
std::optional<Point> findFiringSpot(const Game& game) {
    const Point ship = game.ship->clip->position();
    std::optional<Point> best;
    double leastEffort = 0;
    for (const EnemyUnit* enemy : targetsOf(game)) {
        const Point at = enemy->clip->position();
        const double x = at.x + enemy->move.x * (cruisingHeight - at.y) / shotSpeed;
        const double effort = std::abs(x - ship.x) - (enemy->boss ? 60 : 0);
        if (x < 0 || x > screenWidth || (best && effort >= leastEffort)) continue;
        best = Point{x, cruisingHeight};
        leastEffort = effort;
    }
    return best;
}

Point findGoal(const Game& game) {
    if (const std::optional<Point> pickUp = findPickUp(game)) return *pickUp;
    return findFiringSpot(game).value_or(Point{screenCentre.x, cruisingHeight});
}

std::vector<Point> candidateSpots(Point goal, Point present) {
    std::vector spots{goal, present};
    for (double x = 20; x < screenWidth; x += 20) {
        for (const double y : {250.0, 310.0, 360.0, cruisingHeight, 455.0}) spots.push_back({x, y});
    }
    for (Point& spot : spots)
        spot = {std::clamp(spot.x, 5.0, screenWidth - 5), std::clamp(spot.y, 100.0, 455.0)};
    return spots;
}

} // namespace

Point chooseCourse(const Game& game, Point present) {
    const PlayerShip& ship = *game.ship;
    const std::vector<Threat> threats = findThreats(game);
    const Point goal = findGoal(game);

    const auto cost = [&](Point spot) {
        const Path path = pathTo(ship, present, spot);
        double total = 0.08 * std::abs(spot.x - goal.x) + 0.04 * std::abs(spot.y - goal.y);
        for (const Threat& threat : threats) total += expectedHarm(threat, path);
        return total;
    };
    return std::ranges::min(candidateSpots(goal, present), {}, cost);
}

std::vector<const EnemyUnit*> targetsOf(const Game& game) {
    std::vector<const EnemyUnit*> targets;
    if (!stageAllowsFire(game) || game.run.blockShoot) return targets;
    for (const EnemyPtr& enemy : game.enemyArr) {
        const Point at = enemy->clip->position();
        if (enemy->immune || enemy->entry.effUnit || enemy->arrival || enemy->ghostDur) continue;
        if (screenRect.contains(at) && at.y < cruisingHeight - 30) targets.push_back(enemy.get());
    }
    return targets;
}

} // namespace vw
