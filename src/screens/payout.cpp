/*
 * Works out a run's Starium and banks it in the profile.
 */
#include "screens/payout.h"

namespace vw {

int planetReward(const RunState& run) {
    constexpr ByAct<double> multiplier{{1, 1.5, 2.5, 4}};
    const auto planets = static_cast<double>(run.planetsCatched.size());
    // Six planets give (144 + 15) / 18 = 8.83, and a multiplier of 1.5 makes that 13.25 before
    // whole.
    return whole((4 * planets * planets + 15) / 18 * multiplier[run.gameDif]);
}

int scoreReward(const RunState& run) {
    constexpr ByAct<double> multiplier{{1, 1.3, 1.6, 2}};
    return whole(run.score / 500.0 * multiplier[run.gameDif]);
}

void payOut(Game& game, int starium) {
    SaveProfile& profile = game.gameCache;
    profile.starium += starium;
    profile.topScore = std::max(profile.topScore, game.run.score);
    storeProfile(game);
}

} // namespace vw
