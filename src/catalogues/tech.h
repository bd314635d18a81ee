#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "catalogues/grade.h"
#include "catalogues/stats.h"
#include "platform/asset_names.h"

namespace vw {

/// Saved profiles hold these numbers.
enum class TechId {
    criticalCovers = 0,
    accelerationCores = 1,
    energyClips = 2,
    plainshipSkin = 3,
    photonWires = 4,
    destructiveMassAmplifier = 5,
    cosmiScan = 6,
    redcrystalScopesV33 = 7,
    powerInfusionV40 = 8,
    devorNets = 9,
    theDuelistFirmware = 10,
    weightReloaders = 11,
    emfEngineer = 12,
    chargerCannons = 13,
    deflectorV33 = 14,
    heavyChainsAdjustment = 15,
    lightChainsAdjustment = 16,
    powerOverloading = 17,
    fireSmokes = 18,
    weakEternalEnergy = 19,
    armorScales = 20,
    bugeye = 21,
    demonicAdjustment = 22,
    heavenlyAdjustment = 23,
    shelterPod = 24,
    fireStreamer = 25,
    zitheriumEnlighter = 26,
    zitheriumShields = 27,
    supersoundPecker = 28,
    immensiveEternalEnergy = 29,
    livingElectricity = 30,
    ragingElectronEssences = 31,
    stariumPlating = 32,
    nuclearEmbroidery = 33,
    thunderousZ = 34,
    thermalHeart = 35,
    theOculus = 36,
    stariumChainsAdjustment = 37,
    perfectEternalEnergy = 38,
    supplyGenerator = 39,
    ghostCharge = 40,
};

struct TechMaker {
    std::string_view name{};
    std::string_view shortName{}; ///< Fits under an icon.
};

/// A lasting upgrade. Some also act through rules that test for their ID while they are deployed.
struct TechEntry {
    TechId id{};
    std::string_view name{};
    TechMaker sub{};
    std::optional<ClipName> model{};
    Grade grade = Grade::normalGrade;
    int cost = 0; ///< Starium, paid at each deployment.
    BonusStatSet stats{};
    std::string_view info{};
};

std::span<const TechEntry> allTech();

/// A tier with nothing deployed gives the empty entry, whose stats add nothing.
const TechEntry& generateTech(std::optional<TechId> id);

inline constexpr int techTierCount = 4;

/// One maker's row in the tech window. Its holes stay empty on screen.
struct TechRow {
    TechMaker maker{};
    std::array<std::optional<TechId>, 4> cells{};
};

/// The rows of a tier, 0 to 3, from the top.
std::span<const TechRow> techList(int tier);

/// All that can be unlocked in a tier, row by row.
std::vector<TechId> techOfTier(int tier);

} // namespace vw
