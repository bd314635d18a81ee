#pragma once

#include "combat/missiles/launch.h"

namespace vw {

/// Draws a beam to its target at once. The shot becomes an unseen marker on the target, which deals the
/// damage when the hit scan finds it there.
void fireBeam(Game& game, const Shooter& shooter, Missile& marker);

} // namespace vw
