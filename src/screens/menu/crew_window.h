#pragma once

#include "state/game.h"

namespace vw {

/// Builds the window, hidden, with its first candidates.
void createCrewWindow(Game& game);

/// Offers three different roles, at random.
void drawCandidates(Game& game);

/// Draws the window's content afresh: the rank, the crew's stats and the candidates on offer.
void createCrew(Game& game);

} // namespace vw
