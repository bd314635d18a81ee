#pragma once

#include "screens/widgets.h"
#include "state/game.h"

namespace vw {

/// The middle line of the band at the top of a window, where the Starium panel stands too.
inline constexpr double windowHeaderY = 23;
inline constexpr double infoButtonScale = 0.75;

/// Hides a panel of the HUD layer, ready to fade in and grow to `scale` as it does.
ClipPtr tuckAway(Game& game, ClipPtr panel, double scale);

/// A hidden, empty window.
MenuWindow createWindow(Game& game, ClipName picture);
/// "Done", and the info button that opens `help`.
void addWindowButtons(Game& game, const MenuWindow& window, Guide help);

} // namespace vw
