#pragma once

#include <cstdint>
#include <string_view>

#include "state/game.h"

namespace vw {

struct Lettering {
    double size = 100; ///< Percent of the letters' width. They keep their full height.
    bool centerize = false;
    Tint color{100, 100, 255};
    double jitter = 0; ///< The most by which each letter's channels stray from `color`.
    double alpha = 1;
    double limitWidth = 0; ///< The line width at which words wrap; 0 for none.
    double maxWidth = 0;   ///< A wider text shrinks evenly to this, keeping its middle; 0 for no limit.
};

/// Writes in the display alphabet, one clip for each letter, into a new container. `at` is the left end of
/// the first line's middle. "*" starts a new line.
ClipPtr writeText(Game& game, Clip& target, std::string_view text, Point at, const Lettering& style);

struct TextStyle {
    Face face = Face::basic;
    double size = 20;
    double width = 400;     ///< Where it wraps.
    bool centerize = false; ///< `at` is its middle rather than its top left corner.
    std::uint32_t color = 0xffffff;
};

/// Adds a text field, whose box is the measured text with a margin of 20 pixels to the right and below.
ClipPtr createText(Game& game, Clip& target, std::string_view text, Point at, const TextStyle& style);

/// Replaces what a left-aligned field of `createText` shows, on one line.
void rewriteText(Clip& field, std::string_view text);

/// A caption that appears with a glint, stays for `dur` frames and fades.
EffectPtr createSpecialText(Game& game, Clip& target, std::string_view text, Point at, double scale, int dur);

} // namespace vw
