#pragma once

#include "state/game.h"

namespace vw {

void buildMenu(Game& game);

/// Draws all that shows the Starium, the tech or the crew afresh, so that no price is ever out of date.
void refreshMenu(Game& game);

/// The BACK key on the menu.
void stepBackInMenu(Game& game);

} // namespace vw
