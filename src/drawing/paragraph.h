#pragma once

#include <string_view>

#include "state/game.h"

namespace vw {

/// Adds text that wraps within `box` and is centred in its height. A text too long for the box is set smaller
/// than `format` asks, so it is always whole. Centred text is broken into lines of about equal length.
ClipPtr createParagraph(Game& game, Clip& target, std::string_view text, Rect box, TextFormat format);

} // namespace vw
