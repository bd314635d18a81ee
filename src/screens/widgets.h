#pragma once

#include <string_view>

#include "state/game.h"

namespace vw {

/// The frames of the picture that holds the big buttons and the acts' cards.
enum class BigButton {
    newGame = 1,
    resume = 7,
    quit,
    finish,
    starterAct,
    normalAct,
    advancedAct,
    finalAct,
    continueRun
};

/// Only the picture: the caller makes it a button.
ClipPtr addBigButton(Game& game, Clip& parent, BigButton kind, Point at, double scale = 1);

/// A small round button that opens a guide page.
void addInfoButton(Game& game, Clip& parent, Guide guide, Point at, double scale,
                   ClipName picture = "stage_guideButton");

/// The tab that leaves a window, with its caption. A negative `stretch` turns the tab round.
ClipPtr addExitTab(Game& game, Clip& parent, std::string_view caption, Point at, double stretch = 1);

/// A line such as "Next: 12", with a Starium symbol before the price. `align` says what part is at `at`.
void writePrice(Game& game, Clip& parent, std::string_view caption, int price, Point at, double size,
                Align align = Align::center);

/// Puts an empty container in `parent` in place of the one that `holder` has, and gives it.
Clip& renew(Game& game, Clip& parent, ClipPtr& holder);

/// Frames for which the buttons that a tap has just brought up take no taps, so that the second tap of a
/// double tap does not land on them: a choice that the player has not seen yet.
inline constexpr int freshButtonHold = 15;
/// Holds back the buttons of this kind for `freshButtonHold` frames.
template <typename Kind>
void holdFreshButtons(Game& game) {
    for (const ButtonPtr& button : game.buttons) {
        if (button->is<Kind>()) button->disable = freshButtonHold;
    }
}

} // namespace vw
