#pragma once

#include <optional>

#include "state/game.h"

namespace vw {

/// Where a touch player taps to get into a running battle, from the screens and windows that the pilot does
/// not play. Unset if that takes only waiting. `random` chooses among the acts.
std::optional<Point> tapTowardBattle(const Game& game, Random& random);

} // namespace vw
