#pragma once

#include "state/game.h"

namespace vw {

/// Flies the ship to `target` in `frames` equal steps.
void glideTo(PlayerShip& ship, Point target, int frames);
/// The same in one second, ending exactly on the point.
void parkAt(PlayerShip& ship, Point target);

/// One frame of steering, gliding and banking.
void stepMotion(Game& game, PlayerShip& ship);

} // namespace vw
