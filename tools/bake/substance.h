#pragma once

#include <optional>
#include <vector>

#include "bake/hit_shapes.h"
#include "bake/xml.h"

namespace vw::bake {

/// Layers that count as solid, by the picture that each shows, unmoved, on each frame.
class Substance {
public:
    /// The layers' sprites are indices into `pictures`, which may still grow.
    explicit Substance(const std::vector<Picture>& pictures) : pictures_(pictures) {}

    /// The layer must still have a pose for every tick.
    void add(const Layer& layer, bool mirrored);

    std::vector<Solid> solidsOn(int frame) const;

private:
    struct Part {
        std::vector<int> pictureOn; ///< By frame; -1 where it shows nothing.
        bool mirrored = false;
    };

    const std::vector<Picture>& pictures_;
    std::vector<Part> parts_;
};

/// Makes the frames as wide as the body's paint, unless `source` gives them bounds of their own.
void fitBoundsToInk(std::vector<Frame>& frames, const Element& source, const Substance& body);

/// A frame's hit shape: what is `drawn` for it, or else what the `clip:hit` of `source` makes of it.
std::optional<HitShape> hitShapeOf(const Element& source, const Rect& bounds, const std::vector<Solid>& drawn,
                                   const std::vector<Solid>& body, double resolution);

} // namespace vw::bake
