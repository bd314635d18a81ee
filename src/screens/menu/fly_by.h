#pragma once

#include "screens/taps.h"

namespace vw {

/// Sends the act's alien fleet across the screen. The battle begins when its last ship has passed.
void launchFlyBy(Game& game, Act act, Pointer pointer);

} // namespace vw
