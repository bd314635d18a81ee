#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "catalogues/cannons.h"
#include "catalogues/effect_steps.h"
#include "platform/asset_names.h"

namespace vw {

enum class BonusId {
    ammo = 0,
    energyRestore = 1,
    weaponChange = 2,
    skull = 3,
    instant = 4,
    usable = 5,
    tinyPlanet = 6,
    fireFeather = 7,
    stariumCarrier = 8,
    starium = 9,
    greatCarrier = 10,
    immenseCarrier = 11,
    techTier1 = 12,
    techTier2 = 13,
    techTier3 = 14,
    techTierX = 15,
    salv = 16,
};

struct Drop {
    BonusId bonus{};
    double chance = 0; ///< Per mille on an enemy, percent on a carrier.
};

using DropList = std::vector<Drop>;

struct BonusEntry {
    BonusId id{};
    std::string_view name{};
    std::optional<ClipName> model{};
    std::optional<SoundName> dropSound{};
    bool ghost = false;                 ///< Only a tap collects it; the ship flies through.
    bool mission = false;               ///< Appears only while the stage's mission is to gather it.
    std::vector<CannonSetId> weapons{}; ///< The sets of which it carries one.

    bool breakable = false; ///< A carrier, which taps break open.
    double size = 1;
    double dropMotion = 0; ///< The most pixels per frame, on each axis, at which its drops fly off.
    DropList drop{};       ///< Each is rolled on its own when the carrier breaks.

    DeathProgram onDeath{};
};

std::span<const BonusEntry> allBonuses();
const BonusEntry& generateBonusDetails(BonusId id);

} // namespace vw
