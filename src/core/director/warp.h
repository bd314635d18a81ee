#pragma once

#include "state/game.h"

namespace vw {

/// Starts the warp into a sector. The next stage waits for its end.
void callWarp(Game& game, int sector);
void stepWarp(Game& game);

/// A jump out of the screen: the ship takes off, and vanishes this many frames later.
inline constexpr int takeOffFrames = 4;
void takeOff(Game& game);
void vanish(Game& game);

} // namespace vw
