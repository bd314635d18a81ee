#pragma once

#include <memory>
#include <optional>

#include "catalogues/effect_steps.h"
#include "platform/clip.h"
#include "state/kinds.h"

namespace vw {

/// A clip that grows, holds, fades and ends by itself.
struct VisualEffect {
    ClipPtr clip;
    std::optional<EffectCurve> arr; ///< Without one it neither grows nor fades. A negative hold never ends.
    std::optional<int> lifeTime;    ///< Frames of the hold left; taken from `arr` at the first step.

    Point move;                        ///< Pixels per frame.
    std::optional<double> movingSpeed; ///< Turned once into a random `move` of at most this on each axis.
    std::optional<double> rotating;    ///< Turned once into a random spin of at most this, degrees per frame.
    bool rotatingMatched = false;      ///< `rotating` is the spin itself.
    std::optional<double> grow;        ///< A height to grow to.
    std::optional<double> fadeIn;      ///< Alpha gained per frame until it is opaque.

    bool presistPause = false;            ///< Goes on while the game is paused.
    bool wtf = false;                     ///< Goes on fading in past full opacity, where others end.
    std::optional<GameStage> changeStage; ///< The screen that opens in place of its end.
};

using EffectPtr = std::shared_ptr<VisualEffect>;

} // namespace vw
