#pragma once

#include "state/game.h"

namespace vw {

/// The middle line of the band at the top of a window, where the Starium panel stands too.
inline constexpr double windowHeaderY = 23;

/// Hides a panel of the HUD layer, ready to fade in and grow to `scale` as it does.
ClipPtr tuckAway(Game& game, ClipPtr panel, double scale);

/// A hidden window with its "Done" button and the info button that opens `help`.
MenuWindow createWindow(Game& game, ClipName picture, Guide help);

/// A small round button that opens a guide page.
void addGuideButton(Game& game, Clip& parent, ClipName picture, Point at, Guide guide);

/// Puts an empty container in `parent` in place of the one that `holder` has, and gives it.
Clip& renew(Game& game, Clip& parent, ClipPtr& holder);

/// A line such as "Next:       12", centred on `at`, with a Starium symbol in its gap.
void writePrice(Game& game, Clip& parent, std::string_view caption, int price, Point at, double size);

} // namespace vw
