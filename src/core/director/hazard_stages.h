#pragma once

#include "state/game.h"

namespace vw {

/// Starts the next hazard of the run's line, which is shuffled when all have come.
void startNextHazard(Game& game);

// Each hazard's start, and one frame of its spawner.

void startMeteorStorm(Game& game);
void stepMeteorStorm(Game& game);

void startSeekingBomb(Game& game);
void stepSeekingBomb(Game& game);

void startVortexStorm(Game& game);
void stepVortexStorm(Game& game);

void startGalaFlock(Game& game);
void stepGalaFlock(Game& game);
void stepGalaRage(Game& game);

void startSpiritRaid(Game& game);
void stepSpiritRaid(Game& game);

void startCacheRush(Game& game);
void stepCacheRush(Game& game);

// What their scripts share.

void startMission(Game& game, MissionRecord mission, std::string_view note);
/// Starts the mission that fails at the last of `hits`. `ending` closes its note.
void askToAvoidDamage(Game& game, int hits, std::string_view ending);

/// Whether the spawner acts in this frame. If so, it acts again after `soonest` to `latest` frames.
bool spawnIsDue(Game& game, int soonest, int latest);

} // namespace vw
