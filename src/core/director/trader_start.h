#pragma once

#include "state/game.h"

namespace vw {

/// Starts the visit of a trader whose wares are of tier 1, 2 or 3.
void startTraderVisit(Game& game, int tier);

} // namespace vw
