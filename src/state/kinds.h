#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vw {

/// The screens.
enum class GameStage { menu, splash, battle, results, storyIntro };

/// The four acts, which are also the difficulty levels. Saved profiles hold these numbers.
enum class Act { starterAct, normalAct, advancedAct, finalAct };
inline constexpr int actCount = 4;

/// A value for each act.
template <typename T>
struct ByAct {
    std::array<T, actCount> values;

    constexpr const T& operator[](Act act) const { return values[static_cast<std::size_t>(act)]; }
    constexpr T& operator[](Act act) { return values[static_cast<std::size_t>(act)]; }
    friend bool operator==(const ByAct&, const ByAct&) = default;
};

/// The parts of space that a run crosses, each with a sky of its own.
inline constexpr int sectorCount = 3;

/// The menu shows both, but only `survive` can be chosen.
enum class GameMode { hunt = 1, survive = 2 };

/// The kinds of stage. Saved profiles hold the numbers of the hazards.
enum class Timeline {
    squadWave = 0,
    meteorStorm = 1,
    seekingBomb = 2,
    vortexStorm = 3,
    titanBattle = 4,
    galaFlock = 5,
    traderVisit = 6,
    stormerBattle = 7,
    runComplete = 8,
    spiritRaid = 9,
    cacheRush = 10,
    ancientBattle = 11,
    galaRage, ///< What the flock turns into when one of its birds is shot.
    tour,     ///< The tutorial.
    endgame,
    warp,
};

enum class Guide {
    opening,
    starterDone,
    normalDone,
    advancedDone,
    finalDone,
    quitConfirm,
    techInfo,
    techDetails,
    trader,
    stats,
    credits,
    purify,
    crewInfo,
    crewReset,
};

std::string_view nameOf(GameStage stage);
std::string_view nameOf(Timeline timeline);
/// The guide's key among the profile's `guides`.
std::string_view nameOf(Guide guide);

} // namespace vw
