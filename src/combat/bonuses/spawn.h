#pragma once

#include "state/game.h"

namespace vw {

/// Makes a bonus, or one that stands in for it. A touchable one has a ring, can be tapped, and expires.
/// Gives null for a feather that no mission asks for, and for a planet once all are caught.
BonusPtr createBonus(Game& game, BonusId id, Point at, bool touchable);

bool allPlanetsCaught(const RunState& run);
/// The tier, 0 to 3, of a tech bonus.
std::optional<int> techTierOf(BonusId id);

/// Sends a bonus off: sideways at random, and up or down at a speed between the two.
void scatterBonus(Game& game, BonusPickup& bonus, double slowest, double fastest);

/// A carrier of random size just beyond the left edge, for the caller to send off. Its size sets its spin,
/// its drops and its taps: one for each `sizePerHit` pixels of its width plus height.
BonusPtr createCarrier(Game& game, BonusId id, double y, double sizePerHit);
/// Adds sure drops of salvage or Starium: `count`, rounded up.
void loadCarrier(Game& game, BonusPickup& carrier, double count);

} // namespace vw
