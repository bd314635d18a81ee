#pragma once

#include <vector>

#include "bake/baked_class.h"

namespace vw::bake {

struct SheetOptions {
    double zoom = 2;
    int moments = 3;      ///< How many to show of an animated class.
    bool showHit = false; ///< Overlay the bounds, the origin and the hit shape.
};

/// The classes side by side over a dark sky, each under its name.
Image drawContactSheet(const std::vector<BakedClass>& classes, const SheetOptions& options);

} // namespace vw::bake
