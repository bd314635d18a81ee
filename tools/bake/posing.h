#pragma once

#include <vector>

#include "bake/xml.h"
#include "platform/library.h"

// Keys and cels are sampled into a pose for each tick, so that the game only looks them up.

namespace vw::bake {

/// Sets the clock and the poses of a layer whose `shownOn` is set. `cels` are its sprites, in order.
void poseLayer(Layer& layer, const Element& source, const std::vector<int>& cels);

/// Where a child that stands `at` is on each of its parent's frames.
std::vector<Pose> poseChild(const Element& source, Point at, int frameCount);

/// Leaves one pose if all are the same.
void collapseIfStill(std::vector<Pose>& poses);

/// `inner` as seen from outside the part that `outer` places.
Pose nested(const Pose& outer, const Pose& inner);

} // namespace vw::bake
