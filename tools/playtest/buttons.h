#pragma once

#include <string_view>
#include <vector>

#include "state/game.h"

namespace vw {

struct ReachableButton {
    std::string_view kind;
    Point at; ///< On its shape and on the screen, and under no button that would take the tap first.
    ButtonPtr button;
};

/// The buttons that a tap could reach now, in the order in which a tap tries them.
std::vector<ReachableButton> reachableButtons(const Game& game);

} // namespace vw
