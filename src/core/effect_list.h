#pragma once

#include "state/game.h"

namespace vw {

/// Grows, fades, moves and ends the effects. While the game is paused, only those that persist.
void stepEffects(Game& game);

} // namespace vw
