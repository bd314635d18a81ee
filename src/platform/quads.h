#pragma once

#include <vector>

#include "platform/clip.h"

namespace vw {

struct Sprite;

/// One sprite as it appears on the screen.
struct Quad {
    const Sprite* sprite = nullptr;
    Matrix matrix; ///< Takes the sprite's area to design pixels.
    Tint tint;
    double alpha = 1;
    bool additive = false;
};

/// Appends what the display shows, bottom to top, leaving out whatever is clear or off the screen.
void collectQuads(const Display& display, std::vector<Quad>& quads);

} // namespace vw
