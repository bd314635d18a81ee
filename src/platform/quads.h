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

struct Scene {
    std::vector<Quad> quads; ///< Bottom to top, without whatever is clear, covered up or off the screen.
    std::vector<int>
        unseenPages; ///< Of the sprites that are covered up or off the screen, but may soon show.
};

/// Adds what the display shows.
void collectQuads(const Display& display, Scene& scene);

} // namespace vw
