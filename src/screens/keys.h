/*
 * Passes key events and the app's comings and goings to the game.
 */
#pragma once

#include "platform/input.h"
#include "state/game.h"

namespace vw {

void pressKey(Game& game, Key key);
void releaseKey(Game& game, Key key);

void onAppIn(Game& game);
void onAppOut(Game& game);

} // namespace vw
