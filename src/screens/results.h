#pragma once

#include "state/game.h"

namespace vw {

/// Loads the results' pictures ahead, so that they are there when the screen comes.
void expectResults(Game& game);

/// Pays the run's rewards, and shows them one after another.
void buildResults(Game& game);

} // namespace vw
