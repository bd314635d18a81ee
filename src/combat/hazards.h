#pragma once

#include "state/game.h"

namespace vw {

/// Hazards hit harder with every stage of the run.
double hazardDamageFactor(const Game& game);

/// Warns of a meteor at the top or the bottom edge, or outside squad waves at both.
void createMeteor(Game& game);
/// A crackle, and a second or two later a bolt from one side.
void createSpirit(Game& game);
/// A lone shot from off the screen.
void createStrayShot(Game& game);

/// The vortex and the vignette over it, into the stage's slots.
void createVortex(Game& game);
/// The seeking bomb and the border round the screen, into the stage's slots.
void createBomb(Game& game);

} // namespace vw
