#pragma once

#include "platform/input.h"
#include "state/game.h"

namespace vw {

/// A finger has come down or moved: it steers, collects bonuses and picks an ability.
void touchHandler(Game& game, const TouchEvent& touch);
/// A finger has lifted: steering ends, and the HUD button that it armed acts.
void touchEnder(Game& game, const TouchEvent& touch);

/// Casts what the slot holds, or offers the choice of abilities. Does nothing while the slot cools down.
void useItemSlot(Game& game, const but::Item& item);

/// The nearest point to `aim` at which a finger on the screen could put the ship.
Point withinFingerReach(Point aim);

/// Keeps a tap on a button from also pulling the ship toward it.
void holdSteering(Game& game);

} // namespace vw
