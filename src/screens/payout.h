#pragma once

#include "state/game.h"

namespace vw {

/// The Starium that a run earns, whether it is fought to its end or given up.
int planetReward(const RunState& run);
int scoreReward(const RunState& run);

/// Adds the Starium to the profile, keeps the run's score if it is the best, and stores the profile.
void payOut(Game& game, int starium);

} // namespace vw
