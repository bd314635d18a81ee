#pragma once

#include "state/game.h"

namespace vw {

/// One frame of the story that opens the game.
void stepStory(Game& game);

} // namespace vw
