#pragma once

#include "state/game.h"

namespace vw {

/// Builds the window, hidden, on its first tier.
void createTechWindow(Game& game);

/// Draws the four tier buttons afresh, and under them the bonuses of the deployed tech.
void createActiveTech(Game& game);
/// Draws the grid of the tier on show afresh.
void createTechList(Game& game);

/// Shows another tier, or describes the tech that is deployed in the one on show.
void tapTier(Game& game, int tier);

/// Puts the description of the cell's tech in place of the tech window; a flashing cell stops flashing, and
/// the tech is new once less.
void tapTechCell(Game& game, const but::TechCell& cell);
void closeTechInfo(Game& game);

/// Pays for a tech, and puts it in the tier on show. False, with nothing changed, if it is too dear.
bool deployTech(Game& game, TechId id);

} // namespace vw
