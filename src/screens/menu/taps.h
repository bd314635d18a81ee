#pragma once

#include "screens/taps.h"

namespace vw {

/// Whether the menu is in a state in which this kind of button acts.
bool actsOnMenu(const Game& game, const TapButton& button);

/// What a tap on one of the menu's buttons does.
Scan tapMenuButton(Game& game, TapButton& button, Tap tap);

} // namespace vw
