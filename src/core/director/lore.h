#pragma once

#include "state/game.h"

namespace vw {

/// Holds the stage back for the crew's talk that comes before it. False if there is none, or if it has been
/// heard since the launch.
bool callLoreTalk(Game& game, int stage);

} // namespace vw
