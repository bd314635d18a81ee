#pragma once

#include "state/game.h"

namespace vw {

/// One frame of the ship's life. It also runs while the game is paused; the steps that must not, say so.
void playerHandler(Game& game);

} // namespace vw
