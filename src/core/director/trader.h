#pragma once

#include "state/game.h"

namespace vw {

/// The visit of a trader whose wares are of tier 1, 2 or 3.
void startTraderVisit(Game& game, int tier);
void stepTrader(Game& game);

} // namespace vw
