#pragma once

#include "state/game.h"

namespace vw {

/// The tutorial, which stands before stage 1 until it has once been played through.
void startTour(Game& game);
void stepTour(Game& game);

} // namespace vw
