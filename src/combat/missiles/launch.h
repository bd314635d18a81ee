#pragma once

#include "state/game.h"

namespace vw {

/// Whatever fires a shot. With only its first fields given it is a dummy: a point in space that fires for a
/// hazard, a boss or an ability.
struct Shooter {
    MissileId missile{};
    Point at;
    Point scale{1, 1};         ///< Sizes an unaimed shot, and sends it up, or down if `y` is negative.
    bool player = false;       ///< Otherwise the shot is an enemy's, and the act scales its damage.
    const Unit* tar = nullptr; ///< Aims the shot.

    const EnemyUnit* unit = nullptr; ///< The enemy that fires, if one does.
    bool cannon = false;             ///< One of the ship's cannons fires.
};

MissilePtr missileShoot(Game& game, const Shooter& shooter);

/// Sends a shot that flies up down instead, and flips its picture to match.
void turnDown(Missile& shot);

/// What the ship's damage stat makes of a shot's damage.
double damageFactor(const PlayerShip& ship);

} // namespace vw
