#pragma once

#include "state/game.h"

namespace vw {

struct StageSetUp {
    Timeline timeline{};
    int delay = 0;                ///< Frames to its first spawn or step; 0 if none comes.
    int length = 0;               ///< Frames; 0 for a stage that lasts until something ends it.
    std::optional<ColorPlan> sky; ///< Without a plan, the sky loses its tint.
};

/// Sets a stage's clocks and colours, and clears the field for it.
void changeEvent(Game& game, const StageSetUp& stage);

/// Aliens fly off to the sides, and what abilities have put on the field ends.
void sendEnemiesAway(Game& game);

/// Places a lone alien, with the portal that it comes through.
EnemyPtr warpIn(Game& game, EnemyId id, Point at);

} // namespace vw
