#pragma once

#include <cstdint>
#include <string_view>

#include "state/game.h"

namespace vw {

/// The colours of text on panels, besides white.
namespace ink {
inline constexpr std::uint32_t pale = 0xa9cdf2; ///< Captions, and whatever else matters less.
inline constexpr std::uint32_t gold = 0xffd479;
} // namespace ink

struct LabelStyle {
    Face face = Face::basic;
    double size = 20;
    Align align = Align::center;
    double maxWidth = screenWidth; ///< A wider text shrinks to fit.
    std::uint32_t color = 0xffffff;
};

/// Text for laying out by eye: `at` is level with the middle of the first line's capitals, and is the text's
/// left end, middle or right end. It does not wrap, and its box hugs it, so it hardly widens a button.
ClipPtr createLabel(Game& game, Clip& target, std::string_view text, Point at, const LabelStyle& style);

} // namespace vw
