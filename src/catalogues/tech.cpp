/*
 * Holds the catalogue of tech upgrades and the grid that arranges them by tier. The catalogue says
 * what an upgrade is, costs and gives; the grid says only where it sits, by id, with empty cells
 * as gaps. `techList` hands out a tier as laid out, gaps included, while `techOfTier` boils it
 * down to a plain list of ids. Both tables are compile-time constants, so spans and references
 * into them stay valid for the whole run. An upgrade takes part in a tier only if the grid names
 * it, whatever the catalogue says.
 */
#include "catalogues/tech.h"

#include "catalogues/lookup.h"

namespace vw {
namespace {

using enum Grade;
using enum TechId;

// The makers come before both tables because the constexpr rows use them. They serve twice: as
// `sub` of an upgrade and as the head of a grid row. The two are written independently, so a row's
// maker is not worked out from its cells: Weight Reloaders, for instance, stands in a row of this
// maker but names `damageTraders` as its own.
constexpr TechMaker earthForce{"Earth Military Force", "EMF"};
// Heads the second row in all four tiers, as `earthForce` does the first and `devorWare` the
// third.
constexpr TechMaker damageTraders{"DAMAGE Traders", "DMG"};
constexpr TechMaker devorWare{"Devor Ware", "Devor"};
// The fourth row changes its maker from tier to tier: this one in tier 0, then `demonsDay`,
// `atlasX` and `dreadnoughtElites`. These four have two upgrades apiece, both in their one row.
constexpr TechMaker warlordCorp{"WARLORD Corp", "WAR"};
constexpr TechMaker demonsDay{"Demon's Day", "Demon"};
constexpr TechMaker atlasX{"ATLAS-X", "ATLAS"};
constexpr TechMaker dreadnoughtElites{"Dreadnought Elites", "Elites"};
// The same string for both parts, so that this maker reads in capitals wherever it is shown. Only
// the Starium Chains Adjustment uses it. The grid row that holds that upgrade is headed by
// `damageTraders`, so comparing the two makers would not find them equal.
constexpr TechMaker damageTradersInCapitals{"DAMAGE TRADERS", "DAMAGE TRADERS"};

// clang-format off
constexpr TechEntry tech[] = {
    {.id = criticalCovers, .name = "Critical Covers", .sub = earthForce,
     .model = ClipName{"icon_misc_08"}, .cost = 10, .stats = {.armor = 35},
     .info = "Gives you 35 Armor Points."},

    {.id = accelerationCores, .name = "Acceleration Cores", .sub = earthForce,
     .model = ClipName{"icon_booster_14"}, .grade = rareGrade, .cost = 120,
     .stats = {.fireP = 50, .regenP = 50},
     .info = "Increases Fire and Regen Points gained from gear by 50%"},

    {.id = energyClips, .name = "Energy Clips", .sub = damageTraders,
     .model = ClipName{"icon_booster_20"}, .cost = 10, .stats = {.ammo = 35},
     .info = "Gives you 35 Ammo Points."},

    {.id = plainshipSkin, .name = "Plainship Skin", .sub = devorWare,
     .model = ClipName{"icon_armor_06"}, .cost = 15, .stats = {.regen = 40},
     .info = "Gives you 40 Repair Points."},

    {.id = photonWires, .name = "Photon Wires", .sub = devorWare,
     .model = ClipName{"icon_misc_00"}, .cost = 10, .stats = {.specialCD = 30},
     .info = "Increases the recharge speed of your Special Weapons by 30%."},

    {.id = destructiveMassAmplifier, .name = "Destructive-Mass Amplifier", .sub = damageTraders,
     .model = ClipName{"icon_booster_12"}, .cost = 15,
     .info = "Increases your Damage Points by 50% of your Armor Points."},

    {.id = cosmiScan, .name = "Cosmi-Scan", .sub = damageTraders,
     .model = ClipName{"icon_booster_11"}, .cost = 10, .stats = {.find = 25},
     .info = "Increases Salv and Bonuses found by 25%."},

    {.id = redcrystalScopesV33, .name = "Redcrystal Scopes V-33", .sub = earthForce,
     .model = ClipName{"icon_booster_10"}, .cost = 10, .stats = {.fire = 30},
     .info = "Gives you 30 Fire Points."},

    {.id = powerInfusionV40, .name = "Power Infusion V-40", .sub = earthForce,
     .model = ClipName{"icon_misc_02"}, .grade = rareGrade, .cost = 30,
     .stats = {.damage = 25, .damageP = 25},
     .info = "Gives your 25 Damage Points and increases Damage Points gained from gear by 25%."},

    {.id = devorNets, .name = "Devor Nets", .sub = devorWare,
     .model = ClipName{"icon_engine_04"}, .cost = 10, .stats = {.damage = -15, .armor = 50},
     .info = "Gives you 50 Armor Points at cost of 15 Damage Points."},

    {.id = theDuelistFirmware, .name = "The Duelist Firmware", .sub = warlordCorp,
     .model = ClipName{"icon_misc_03"}, .grade = rareGrade, .cost = 40, .stats = {.fire = 30, .ammo = 30},
     .info = "Gives you 30 Fire and Ammo Points."},

    {.id = weightReloaders, .name = "Weight Reloaders", .sub = damageTraders,
     .model = ClipName{"icon_cannon_03"}, .cost = 15,
     .info = "Increases your Fire and Damage Points by 25% of your Armor Points gained from gear."},

    {.id = emfEngineer, .name = "EMF Engineer", .sub = earthForce,
     .model = ClipName{"icon_booster_02"}, .cost = 30, .stats = {.regen = 40, .regenP = 30},
     .info = "Gives you 40 Repair Points and increases Repair Points gained from gear by 30%."},

    {.id = chargerCannons, .name = "Charger Cannons", .sub = warlordCorp,
     .model = ClipName{"icon_cannon_04"}, .grade = rareGrade, .cost = 40,
     .stats = {.damageP = 40, .fireP = 40},
     .info = "Increases Fire and Damage Points gained from gear by 40%."},

    {.id = deflectorV33, .name = "Deflector V-33", .sub = earthForce,
     .model = ClipName{"icon_misc_01"}, .cost = 30,
     .info = "Gives a chance equal to 25% of your Armor to reflect all incoming missiles when hit.\n"
             "Lasts 3 seconds."},

    {.id = heavyChainsAdjustment, .name = "Heavy Chains Adjustment", .sub = damageTraders,
     .model = ClipName{"icon_booster_05"}, .cost = 30, .stats = {.damage = 50, .fireP = -30},
     .info = "Gives you 50 Damage Points at cost of 30% Fire Points gained from gear."},

    {.id = lightChainsAdjustment, .name = "Light Chains Adjustment", .sub = damageTraders,
     .model = ClipName{"icon_booster_04"}, .cost = 30, .stats = {.damageP = -30, .fire = 50},
     .info = "Gives you 50 Fire Points at cost of 30% Damage Points gained from gear."},

    {.id = powerOverloading, .name = "Power Overloading", .sub = damageTraders,
     .model = ClipName{"icon_misc_04"}, .cost = 40, .stats = {.damage = 35, .fire = 35, .regen = -20},
     .info = "Gives you 35 Fire and Damage Points at cost of 20 Repair Points."},

    {.id = fireSmokes, .name = "Fire Smokes", .sub = devorWare,
     .model = ClipName{"icon_engine_06"}, .cost = 20, .stats = {.damageP = 50},
     .info = "Increases Damage Points gained from gear by 50%"},

    {.id = weakEternalEnergy, .name = "Weak Eternal Energy", .sub = devorWare,
     .model = ClipName{"icon_misc_11"}, .cost = 30,
     .stats = {.damage = 20, .fire = 20, .armor = 20, .regen = 20},
     .info = "Gives you 20 Damage, Fire, Armor and Repair Points."},

    {.id = armorScales, .name = "Armor Scales", .sub = devorWare,
     .model = ClipName{"icon_armor_02"}, .cost = 30, .stats = {.armor = 45},
     .info = "Gives you 45 Armor Points."},

    {.id = bugeye, .name = "Bugeye", .sub = devorWare,
     .model = ClipName{"icon_armor_11"}, .cost = 35, .stats = {.find = 35},
     .info = "Increases Salv and Bonuses found by 35%."},

    {.id = demonicAdjustment, .name = "DEMONIC Adjustment", .sub = demonsDay,
     .model = ClipName{"icon_core_04"}, .grade = rareGrade, .cost = 90,
     .info = "You Special Cannons empowers your spaceship on firing. Can occur once in every 14 seconds."},

    {.id = heavenlyAdjustment, .name = "HEAVENLY Adjustment", .sub = demonsDay,
     .model = ClipName{"icon_core_03"}, .grade = rareGrade, .cost = 90,
     .info = "Taking damage will sometimes result in heavenly vengeance."},

    {.id = shelterPod, .name = "Shelter Pod", .sub = earthForce,
     .model = ClipName{"icon_misc_05"}, .cost = 50, .stats = {.armor = 35, .armorP = 25},
     .info = "Gives you 35 Armor Points and increases Armor Points gained from gear by 25%."},

    {.id = fireStreamer, .name = "Fire Streamer", .sub = earthForce,
     .model = ClipName{"icon_misc_07"}, .cost = 50, .stats = {.ammo = 35, .ammoP = 25},
     .info = "Gives you 35 Ammo Points and increases Ammo Points gained from gear by 25%."},

    {.id = zitheriumEnlighter, .name = "Zitherium Enlighter", .sub = damageTraders,
     .model = ClipName{"icon_misc_13"}, .cost = 45, .stats = {.find = 30},
     .info = "Increases Salv and Bonuses found by 50%. Effect weakens after Wave 10."},

    {.id = zitheriumShields, .name = "Zitherium Shields", .sub = damageTraders,
     .model = ClipName{"icon_misc_06"}, .cost = 50, .stats = {.armor = 35},
     .info = "Gives you 35 Armor Points and additional 30 Armor Points for up to Wave 10."},

    {.id = supersoundPecker, .name = "Supersound Pecker", .sub = devorWare,
     .model = ClipName{"icon_cannon_02"}, .cost = 50, .stats = {.fire = 40},
     .info = "Gives you 40 Fire Points and accelerates your missiles speed."},

    {.id = immensiveEternalEnergy, .name = "Immensive Eternal Energy", .sub = devorWare,
     .model = ClipName{"icon_misc_14"}, .grade = rareGrade, .cost = 120,
     .stats = {.damage = 25, .fire = 25, .armor = 25, .regen = 25},
     .info = "Gives you 25 Damage,Repair, Fire and Armor Points."},

    {.id = livingElectricity, .name = "Living Electricity", .sub = devorWare,
     .model = ClipName{"icon_misc_17"}, .cost = 50, .stats = {.regen = 40},
     .info = "Gives you 40 Repair Points."},

    {.id = ragingElectronEssences, .name = "Raging-Electron Essences", .sub = atlasX,
     .model = ClipName{"icon_booster_13"}, .grade = rareGrade, .cost = 150, .stats = {.damage = 30},
     .info = "Gives you 30 Damage Points and sometimes causing your missiles to trigger a lightning strike."},

    {.id = stariumPlating, .name = "Starium Plating", .sub = atlasX,
     .model = ClipName{"icon_misc_12"}, .grade = rareGrade, .cost = 150, .stats = {.armorP = 55},
     .info = "Increases Armor Points gained from gear by 55% and taking damage sometimes gives you 3 "
             "permanent Damage Points."},

    {.id = nuclearEmbroidery, .name = "Nuclear-Embroidery", .sub = earthForce,
     .model = ClipName{"icon_armor_21"}, .grade = rareGrade, .cost = 300, .stats = {.damageP = 70},
     .info = "Infuse your missiles with nuclear properties. "
             "Increases Damage Points gained from gear by 75%."},

    {.id = thunderousZ, .name = "Thunderous Z", .sub = earthForce,
     .model = ClipName{"icon_armor_18"}, .grade = rareGrade, .cost = 300,
     .stats = {.armorP = 50, .regenP = 50},
     .info = "Upgrades your defensive capabilities. "
             "Increasing Armor and Repair Points gained from gear by 55%."},

    {.id = thermalHeart, .name = "Thermal Heart", .sub = damageTraders,
     .model = ClipName{"icon_core_12"}, .grade = rareGrade, .cost = 300,
     .info = "Gives you 3 Damage and Fire Points every 15 seconds."},

    {.id = theOculus, .name = "The Oculus", .sub = devorWare,
     .model = ClipName{"icon_core_11"}, .grade = rareGrade, .cost = 100,
     .info = "Increases Salv and Bonuses found by 200% for up to Wave 10."},

    {.id = stariumChainsAdjustment, .name = "Starium Chains Adjustment", .sub = damageTradersInCapitals,
     .model = ClipName{"icon_cannon_09"}, .grade = rareGrade, .cost = 300,
     .stats = {.damage = 40, .fire = 40},
     .info = "Gives you 40 Damage and Fire Points."},

    {.id = perfectEternalEnergy, .name = "Perfect Eternal Energy", .sub = devorWare,
     .model = ClipName{"icon_core_10"}, .grade = rareGrade, .cost = 300,
     .stats = {.damageP = 40, .fireP = 40, .ammoP = 40, .armorP = 40, .regenP = 40},
     .info = "Increases all attributes gained from gear by 40%."},

    {.id = supplyGenerator, .name = "Supply Generator", .sub = dreadnoughtElites,
     .model = ClipName{"icon_core_13"}, .grade = rareGrade, .cost = 500,
     .info = "Fills 10% of your ammo every 15 seconds. In addition, transform ammo bonuses into repair."},

    {.id = ghostCharge, .name = "Ghost Charge", .sub = dreadnoughtElites,
     .model = ClipName{"icon_cannon_10"}, .grade = rareGrade, .cost = 500,
     .info = "Gives you 15% chance to fire a similar missile at no additional costs."},
};
// clang-format on

constexpr std::optional<TechId> hole;

// The Redcrystal Scopes are in no row, so they are never unlocked.
// clang-format off
constexpr TechRow grid[techTierCount][4] = {
    {{earthForce, {weightReloaders, hole, criticalCovers, powerInfusionV40}},
     {damageTraders, {energyClips, destructiveMassAmplifier, hole, cosmiScan}},
     {devorWare, {devorNets, plainshipSkin, hole, photonWires}},
     {warlordCorp, {hole, theDuelistFirmware, chargerCannons, hole}}},

    {{earthForce, {hole, emfEngineer, deflectorV33, hole}},
     {damageTraders, {heavyChainsAdjustment, lightChainsAdjustment, hole, zitheriumShields}},
     {devorWare, {fireSmokes, weakEternalEnergy, armorScales, bugeye}},
     {demonsDay, {demonicAdjustment, hole, hole, heavenlyAdjustment}}},

    {{earthForce, {accelerationCores, shelterPod, hole, fireStreamer}},
     {damageTraders, {hole, powerOverloading, zitheriumEnlighter, hole}},
     {devorWare, {supersoundPecker, livingElectricity, hole, immensiveEternalEnergy}},
     {atlasX, {hole, ragingElectronEssences, stariumPlating, hole}}},

    {{earthForce, {hole, nuclearEmbroidery, thunderousZ, hole}},
     {damageTraders, {thermalHeart, hole, hole, stariumChainsAdjustment}},
     {devorWare, {hole, theOculus, perfectEternalEnergy, hole}},
     {dreadnoughtElites, {supplyGenerator, hole, hole, ghostCharge}}},
};
// clang-format on

} // namespace

// The whole catalogue, 41 upgrades, in no order of tier. It has one more than the grid, since the
// Redcrystal Scopes are in no row; use `techOfTier` for what can be unlocked. `stats` carries just
// the fixed bonuses, and may be negative for a drawback: Heavy Chains Adjustment has `damage` 50
// and `fireP` -30. Effects that depend on play appear here only as words in `info`, as with
// Thermal Heart, which has no `stats` at all. When adding a row, keep the fields in their declared
// order, which designated initializers demand.
std::span<const TechEntry> allTech() {
    return tech;
}

// Takes an optional so that a grid cell can be passed as it is; a plain `TechId` converts by
// itself. The search goes over the full catalogue, so it also finds an upgrade that no tier
// contains.
const TechEntry& generateTech(std::optional<TechId> id) {
    return lookUp(allTech(), id);
}

// The four maker rows of a tier, counted from 0, with their empty cells kept so that a caller can
// place an upgrade by its row and column. In tier 3 the first row is hole, Nuclear-Embroidery,
// Thunderous Z, hole: dropping the holes here would move both upgrades one column to the left.
std::span<const TechRow> techList(int tier) {
    // A tier outside the grid gives an empty span, so callers can loop over the result without a
    // check of their own. Without this line, -1 or `techTierCount` would read outside the array,
    // which is undefined behaviour.
    if (tier < 0 || tier >= techTierCount) return {};
    // The inner array of four rows turns into a span of length 4. Nothing is copied, and the span
    // points into the constant grid, so it may be kept.
    return grid[tier];
}

// The upgrades of a tier without the gaps, as a new vector that the caller owns. Tiers 0 to 3 give
// 11, 11, 10 and 8 ids. The place in the grid is lost, so take `techList` where row and column
// matter.
std::vector<TechId> techOfTier(int tier) {
    std::vector<TechId> ids;
    // Goes row by row and from left to right, so the order of the ids follows the grid. Tier 3
    // starts with `nuclearEmbroidery`, `thunderousZ`, `thermalHeart` and ends with `ghostCharge`;
    // 8 of its 16 cells are filled. The test on `cell` must come before the dereference, since
    // reading an empty optional is undefined. For a tier out of range the loop makes no pass and
    // the result is empty.
    for (const TechRow& row : techList(tier))
        for (const std::optional<TechId>& cell : row.cells)
            if (cell) ids.push_back(*cell);
    return ids;
}

} // namespace vw
