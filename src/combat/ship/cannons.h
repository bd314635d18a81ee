#pragma once

#include "state/game.h"

namespace vw {

/// Mounts the base cannons or the special set afresh, ready to fire.
void updateCannons(Game& game);

/// Switches between the two sets, as the HUD button and the E key do. A tutorial that waits for this goes on
/// after `tourDelay` frames.
void switchCannons(Game& game, int tourDelay);

/// One frame of charging, firing and reloading.
void stepCannons(Game& game);

} // namespace vw
