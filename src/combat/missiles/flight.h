#pragma once

#include "state/game.h"

namespace vw {

/// The missile pass: flies every missile one frame and lets it hit.
void stepMissiles(Game& game);

} // namespace vw
