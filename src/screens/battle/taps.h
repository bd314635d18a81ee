#pragma once

#include "screens/taps.h"

namespace vw {

/// Whether the battle is in a state in which this kind of button acts.
bool actsInBattle(const Game& game, const TapButton& button);

/// What a tap on one of the battle's buttons does.
Scan tapBattleButton(Game& game, TapButton& button, Tap tap);

} // namespace vw
