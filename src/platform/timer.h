#pragma once

#include <algorithm>

#include "platform/geometry.h"

namespace vw {

/// A one-shot timer that counts frames rather than reading a clock, so that a run repeats exactly.
class Timer {
public:
    /// Replaces whatever was pending.
    void start(double milliseconds) {
        framesLeft_ = std::max(1, static_cast<int>(milliseconds * framesPerSecond / 1000));
    }

    bool running() const { return framesLeft_ > 0; }

    /// Call once a frame. True in the frame in which the time is up.
    bool tick() { return running() && --framesLeft_ == 0; }

private:
    int framesLeft_ = 0;
};

} // namespace vw
