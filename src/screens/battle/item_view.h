#pragma once

#include "state/game.h"

namespace vw {

/// The frames of the plate from which the shop is built.
enum class ShopPlate { owned = 1, notice = 3, action = 4, label = 5, offer = 6, name = 8 };

ClipPtr addShopPlate(Game& game, Clip& parent, ShopPlate plate, Point at, double scale = 1);

/// Where an item's parts go on its plate.
struct ItemLayout {
    Point icon;
    Rect name;
    double nameScale = 1;
    Point slotSymbol;
    std::uint32_t plainName = 0xffffff; ///< The colour of a normal item's name.
};

/// Shows an item's icon, its name in the colour of its grade, and the symbol of its slot.
void addItemView(Game& game, Clip& plate, GearId id, const ItemLayout& layout);

/// The salvage symbol, centred on `at`, with the price to its right.
ClipPtr addPriceTag(Game& game, Clip& parent, int price, Point at, double scale);

} // namespace vw
