#pragma once

#include "state/game.h"

namespace vw {

/// Call after changing a unit's hit points: caps them, redraws its bar, and flashes or kills it.
void updateStatus(Game& game, Unit& target);

/// Whitens the unit for some frames, unless it is flashing already.
void startFlash(Unit& unit, int frames);
void stepFlash(Unit& unit);
/// Takes a running flash off at once.
void endFlash(Unit& unit);

/// One frame of the explosions all over a dying unit. `blast` and `puff` are the chances of the large and the
/// small ones, and `fade` the alpha that a large one loses per frame.
void explodeAllOver(Game& game, const Unit& unit, double blast, double puff, double fade);

} // namespace vw
