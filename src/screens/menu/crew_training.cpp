#include "screens/menu/crew_training.h"

#include "state/idioms.h"

namespace vw {
namespace {

/// The percentage of a role's points that is on offer, by the rank held. Every fifth step is a large one.
// clang-format off
constexpr std::array<int, maxCrewRank> rankFactor{ 6,  9, 10, 11, 12,
                                                  25, 12, 12, 13, 15,
                                                  35, 11, 13, 16, 17,
                                                  40, 18, 19, 20, 50};
// clang-format on

} // namespace

bool canTrain(const SaveProfile& profile) {
    return profile.crewRank < maxCrewRank && profile.starium >= trainingCost(profile.crewRank);
}

StatBlock offeredPoints(CrewRole role, int rank) {
    const int factor = rankFactor.at(static_cast<std::size_t>(rank));
    StatBlock points = generateCrewDetails(role).stats;
    for (const Stat stat : allStats) points[stat] = whole(points[stat] * factor / 100);
    return points;
}

bool trainCrew(SaveProfile& profile, const StatBlock& points) {
    if (!canTrain(profile)) return false;
    profile.starium -= trainingCost(profile.crewRank);
    ++profile.crewRank;
    profile.crewStats += points;
    return true;
}

void resetCrew(SaveProfile& profile) {
    int paid = 0;
    for (int rank = 0; rank < profile.crewRank; ++rank) paid += trainingCost(rank);
    profile.starium += paid / 2;
    profile.crewRank = 0;
    profile.crewStats = {};
}

} // namespace vw
