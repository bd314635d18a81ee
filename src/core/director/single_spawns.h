#pragma once

#include "state/game.h"

namespace vw {

/// One frame of the clock that sends lone aliens into a random-squad wave.
void stepSingleSpawns(Game& game);

} // namespace vw
