#pragma once

#include "state/game.h"

namespace vw {

/// Moves every entry of the animation list by its rule.
void stepAnimations(Game& game);

} // namespace vw
