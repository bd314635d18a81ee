#pragma once

#include "screens/taps.h"

namespace vw {

/// Builds the four acts' cards, hidden.
void createActPanel(Game& game);
void openActPanel(Game& game);

/// Leaves the act panel for the fly-by that leads into the battle. `card` is the one that was tapped.
void startAct(Game& game, Act act, const Clip& card, Pointer pointer);

} // namespace vw
