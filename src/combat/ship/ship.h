#pragma once

#include "state/game.h"

namespace vw {

/// Where a new ship comes to rest.
inline constexpr Point shipStation{screenCentre.x, 430};

/// Builds the ship, new or as the resumable run recorded it, and on the battle screen its HUD.
PlayerShip& createPlayer(Game& game);

/// Adds what the gear gives to the ship's stats, or takes it off again, and derives its hit points and speed.
/// Gear changes only while its share is off.
void updatePlayerStats(Game& game, bool add);

/// The points that some deployed tech lends a new ship until the second trader.
StatBlock headStart(const Game& game);

/// Records the run in the profile, without storing it.
void saveGame(Game& game);

} // namespace vw
