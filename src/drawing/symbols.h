#pragma once

#include "state/game.h"

// The small pictures that stand beside a figure.

namespace vw {

/// The symbol of one of the five main stats, 80 pixels across at scale 1.
ClipPtr addStatIcon(Game& game, Clip& parent, Stat stat, Point at, double scale);

ClipPtr addSalvageSymbol(Game& game, Clip& parent, Point at, double scale);
ClipPtr addStariumSymbol(Game& game, Clip& parent, Point at, double scale);

} // namespace vw
