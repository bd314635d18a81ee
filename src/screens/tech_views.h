#pragma once

#include <optional>

#include "state/game.h"

namespace vw {

/// A plate of 56 by 48 pixels, in the colour of a tech's grade, with the tech's picture on it.
struct TechIcon {
    ClipPtr plate;
    ClipPtr model; ///< Null on an empty plate.
};

TechIcon createTechIcon(Game& game, Clip& parent, std::optional<TechId> id, Point at, double scale);

/// The numeral of a tier, 0 to 3.
ClipPtr addTierIcon(Game& game, Clip& parent, int tier, Point at, double scale);

/// The tech deployed in a tier, with the tier's numeral in its corner. An empty tier shows only that.
TechIcon createTechSlot(Game& game, Clip& parent, int tier, Point at, double scale);
/// The same, with the maker's short name above it: 16 pixels taller.
TechIcon createLabelledTechSlot(Game& game, Clip& parent, int tier, Point at, double scale);

/// The sheet that describes a tech, in the middle of the screen. The caller makes it a button.
ClipPtr createTechInfo(Game& game, Clip& parent, TechId id, int tier);

} // namespace vw
