#pragma once

#include "state/game.h"

namespace vw {

void castAbility(Game& game, PlayerAbility ability);
void castAbility(Game& game, EnemyUnit& caster, EnemyAbility ability);

/// Missiles pass through the unit for `seconds`.
void applyGhost(EnemyUnit& target, int seconds);
void stepGhost(EnemyUnit& unit);

/// Puts an enemy mirror on the field, with a flash. With `scaleX` both are stretched across to that scale.
EnemyPtr raiseMirror(Game& game, Point at, std::optional<double> scaleX = {});

} // namespace vw
