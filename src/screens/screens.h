#pragma once

#include "state/game.h"

namespace vw {

/// Tears the screen down, but for the backdrop, and builds another.
void changeStage(Game& game, GameStage stage);

} // namespace vw
