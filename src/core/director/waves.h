#pragma once

#include "state/game.h"

namespace vw {

/// One formation, whose wave ends early when all of it has been shot down.
void startSquadLineWave(Game& game);
/// Squad after squad, with single aliens in between.
void startRandomSquadWave(Game& game);

/// From the second act on, a wave brings a foretaste of the hazard that comes next.
void stepHazardTicker(Game& game);
/// Ends a squad-line wave that has no aliens left.
void pollAlienCount(RunState& run);

} // namespace vw
