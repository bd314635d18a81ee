#pragma once

#include "state/game.h"

namespace vw {

/// Builds the page, hidden and blank. The caller makes its backing a button, after all that lies over it.
InspectPage createInspectPage(Game& game);

/// Describes the page's item, and says whether it can be bought.
void updateInspectPage(Game& game, InspectPage& page);

} // namespace vw
