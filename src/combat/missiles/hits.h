#pragma once

#include "state/game.h"

namespace vw {

/// Lets the missile hit, bounce off or sink into the units that it touches. It leaves if a hit stops it.
Fate scanHits(Game& game, Missile& missile);

/// Shows the impact of a kind of missile.
void missileExplode(Game& game, const MissileEntry& entry, Point at);

} // namespace vw
