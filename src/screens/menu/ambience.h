#pragma once

#include "state/game.h"

namespace vw {

/// One frame of the sparks and glints on the menu's windows.
void stepMenuAmbience(Game& game);

} // namespace vw
