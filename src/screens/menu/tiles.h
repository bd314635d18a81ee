#pragma once

#include "state/game.h"

namespace vw {

bool techIsOpen(const SaveProfile& profile);
bool crewIsOpen(const SaveProfile& profile);

/// These draw the hub's two tiles afresh from the profile.
void fillTechTile(Game& game);
void fillCrewTile(Game& game);

} // namespace vw
