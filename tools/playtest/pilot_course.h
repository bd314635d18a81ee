#pragma once

#include "state/game.h"

namespace vw {

/// The pilot acts on each choice of course this long after making it, as it makes the next.
inline constexpr int reactionFrames = 8;

/// Where the ship had best fly once it has followed the `present` course for that long: out of harm's way
/// first, then toward a bonus or under a target.
Point chooseCourse(const Game& game, Point present);

/// The enemies that shots from the ship could reach and hurt.
std::vector<const EnemyUnit*> targetsOf(const Game& game);

} // namespace vw
