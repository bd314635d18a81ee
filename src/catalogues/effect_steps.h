#pragma once

#include <optional>
#include <vector>

#include "platform/asset_names.h"

namespace vw {

/// How an effect lives and ends.
struct EffectCurve {
    double grow = 0; ///< Scale gained per frame, away from zero; negative shrinks.
    double fade = 0; ///< Alpha lost per frame once the hold is over; negative fades in.
    int hold = 0;    ///< Frames before the fade starts.

    friend bool operator==(const EffectCurve&, const EffectCurve&) = default;
};

/// One effect of a launch, a hit or a death.
struct EffectStep {
    ClipName clip;
    double scale = 1;
    EffectCurve curve{};
    bool changing = false;       ///< Hits only: scale and curve are randomised each time.
    std::optional<int> chance{}; ///< Deaths only: the percentage of deaths that show it, if not all do.
};

using EffectSteps = std::vector<EffectStep>;

constexpr EffectStep effect(ClipName clip, double scale, EffectCurve curve) {
    return {.clip = clip, .scale = scale, .curve = curve};
}

constexpr EffectStep effectChanging(ClipName clip, double scale, EffectCurve curve) {
    return {.clip = clip, .scale = scale, .curve = curve, .changing = true};
}

constexpr EffectStep effectByChance(int percent, ClipName clip, double scale, EffectCurve curve) {
    return {.clip = clip, .scale = scale, .curve = curve, .chance = percent};
}

/// A copy of the dead thing's own picture that drifts on while it vanishes.
struct FadeStep {
    double shrink = 0; ///< Scale lost per frame.
    double fade = 0;   ///< Alpha lost per frame.
    double spin = 0;   ///< The most degrees per frame that it may turn, either way.
};

/// Splinters, at half the dead thing's scale, that tumble away from all over it.
struct ShardsStep {
    ClipName clip;
    int count = 0; ///< The fewest; there are up to half as many again.
    EffectCurve curve{};
};

/// What the end of an enemy or a bonus shows: the effects in order, the shards, then the fading copy.
struct DeathProgram {
    EffectSteps effects{};
    std::optional<ShardsStep> shards{};
    std::optional<FadeStep> fade{};
};

} // namespace vw
