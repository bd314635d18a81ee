#pragma once

#include "state/game.h"

namespace vw {

/// A new player's, or that of one who has come some way: any tech and crew, and often a run to resume, at any
/// stage of any act and with any gear.
SaveProfile drawProfile(Random& random);

/// One that has nothing left to unlock or to be told, so that its menu looks the same after every run.
SaveProfile completeProfile();

/// Mostly those of the game as it ships.
Switches drawSwitches(Random& random);

} // namespace vw
