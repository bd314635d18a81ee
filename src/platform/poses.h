#pragma once

#include <algorithm>

#include "platform/library.h"

// Which pose a layer or a child takes at a given moment. Frames count from 1, ages from 0.

namespace vw {

/// Of a `Layer` or a `ChildSlot`. One that lists no frames is shown on all.
inline bool isShownOn(const auto& part, int frame) {
    return part.shownOn.empty() || part.shownOn[static_cast<std::size_t>(frame - 1)];
}

inline const Pose& poseAt(const std::vector<Pose>& poses, int tick) {
    static constexpr Pose unmoved;
    return poses.empty() ? unmoved : poses[std::min(static_cast<std::size_t>(tick), poses.size() - 1)];
}

inline const Pose& poseOf(const ChildSlot& slot, int parentFrame) {
    return poseAt(slot.poses, parentFrame - 1);
}

inline const Pose& poseOf(const Layer& layer, int frame, int age) {
    if (layer.clock == Clock::frame) return poseAt(layer.poses, frame - 1);
    if (layer.clock == Clock::once || layer.poses.empty()) return poseAt(layer.poses, age);
    return poseAt(layer.poses, age % static_cast<int>(layer.poses.size()));
}

} // namespace vw
