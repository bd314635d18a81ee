#pragma once

#include "state/game.h"

namespace vw {

// One running frame of each boss. They only set speeds; the enemy pass moves the unit.
void stepBoss(Game& game, EnemyUnit& unit, Titan& titan);
void stepBoss(Game& game, EnemyUnit& unit, Stormer& stormer);
void stepBoss(Game& game, EnemyUnit& unit, Ancient& ancient);

/// Slows a unit that came from the left, and stops it in the middle.
void glideToMiddle(EnemyUnit& unit);
/// Slows a unit that came from above, and stops it at its station.
void descend(EnemyUnit& unit, double drag);

/// Roars again after `soonest` to `latest` frames.
void roar(Game& game, const EnemyUnit& unit, BossFight& fight, int soonest, int latest);

/// At the boss's first attack, starts its music and frees the ship's cannons. True that once.
bool openFight(Game& game, BossFight& fight, double musicVolume);

/// Drops a bonus into the band below the boss.
BonusPtr dropSupplies(Game& game, BonusId id);

struct Summons {
    EnemyId id{};
    int reloaded = 0;               ///< Frames to its first shot.
    double framesAcross = 0;        ///< To the middle of the screen, at its first speed.
    std::optional<double> framesUp; ///< Without it, it keeps its height.
};

/// Calls a raider into the lower half of the screen. The caller adds its portal.
EnemyPtr summon(Game& game, const Summons& summons);
inline constexpr EffectCurve summonsPortal{0.05, 0.25, 0};

} // namespace vw
