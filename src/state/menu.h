#pragma once

#include <array>
#include <vector>

#include "catalogues/crew.h"
#include "state/animation.h"

namespace vw {

/// Frames of the hub's mode panel, which slides out to the left and comes back in from the right.
namespace modePanelFrame {
inline constexpr int resting = 1;
inline constexpr int leaving = 2;
inline constexpr int away = 16;
inline constexpr int returning = 18;
} // namespace modePanelFrame

/// A panel of the menu. Its content is never edited, but drawn afresh.
struct MenuPanel {
    ClipPtr clip;
    ClipPtr content;
};

/// A sheet that covers the hub.
struct MenuWindow {
    ClipPtr clip;    ///< What fades and grows. Its origin is the middle of the screen.
    ClipPtr sheet;   ///< Inside it, laid out like the screen.
    ClipPtr holder2; ///< The part of the sheet that fades in once the window is fully shown.
};

/// The picture of an unlocked tech in the tech window, which now and then turns like a coin.
struct TurningIcon {
    ClipPtr ani;
    Point restScale;
    int flip = 0; ///< -1 while it narrows, +1 while it widens.
};

/// The panels and windows of the menu screen.
struct MenuScreen {
    // The title.
    ClipPtr titleLogo;
    ClipPtr newButton;
    ClipPtr continueButton;

    // The hub.
    std::vector<ClipPtr> hubPanels; ///< All that gives way to a window or to the act panel.
    MenuPanel stariumPanel;         ///< Stays in view over the windows.
    MenuPanel techTile;
    MenuPanel crewTile;
    ClipPtr alterPanel; ///< The plate under the two tiles.
    AnimationPtr modePanel;
    ClipPtr actPanel;

    // The tech window.
    MenuWindow techWindow;
    int tier = 0; ///< The one on show.
    ClipPtr tierBar;
    ClipPtr techInfoWindow; ///< Stands in for the tech window while it is open.
    std::vector<ClipPtr> deployedIcons;
    std::vector<TurningIcon> cellIcons;

    // The crew window.
    MenuWindow crewWindow;
    std::array<CrewRole, 3> candidates{};
};

} // namespace vw
