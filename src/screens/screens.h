#pragma once

#include <optional>

#include "state/game.h"

namespace vw {

/// Tears the screen down, but for the backdrop, and builds another.
void changeStage(Game& game, GameStage stage);

/// Has the pictures of that screen's first frames loaded while the screen before it is still up: call it in
/// each frame until the screen comes. `sector` is the sky that it shows, if the change of screen shows
/// another.
void foreseeScreen(Game& game, GameStage stage, std::optional<int> sector = std::nullopt);

} // namespace vw
