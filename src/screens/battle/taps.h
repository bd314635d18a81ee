#pragma once

#include "screens/taps.h"

namespace vw {

/// What a tap on one of the battle's buttons does.
Scan tapBattleButton(Game& game, TapButton& button, Tap tap);

} // namespace vw
