#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/clip.h"

namespace vw {

struct Interval {
    int framesPerStep = 0;
    int steps = 0;
};

/// A change of tint, spread over time.
struct ColorPlan {
    Tint colorTarget; ///< The change. Once the plan is over, the net tint.
    Interval interval;
    std::optional<Tint> returnTo; ///< The net tint to which it leads, if it does not start from none.
};

/// One picture of the scrolling sky. Its origin is its right edge.
struct BackdropPanel {
    ClipPtr clip;
    bool hasSuccessor = false;
    ColorPlan plan;
    int times = 0; ///< Steps of the plan left.
    int count = 0; ///< Frames to its next step.
};

using PanelPtr = std::shared_ptr<BackdropPanel>;

/// What lies behind every screen.
struct Backdrop {
    ClipPtr BGTabel; ///< The black plate under everything.
    PanelPtr BG;     ///< The newest panel.
    PanelPtr BGOld;  ///< The one before it.
    std::vector<PanelPtr> colorArr;

    int bgEffect = 10;                 ///< Frames until scenery is next made.
    std::optional<Point> thunderTouch; ///< Where lightning strikes then.
};

} // namespace vw
