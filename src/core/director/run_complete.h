#pragma once

#include "state/game.h"

namespace vw {

/// The end of the first three acts: the ship jumps away through a rain of meteors.
void startRunComplete(Game& game);
void stepRunComplete(Game& game);

/// Counts the run as won, and as no longer to be resumed.
void markVictory(Game& game);

} // namespace vw
