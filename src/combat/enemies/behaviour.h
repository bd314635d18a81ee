#pragma once

#include "state/game.h"

namespace vw {

/// The enemy pass: every unit moves, fires, casts and rams for one frame.
void stepEnemies(Game& game);

} // namespace vw
