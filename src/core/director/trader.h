#pragma once

#include "state/game.h"

namespace vw {

/// One frame of the trader's visit.
void stepTrader(Game& game);

} // namespace vw
