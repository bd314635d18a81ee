#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "catalogues/missiles.h"
#include "platform/asset_names.h"

namespace vw {

enum class CannonId {
    photonCannon = 0,
    missileLauncher = 1,
    charger = 2,
    marshalCannon = 3,
    hailGun = 4,
    lightningGun = 5,
    hellLauncher = 6,
    hailGunV3 = 7,
    warlordCannon = 8,
    heavyCharger = 9,
    warDeformer = 10,
    smiteRay = 11,
};

struct CannonEntry {
    CannonId id{};
    std::string_view name{};
    std::optional<ClipName> model{};
    std::optional<ClipName> icon{}; ///< Shown in a weapon bonus.
    MissileId missile{};
    double reload = 0;               ///< Hundredths of a reload frame per game frame: higher is faster.
    double sequence = 0;             ///< Frames between one slot's first shot and the next slot's.
    bool charging = false;           ///< Builds up a charge between shots, which the next one spends.
    std::optional<int> repeatFire{}; ///< Each shot starts a burst of this many, one a frame.
    std::optional<double> cost{};    ///< Ammo per shot.
};

std::span<const CannonEntry> allCannons();
const CannonEntry& generateCannonDetails(CannonId id);

/// The special cannon sets. Saved profiles hold these numbers.
enum class CannonSetId {
    lightning = 0,
    missiles = 1,
    charger = 2,
    marshal = 3,
    hail = 4,
    deformer = 10,
    ray = 11,
};

/// The sets that weapon bonuses offer only late in a run.
inline constexpr std::array lateCannonSets{CannonSetId::deformer, CannonSetId::ray};

inline constexpr int cannonSlotCount = 5;

struct CannonSetEntry {
    CannonSetId id{};
    CannonId label{};                ///< Lends its name and icon to the weapon bonus that offers the set.
    CannonId cannon{};               ///< What is mounted.
    std::vector<int> slots{};        ///< Where it is mounted, in rising order.
    std::optional<int> shootTimes{}; ///< Shots of each cannon per reload, if more than one.
};

std::span<const CannonSetEntry> allCannonSets();
const CannonSetEntry& generateCannonSet(CannonSetId id);

/// The set that fires while the special cannons are off. It has no ID, since nothing offers or saves it.
const CannonSetEntry& baseCannons();

} // namespace vw
