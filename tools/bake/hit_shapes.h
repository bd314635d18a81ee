#pragma once

#include <optional>
#include <vector>

#include "bake/image.h"
#include "platform/library.h"

namespace vw::bake {

/// A picture that counts towards a hit shape.
struct Solid {
    const Picture* picture = nullptr;
    bool mirrored = false; ///< It is there a second time, flipped about x = 0.
};

/// The box around whatever is at least half opaque in any of them.
Rect solidExtent(const std::vector<Solid>& solids);

/// Where they are together at least half opaque, if anywhere. A finer `resolution` makes finer cells.
std::optional<HitShape> bodyShape(const std::vector<Solid>& solids, double resolution);

/// The ellipse that fills `bounds`.
std::optional<HitShape> discShape(const Rect& bounds, double resolution);

} // namespace vw::bake
