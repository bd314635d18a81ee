#pragma once

#include "state/game.h"

namespace vw {

/// One frame of the clocks that send tiny planets and Starium carriers across the screen.
void stepPassersBy(Game& game);

} // namespace vw
