#pragma once

#include "platform/clip.h"

namespace vw {

/// The same offset on all three channels.
constexpr Tint shade(double offset) {
    return {offset, offset, offset};
}

/// Adds to the clip's tint and alpha. Adding the negatives takes it off again, whatever came between.
inline void addColor(Clip& target, Tint tint, double alpha = 0) {
    target.tint += tint;
    target.alpha += alpha;
}

inline void setColor(Clip& target, Tint tint, double alpha = 1) {
    target.tint = tint;
    target.alpha = alpha;
}

} // namespace vw
