#pragma once

#include "state/game.h"

namespace vw {

/// Adds stacks to the unit's charge. A new one's first bolt comes in `soonest` to `soonest` + 14 frames.
void addChainStacks(Game& game, Unit& unit, int stacks, int soonest);

/// One frame of the charge that the unit carries, if any.
void stepChain(Game& game, Unit& carrier);

} // namespace vw
