#pragma once

#include "state/game.h"

// The two screens that play a script instead of offering controls.

namespace vw {

void buildSplash(Game& game);
/// One frame of the star shower, which ends in the story or the menu.
void stepSplash(Game& game, ani::SplashSequence& splash);
/// A tap on the splash cuts one of its waits short.
void hurrySplash(Game& game);

void buildStory(Game& game);
void skipStory(Game& game, TapButton& button);

} // namespace vw
