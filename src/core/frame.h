#pragma once

#include "state/game.h"

namespace vw {

/// The passes of one frame. Each sees what those before it have changed.
void stageHandler(Game& game);

} // namespace vw
