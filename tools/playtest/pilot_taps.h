#pragma once

#include <optional>

#include "state/game.h"

namespace vw {

/// What is most worth a tap on the battle screen now, if anything is.
std::optional<Point> chooseTap(const Game& game);

} // namespace vw
