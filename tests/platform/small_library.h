#pragma once

#include "platform/library.h"

namespace vw::small {

// Any names will do: the library below gives them its own pictures.
/// 20 x 10 about its origin; its left half is solid.
inline constexpr ClipName tile = ClipName::fromIndex(0);
/// Four frames, "on" from 2 and "off" from 4.
inline constexpr ClipName blinker = ClipName::fromIndex(1);
/// Its child "slider" moves on frame 2, is gone on 3.
inline constexpr ClipName panel = ClipName::fromIndex(2);

inline constexpr int tileSprite = 0;
inline constexpr int glowSprite = 1; ///< On the second page.
inline constexpr int glyphSprite = 2;

inline Library library() {
    const Rect body{-10, -5, 20, 10};
    const Rect texels{4, 4, 8, 8};
    Library library;
    library.pages = {{"first.texels", "battle", 16, 16}, {"second.texels", "own", 16, 16}};
    library.sprites = {{0, texels, body}, {1, texels, body}, {0, texels, {0, -0.75, 0.25, 0.75}}};
    library.hitShapes = {{.area = body, .columns = 2, .rows = 1, .cells = {true, false}}};

    const Layer paint{.shownOn = {true}, .poses = {{.sprite = tileSprite}}};
    const Layer glow{.shownOn = {false, true, true, false},
                     .clock = Clock::loop,
                     .poses = {{.alpha = 1, .sprite = glowSprite}, {.alpha = 0.5, .sprite = glowSprite}},
                     .additive = true};
    const ChildSlot slider{.name = "slider",
                           .clipClass = 0,
                           .shownOn = {true, true, false},
                           .poses = {{{.tx = 30}}, {{.tx = 50}, 0.5}, {{.tx = 70}}}};
    library.classes = {
        {.frames = {{body, 0}}, .layers = {paint}},
        {.frames = {{body}, {body, -1, "on"}, {body}, {body, -1, "off"}}, .layers = {glow}},
        {.frames = {{}, {}, {}}, .children = {slider}},
    };

    // Every letter is half an em wide, a space a quarter.
    library.basic = {.baseline = 1, .lineAdvance = 1, .capHeight = 0.75, .glyphs = {{U' ', 0.25}}};
    for (char32_t code = U'!'; code <= U'é'; ++code) library.basic.glyphs.push_back({code, 0.5, glyphSprite});
    library.hobo = library.basic;
    return library;
}

} // namespace vw::small
