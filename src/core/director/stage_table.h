#pragma once

#include "state/game.h"

namespace vw {

/// The frames of the badge under the stage banner.
enum class Badge { formation = 1, squads, event, boss, trader };

struct StageKind {
    void (*start)(Game&) = nullptr;
    std::optional<Badge> badge;
    Track track = Track::event;
    bool recorded = true; ///< "Continue" can resume the run at its start.
    /// What it draws off the pages that every battle holds, which are expected from the stage before it on.
    std::span<const ClipName> pictures;
};

/// What the act plays as its stage of this number, from 1.
const StageKind& stageAt(int stage, Act act);
const StageKind& tutorialStage();

/// The sector into which the ship warps before the stage, if it does.
std::optional<int> sectorOpenedBy(int stage);

/// Expects the pictures of the stage on show and of the next, so that none is loaded in a frame of play.
void expectStagePictures(Game& game);

/// Swaps the music, starts the stage and records the run.
void startStage(Game& game, const StageKind& kind);

} // namespace vw
