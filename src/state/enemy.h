#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "catalogues/enemies.h"
#include "state/boss.h"
#include "state/unit.h"

namespace vw {

/// A squad unit on its way in from the depth. Until it has arrived it cannot fire, ram or be hit.
struct Arrival {
    double initialSize = 1;         ///< Its full scale.
    std::optional<int> rescaleWait; ///< Frames before it grows. Without it, it stays in the background.
    int accelerate = 0;             ///< Frames for which it has grown.
};

/// A beam that fires on every frame for a while.
struct Burst {
    int repeate = 0; ///< Shots left.
    int repeateMax = 0;
};

struct AbilityTimer {
    AbilityUse use;
    int counter = 0; ///< Checks until it is due.
};

/// An alien, a boss, the trader's ship, or a mirror or shield. Aliens are pooled, and one that is used again
/// keeps whatever `createEnemy` does not set.
struct EnemyUnit : Unit, std::enable_shared_from_this<EnemyUnit> {
    explicit EnemyUnit(const EnemyEntry& catalogueEntry) : entry(catalogueEntry) {}

    EnemyId ID() const { return entry.id; }
    bool isLarge() const { return entry.level >= 2; }

    const EnemyEntry& entry;
    bool inPlay = false; ///< Is in `enemyArr`.

    Point move;                        ///< Pixels per frame.
    std::shared_ptr<Point> changeMove; ///< Added to `move` each frame. A shield shares that of its ward.
    bool stops = false;                ///< `changeMove` brakes it to a halt instead of turning it round.
    std::optional<Point> baseMove;     ///< Its speed when the braking began.
    bool squadUnit = false;            ///< Flies in formation, so it never drifts.
    std::optional<Arrival> arrival;

    int aniCount = 45; ///< Frames until its breath turns.
    int aniType = 1;   ///< 1 breathing in, -1 out.
    ClipPtr warmingMC; ///< The copy of its picture that glows as its reload runs out.
    int soundStandTimer = 0;

    int reloaded = 0;    ///< Frames until it may fire.
    double dmgBonus = 0; ///< Percent.
    std::optional<Burst> burst;
    std::vector<AbilityTimer> abiList;
    int abiRefresh = 0; ///< Frames to the next check of its abilities.

    std::optional<int> lifeTime;
    std::optional<int> ghostDur;            ///< Frames for which missiles still pass through it.
    std::weak_ptr<EnemyUnit> absorbLink;    ///< The shield that takes its damage.
    std::weak_ptr<EnemyUnit> absorbLinkTar; ///< On a shield: its ward.

    bool lastHit = false; ///< The ship has hit or rammed it, and is paid for its death.
    bool erupts = false;  ///< Always bursts into salvage sparks.
    bool tours = false;   ///< The tutorial's first target.
    bool tours2 = false;  ///< The tutorial's second target.

    std::optional<Boss> boss;
    ClipPtr hpGauge;                ///< A boss's gauge, which holds its `hpBar`.
    bool cancelNormalDeath = false; ///< A beaten boss, which withdraws instead of dying.
    std::optional<int> cutTrackIn;  ///< Frames from a boss's defeat to the end of its music.
};

using EnemyPtr = std::shared_ptr<EnemyUnit>;

/// Null for the ship.
inline EnemyUnit* asEnemy(Unit& unit) {
    return dynamic_cast<EnemyUnit*>(&unit);
}

inline const EnemyUnit* asEnemy(const Unit& unit) {
    return dynamic_cast<const EnemyUnit*>(&unit);
}

inline bool isArriving(const Unit& unit) {
    const EnemyUnit* enemy = asEnemy(unit);
    return enemy && enemy->arrival;
}

} // namespace vw
