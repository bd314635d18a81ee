#pragma once

#include "state/game.h"

namespace vw {

/// One frame of what is peculiar to the missile's kind: its trail, and how it curves. A shot that has shrunk
/// to nothing leaves.
Fate stepMissileKind(Game& game, Missile& missile);

} // namespace vw
