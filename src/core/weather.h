#pragma once

#include "state/game.h"

// Harmless flashes in the sky.

namespace vw {

/// Sheet lightning with its thunder: at the point that is waiting for it, or anywhere.
void strikeLightning(Game& game);
void createGlowBurst(Game& game);

/// A branching bolt with a larger afterglow, which takes the tint.
void createSkyFlashes(Game& game, Tint afterglow);
void createStormerSparks(Game& game);
/// Space cracking up round the collapsing whirlpool.
void createEndgameStorm(Game& game);

} // namespace vw
