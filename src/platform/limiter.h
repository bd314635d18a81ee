#pragma once

#include <algorithm>
#include <cmath>

#include "platform/voice.h"

namespace vw {

/// Keeps the mix within full scale. It turns a loud passage down quickly and back up slowly, and rounds off
/// the peaks that come too fast for that. A quiet mix passes unchanged.
class Limiter {
public:
    StereoFrame operator()(StereoFrame frame) {
        peak_ = std::max({std::abs(frame.left), std::abs(frame.right), knee, peak_ * release});
        gain_ += (knee / peak_ - gain_) * attack;
        return {soften(frame.left * gain_), soften(frame.right * gain_)};
    }

private:
    static constexpr float knee = 0.8f;
    static constexpr float attack = 1 / (0.001f * sampleRate);
    static constexpr float release = 1 - 1 / (0.4f * sampleRate);

    static float soften(float sample) {
        const float excess = std::abs(sample) - knee;
        if (excess <= 0) return sample;
        return std::copysign(knee + (1 - knee) * excess / (excess + 1 - knee), sample);
    }

    float peak_ = knee;
    float gain_ = 1;
};

} // namespace vw
