#pragma once

#include <algorithm>
#include <chrono>

#include "platform/geometry.h"

namespace vw {

/// Says when each frame is due. Frames keep to a fixed beat, so oversleeping never adds up; after a stall the
/// beat starts afresh instead of racing to catch up.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::nanoseconds period{1'000'000'000 / framesPerSecond};

    explicit FramePacer(Time start) : due_(start) {}

    /// Call when a frame is done.
    Time nextDue(Time now) { return due_ = std::max(due_ + period, now); }

private:
    Time due_;
};

} // namespace vw
