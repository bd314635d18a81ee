#pragma once

#include "state/game.h"

namespace vw {

/// Loads the pause menu's pictures ahead, so that it opens at once.
void expectPauseMenu(Game& game);

/// Pauses a running battle and opens the pause menu.
void pauseButtonPushed(Game& game);

/// Lets the battle run, and closes the pause menu, if it is open, with whatever was opened from it.
void resumeBattle(Game& game);

void switchVolume(Game& game, Clip& button);

/// The sheet on a deployed tech takes the pause menu's place until it is closed.
void openTechSheet(Game& game, const but::InGameTech& tech);
void closeTechSheet(Game& game);

/// Gives the run up and pays for it, unless it is ending already.
void confirmQuit(Game& game);

} // namespace vw
