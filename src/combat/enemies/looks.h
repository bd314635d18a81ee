#pragma once

#include "state/game.h"

// What enemies do only for the eye and the ear, one frame at a time.

namespace vw {

void drawAncientAura(Game& game, const EnemyUnit& unit);
void breathe(Game& game, EnemyUnit& unit);
void callOut(Game& game, EnemyUnit& unit);
void leaveTrails(Game& game, const EnemyUnit& unit);

Point pointOnWings(Game& game, const Clip& bird);
/// A puff of fire somewhere on a burning bird.
void shedEmber(Game& game, const Clip& bird);

} // namespace vw
