#pragma once

#include "state/game.h"

namespace vw {

void stepAbilities(Game& game, EnemyUnit& unit);
/// Reloads and fires. Some units die with their volley.
void stepWeapon(Game& game, EnemyUnit& unit);

} // namespace vw
