#pragma once

#include "state/game.h"

namespace vw {

/// Where the ship waits while the player shops.
inline constexpr Point shopBerth{160, 410};

/// Draws the trader's offers and fades the shop in.
void openShop(Game& game);

/// Shows the inspect page on the item of a window, in place of the shop.
void inspectItem(Game& game, const ClipPtr& window, const but::GearWindow& item);
void returnToShop(Game& game);
void buyInspectedItem(Game& game);

/// Done!: repairs the ship, fades the shop out and lets the visit go on.
void leaveShop(Game& game, TapButton& done);

/// Takes all of the trader's shop off the display.
void removeShop(Game& game);

} // namespace vw
