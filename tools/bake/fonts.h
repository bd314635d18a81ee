#pragma once

#include <vector>

#include "bake/image.h"
#include "platform/library.h"

namespace vw::bake {

/// The sprite indices of its glyphs point into `sprites` until it is linked into a library.
struct BakedFont {
    Font font;
    std::vector<Picture> sprites;
};

/// White glyphs from an installed font, stretched to the measures that the layouts count on.
BakedFont bakeFont(Face face);

} // namespace vw::bake
