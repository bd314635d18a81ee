#pragma once

#include "state/game.h"

namespace vw {

/// Pays the run's rewards, and shows them one after another.
void buildResults(Game& game);

} // namespace vw
