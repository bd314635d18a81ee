#pragma once

#include <array>
#include <map>

#include "bake/xml.h"
#include "platform/library.h"

namespace vw::bake {

/// How a layer or a child moves: its `clip:keys`, `clip:ease` and `clip:pivot`.
class Motion {
public:
    /// Keys may stand on frames 1 to `lastKey`.
    Motion(const Element& element, int lastKey);

    /// `tick` counts from 0, so tick 0 is key 1. The pose has no sprite.
    Pose at(int tick) const;

private:
    enum Property { x, y, rotate, scale, scaleX, scaleY, alpha, propertyCount };
    using Track = std::map<double, double>; ///< Value by frame.
    using Tracks = std::array<Track, propertyCount>;
    using Ease = double (*)(double);

    static Tracks parseKeys(std::string_view text, int lastKey);
    double value(Property property, double frame, double unkeyed) const;

    Tracks tracks_;
    Ease ease_;
    Point pivot_;
};

} // namespace vw::bake
