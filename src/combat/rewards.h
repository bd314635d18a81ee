#pragma once

#include <string_view>

#include "state/game.h"

namespace vw {

/// The kinds of row in the notice column.
enum class Notice { kill, bonus, eventDone, eventFail, note };

/// Adds to the score without a notice.
void addScore(Game& game, int amount);
/// Adds to the score and, if one of the five rows is free, shows the note and pays as much in salvage.
void addScore(Game& game, int amount, Notice method, std::string_view note);
/// Writes the score on its plate.
void redrawScore(Game& game);
void announce(Game& game, std::string_view note);

void winMission(Game& game);
void failMission(Game& game);
/// Counts one hit, feather or kill toward the end of the mission, if that is the one that runs.
void countForMission(Game& game, MissionKind kind);

/// Raises one of the ship's stats for the rest of the run, and floats the gain over the ship.
void addStat(Game& game, Stat type, int amount);

/// With `loc`, the amount floats up from that clip.
void addSalv(Game& game, int amount, const Clip* loc = nullptr);
/// Redraws the salvage on the HUD and in the shop.
void updateSalv(Game& game);

} // namespace vw
