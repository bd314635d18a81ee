#pragma once

#include "state/game.h"

namespace vw {

/// Adds stacks to the unit's charge. A new charge lets off its first bolt after `soonest` frames, or up to 14
/// more.
void addChainStacks(Game& game, Unit& unit, int stacks, int soonest);

/// One frame of the charge that the unit carries, if any.
void stepChain(Game& game, Unit& carrier);

} // namespace vw
