#pragma once

#include "state/game.h"

namespace vw {

/// Ends the running stage and starts the next one, or the talk or the warp that comes before it.
void nextStage(Game& game);

} // namespace vw
