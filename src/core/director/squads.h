#pragma once

#include "state/game.h"

namespace vw {

/// The aliens that fill a wave's squads.
struct TierMap {
    EnemyId light{};
    EnemyId heavy{};
};

/// Settles all that the catalogue leaves to chance or to the wave.
SquadScript writeScript(Random& random, SquadId id, TierMap tiers);

/// Plays one frame of every script of the running wave.
void stepSquads(Game& game);

} // namespace vw
