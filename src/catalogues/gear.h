#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "catalogues/grade.h"
#include "catalogues/stats.h"
#include "platform/asset_names.h"

namespace vw {

enum class GearSlot { core, armor, wings, engine, booster, xbooster };

inline constexpr std::array allGearSlots{GearSlot::core,   GearSlot::armor,   GearSlot::wings,
                                         GearSlot::engine, GearSlot::booster, GearSlot::xbooster};

/// The slot's key in a saved profile.
std::string_view slotName(GearSlot slot);

/// What the trader's screens call the slot.
std::string_view slotLabel(GearSlot slot);

/// The hundreds are the item's slot and the rest is its number there, so an ID cannot be used in a wrong
/// slot. Number 0 is the empty slot. Saved profiles hold the number.
enum class GearId {
    noCore = 0,
    saTechV1 = 1,
    warTech = 2,
    advancedWarTech = 3,
    saTechV2 = 4,
    saTechV3 = 5,
    teraTech = 6,
    roboticCoreV41 = 7,
    roboticCoreV46 = 8,
    powerCore = 9,
    archiTechNew = 10,
    cosmicExCore = 11,
    saTechV4 = 12,
    dreamCore = 13,
    survivalBeacon = 14,
    overlordCore = 15,
    warzonedCore = 16,
    silveriteFlower = 17,

    noArmor = 100,
    plateEncrusting = 101,
    aluminiumShields = 102,
    indicativeShields = 103,
    etherlinPlates = 104,
    e10Armors = 105,
    grimPlates = 106,
    turtlePlates = 107,
    silverStariumPatches = 108,
    sathianPlates = 109,
    disruptedElectroplates = 110,
    wallPlates = 111,
    cosmicIronwires = 112,
    damageProtSystem = 113,
    titaniumPlates = 114,
    trueEtherlinPlates = 115,
    darkenedIronShields = 116,
    evolvedDevorSkin = 117,
    infusedIronShields = 118,
    perfectElectroplates = 119,
    altheriteWingShields = 120,

    noWings = 200,
    improveMagazines = 201,
    fireEnergizer = 202,
    fireCharger = 203,
    warlordCorpAugment = 204,
    heavyCannonsTrack = 205,
    lightningCharger = 206,
    dashStand = 207,
    shockRounds = 208,
    sharpFireAdjustment = 209,
    lightpowerEnergizer = 210,
    damageCombatSystems = 211,
    atlasXCannonEngine = 212,
    thersiveCannonTech = 213,
    repetitiveDrawSystem = 214,
    thersiveACannonTech = 215,
    firepowerGenerator = 216,
    decilatorMachine = 217,
    fierySmokeCannon = 218,

    noEngine = 300,
    fireTurbosEngine = 303,
    airburnEngine = 306,
    cutspeedEngine = 307,
    hunterEngine = 308,
    xtTurbineEngine = 309,
    grandTalon = 310,
    freeRunnerEngine = 311,
    dodger = 312,

    noBooster = 400,
    electricSteamer = 401,
    shockIgniter = 402,
    repairBot = 403,
    reloadDriverDevice = 404,
    lightningBeacon = 405,
    etherealCorosealyaLiquids = 406,
    advancedDetectionSystems = 407,
    tinyFire = 408,
    thermalBot = 409,
    atlasXControlSystems = 410,
    dreamGas = 411,
    amplifiedElectroWires = 412,
    redesignedPipeSystem = 413,
    lifeSpider = 414,
    fireBeacon = 415,
    electricalInfuser = 416,
    inventionStation = 417,
    dreadnoughtElitesShield = 418,
    derazer = 419,
    watcher = 420,
    attractor = 421,
    astralAlternator = 422,
    prismaticShield = 423,
    powerShell = 424,
    silvereanRecuperator = 425,
    gouthanDevice = 426,
    forcefieldGenerator = 427,

    noXbooster = 500,
};

inline constexpr int gearIdsPerSlot = 100;

constexpr GearSlot slotOf(GearId id) {
    return static_cast<GearSlot>(static_cast<int>(id) / gearIdsPerSlot);
}

constexpr int numberOf(GearId id) {
    return static_cast<int>(id) % gearIdsPerSlot;
}

/// A number that would reach into another slot gives the empty slot.
constexpr GearId gearId(GearSlot slot, int number) {
    const bool fits = number >= 0 && number < gearIdsPerSlot;
    return static_cast<GearId>(static_cast<int>(slot) * gearIdsPerSlot + (fits ? number : 0));
}

/// What is fitted in each of the ship's six slots.
class GearLoadout {
public:
    GearId operator[](GearSlot slot) const { return gearId(slot, numbers_[index(slot)]); }
    bool has(GearId id) const { return (*this)[slotOf(id)] == id; }
    void fit(GearId id) { numbers_[index(slotOf(id))] = numberOf(id); }

    friend bool operator==(const GearLoadout&, const GearLoadout&) = default;

private:
    static std::size_t index(GearSlot slot) { return static_cast<std::size_t>(slot); }

    std::array<int, allGearSlots.size()> numbers_{};
};

/// An item that lasts for one run. Some also act through rules that test for their ID while they are fitted.
struct GearEntry {
    GearId id{};
    std::string_view name{};
    std::optional<ClipName> model{}; ///< An empty slot has no icon.
    Grade grade = Grade::normalGrade;
    int cost = 0;      ///< Salv, before the trade-in.
    StatBlock stats{}; ///< 0 where the item does not touch the stat.
    std::string_view info{};
    std::string_view info2{}; ///< States the special effect, if there is one.

    GearSlot type() const { return slotOf(id); }
};

std::span<const GearEntry> allGear();

/// An ID without an entry gives an item of the same slot that has no name and adds nothing.
GearEntry generateGear(GearId id);

} // namespace vw
