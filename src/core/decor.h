#pragma once

#include "state/game.h"

namespace vw {

/// Every 20 frames, on every screen, sends some scenery across the sky: junk, stars, far ships, lightning.
void stepDecor(Game& game);

} // namespace vw
