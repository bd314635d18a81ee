#pragma once

#include "platform/input.h"
#include "state/game.h"

// All that a program needs to run the game.

namespace vw {

/// Opens the profile, lays out the backdrop and shows the first screen.
void startUp(Game& game);

void handleInput(Game& game, const InputEvent& event);

/// One thirtieth of a second.
void runFrame(Game& game);

/// Stores what is only in memory.
void shutDown(Game& game);

} // namespace vw
