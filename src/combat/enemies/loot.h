#pragma once

#include "state/game.h"

// What a kill pays.

namespace vw {

void paySalvage(Game& game, const EnemyUnit& victim);
/// Drops one bonus at most.
void rollDrop(Game& game, EnemyUnit& victim);
void payScore(Game& game, const EnemyUnit& victim);

} // namespace vw
