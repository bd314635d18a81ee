#pragma once

#include "platform/clip.h"

namespace vw {

/// The panels and windows of the menu screen.
struct MenuScreen {
    ClipPtr actPanel;
    ClipPtr techWindow;
    ClipPtr crewWindow;
};

} // namespace vw
