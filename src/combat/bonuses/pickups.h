#pragma once

#include "state/game.h"

namespace vw {

/// Gives the ship what the bonus holds.
void applyBonus(Game& game, const BonusPickup& bonus);

} // namespace vw
