#pragma once

#include "state/game.h"

namespace vw {

/// Starts the next hazard of the run's line, which is shuffled when all have come.
void startNextHazard(Game& game);

// One frame of each hazard's spawner.
void stepMeteorStorm(Game& game);
void stepSeekingBomb(Game& game);
void stepVortexStorm(Game& game);
void stepGalaFlock(Game& game);
void stepGalaRage(Game& game);
void stepSpiritRaid(Game& game);
void stepCacheRush(Game& game);

} // namespace vw
