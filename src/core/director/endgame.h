#pragma once

#include "state/game.h"

namespace vw {

/// The end of the final act: the cosmic whirlpool collapses, and the ship flees.
void startEndgame(Game& game);
void stepEndgame(Game& game);

} // namespace vw
