#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "catalogues/enemies.h"
#include "platform/geometry.h"

namespace vw {

enum class SquadId {
    // The squads of the random waves.
    risingFile = 0,
    sinkingFile = 1,
    block = 2,
    strayFile = 3,
    braid = 4,
    crossing = 5,
    swoop = 6,
    penetratorPincer = 7,
    penetratorFile = 8,
    wedge = 9,
    weave = 10,
    ambush = 11,
    doubleCrossing = 12,
    hop = 13,
    penetratorGate = 14,
    heavyHop = 15,
    heavyWedge = 16,
    climbingPairs = 17,
    shadowflameFile = 18,
    surround = 19,
    blockade = 20,

    // Small flyers in the background.
    farWedges = 100,
    farWeave = 101,
    farBlock = 102,
    farStream = 103,
    farDive = 104,

    // The squads of the squad-line waves.
    garrison = 200,
    phalanx = 201,
    crossfire = 202,
    heavyGuard = 203,
    updraft = 204,
};

/// What one squad-line wave plays. Saved profiles hold these numbers.
enum class SquadGroupId { garrison = 300, phalanx = 301, siege = 302 };

/// How the units of a squad come onto the field.
enum class AniType {
    aniNormal,      ///< As placed, at full size.
    aniFromOutside, ///< Small and faint from the depth, out of reach until grown.
    aniSpawn,       ///< Through a warp portal.
    aniBackground,  ///< Small and faint for good.
};

/// Leaves the kind of alien to the wave, which has a lighter and a heavier one.
enum class SquadTier { light, heavy };

struct SquadUnit {
    /// Values of `x` and `y` that stand for "just beyond that edge", whatever the unit's size.
    static constexpr double offLeft = -40;
    static constexpr double offRight = 360;
    static constexpr double offBottom = 480;

    std::variant<SquadTier, EnemyId> kind{};
    double x = 0;
    /// Pixels below the screen's middle. Without it, the squad's one random height.
    std::optional<double> y{};
    Point move{};       ///< Pixels per frame.
    Point changeMove{}; ///< Added to `move` every frame.
    bool stops = false; ///< A speed that would change its sign stays at 0.
};

/// Units between two waits enter in the same frame.
struct SquadWait {
    int frames = 0;
};

using SquadToken = std::variant<SquadUnit, SquadWait>;

struct SquadEntry {
    SquadId id{};
    AniType aniType{};
    bool swapable = false;           ///< Comes in mirrored half of the time.
    int repeat = 0;                  ///< Further plays of `squad` after the first.
    std::optional<double> randomX{}; ///< The most that the whole squad is shifted, either way.
    std::optional<double> randomY{};
    std::vector<SquadToken> squad{};
};

struct SquadGroupEntry {
    SquadGroupId id{};
    std::vector<SquadId> squads{}; ///< Played side by side.
};

std::span<const SquadEntry> allSquads();
std::span<const SquadGroupEntry> allSquadGroups();
const SquadEntry& generateSquadDetails(SquadId id);
const SquadGroupEntry& generateSquadDetails(SquadGroupId id);

} // namespace vw
