#pragma once

#include "state/game.h"

namespace vw {

/// One frame of a running battle's schedule.
void stepDirector(Game& game);

} // namespace vw
