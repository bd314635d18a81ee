#pragma once

#include "state/game.h"

namespace vw {

/// The middle line of the band at the top of a window, where the Starium panel stands too.
inline constexpr double windowHeaderY = 23;
inline constexpr double infoButtonScale = 0.75;
/// Frames for which the buttons that a tap has just brought up take no taps, so that the second tap of a
/// double tap does not land on them: a choice that the player has not seen yet.
inline constexpr int freshButtonHold = 15;

/// Hides a panel of the HUD layer, ready to fade in and grow to `scale` as it does.
ClipPtr tuckAway(Game& game, ClipPtr panel, double scale);

/// A hidden, empty window.
MenuWindow createWindow(Game& game, ClipName picture);
/// "Done", and the info button that opens `help`.
void addWindowButtons(Game& game, const MenuWindow& window, Guide help);

/// Holds back the buttons of this kind for `freshButtonHold` frames.
template <typename Kind>
void holdFreshButtons(Game& game) {
    for (const ButtonPtr& button : game.buttons) {
        if (button->is<Kind>()) button->disable = freshButtonHold;
    }
}

} // namespace vw
