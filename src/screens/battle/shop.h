#pragma once

#include "state/game.h"

namespace vw {

/// Takes all of the trader's shop off the display.
void removeShop(Game& game);

} // namespace vw
