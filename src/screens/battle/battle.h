#pragma once

#include "state/game.h"

namespace vw {

/// Opens a run: a new one, or the resumable one if there is one.
void buildBattle(Game& game);

} // namespace vw
