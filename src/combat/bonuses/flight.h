#pragma once

#include "state/game.h"

namespace vw {

/// The bonus pass: moves every bonus, and lets it break, expire, leave or be collected.
void stepBonuses(Game& game);

/// One tap on a carrier. The bonus pass breaks it when it has had enough.
void hitCarrier(Game& game, BonusPickup& carrier);

/// Sends every touchable bonus under the point to the ship, where the bonus pass collects it.
void tapBonuses(Game& game, Point at);

} // namespace vw
