#pragma once

#include "state/game.h"

namespace vw {

/// Builds the hub's panels, hidden.
void createHub(Game& game);
/// Built apart from the rest, because it lies over the windows.
void createStariumPanel(Game& game);
/// Shows the profile's Starium, tech and crew on the hub's panels.
void fillHub(Game& game);

/// Leaves the title for the hub, and gives up the resumable run.
void callNewGame(Game& game);

/// Puts the tech or the crew window in place of the hub.
void openWindow(Game& game, MenuWindow& window);
/// Closes either window, and brings the hub back.
void callTechReturn(Game& game);

/// Sends the hub away for good.
void leaveHub(Game& game);

} // namespace vw
