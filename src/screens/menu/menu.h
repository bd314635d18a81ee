#pragma once

#include "screens/taps.h"

namespace vw {

void buildMenu(Game& game);

/// Draws all that shows the Starium, the tech or the crew afresh, so that no price is ever out of date.
void refreshMenu(Game& game);

/// What a tap on one of the menu's buttons does.
Scan tapMenuButton(Game& game, TapButton& button, Tap tap);

/// The BACK key on the menu.
void stepBackInMenu(Game& game);

/// One frame of the sparks and glints on the menu's windows.
void stepMenuAmbience(Game& game);

} // namespace vw
