#pragma once

#include "catalogues/crew.h"
#include "state/profile.h"

namespace vw {

/// The Starium that it takes to rise from `rank` to the next.
constexpr int trainingCost(int rank) {
    return 3 + rank * rank / 2;
}

bool canTrain(const SaveProfile& profile);

/// The points that a candidate offers to a crew below the highest rank.
StatBlock offeredPoints(CrewRole role, int rank);

/// Pays for a rank, and adds the recruit's points. False, with nothing changed, if that cannot be done.
bool trainCrew(SaveProfile& profile, const StatBlock& points);

/// Goes back to rank 0, and refunds half of what the training cost.
void resetCrew(SaveProfile& profile);

} // namespace vw
