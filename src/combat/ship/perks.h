#pragma once

#include "state/game.h"

// What single tech and gear items do beyond their stats.

namespace vw {

/// What they do every 15 seconds.
void applyTimedPerks(Game& game, PlayerShip& ship);
/// What they do to a shot that one of the cannons has just fired.
void applyShotPerks(Game& game, PlayerShip& ship, Missile& shot);
/// What they do when a missile hits the ship.
void applyHitPerks(Game& game, PlayerShip& ship, const Missile& missile);

/// Makes the cannons faster, and the ship red, for more frames.
void addBoost(PlayerShip& ship, int frames);
void stepBoost(Game& game, PlayerShip& ship);

} // namespace vw
