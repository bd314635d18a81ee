/*
 * Draws a trader's stock and prices single items. The stock begins with the fixed items of the
 * tier and act and is filled up from a copy of the tier's pool. Each pick draws a grade first,
 * then an item of that grade, which leaves the copy. The order of the random calls decides the
 * result, so moving one changes what a given random sequence yields.
 */
#include "screens/battle/offers.h"

namespace vw {
namespace {

using enum GearId;

constexpr int topTier = 3;

// clang-format off
constexpr GearId firstPool[] = {
    warTech, teraTech, roboticCoreV41, roboticCoreV46,
    aluminiumShields, indicativeShields, etherlinPlates, sathianPlates, disruptedElectroplates,
    fireEnergizer, fireCharger, warlordCorpAugment, dashStand, shockRounds,
    electricSteamer, shockIgniter, repairBot, reloadDriverDevice, lightningBeacon, thermalBot, derazer,
    watcher, attractor,
};
constexpr GearId secondPool[] = {
    advancedWarTech, saTechV2, saTechV3, powerCore, archiTechNew, cosmicExCore,
    grimPlates, turtlePlates, silverStariumPatches, wallPlates, cosmicIronwires, damageProtSystem,
    heavyCannonsTrack, sharpFireAdjustment, lightpowerEnergizer, damageCombatSystems, atlasXCannonEngine,
    etherealCorosealyaLiquids, advancedDetectionSystems, tinyFire, atlasXControlSystems, dreamGas,
    amplifiedElectroWires, redesignedPipeSystem, astralAlternator, prismaticShield, powerShell,
};
constexpr GearId thirdPool[] = {
    saTechV4, dreamCore, survivalBeacon, overlordCore, warzonedCore,
    titaniumPlates, trueEtherlinPlates, darkenedIronShields, evolvedDevorSkin, infusedIronShields,
    perfectElectroplates,
    thersiveCannonTech, repetitiveDrawSystem, thersiveACannonTech, firepowerGenerator, decilatorMachine,
    fierySmokeCannon,
    lifeSpider, fireBeacon, electricalInfuser, inventionStation, dreadnoughtElitesShield,
    silvereanRecuperator, gouthanDevice, forcefieldGenerator,
};
// clang-format on

std::vector<GearId> poolOf(int tier) {
    if (tier == 1) return {std::begin(firstPool), std::end(firstPool)};
    if (tier == 2) return {std::begin(secondPool), std::end(secondPool)};
    return {std::begin(thirdPool), std::end(thirdPool)};
}

// Returns nothing for the top tier, whose stock comes wholly from the pool. A tier other than 2
// and 3 counts as 1 here but as 3 in poolOf, so callers must keep to 1 to 3.
std::vector<std::optional<GearId>> fixedOffers(int tier, Act act) {
    if (tier == topTier) return {};
    if (tier == 2) return {e10Armors, lightningCharger};
    if (act == Act::starterAct) return {plateEncrusting, improveMagazines, roboticCoreV41};
    return {saTechV1, plateEncrusting, improveMagazines};
}

// The second roll happens only when the first fails, so rare comes up in 0.94 * 0.14, about 13%,
// and normal in about 81%.
Grade drawGrade(Random& random) {
    if (random.chance(0.06)) return Grade::extremeGrade;
    return random.chance(0.14) ? Grade::rareGrade : Grade::normalGrade;
}

std::optional<GearId> takeFromPool(Random& random, std::vector<GearId>& pool) {
    const Grade grade = drawGrade(random);
    // Filtered on a copy, so that the items of other grades stay in the pool for later picks.
    std::vector<GearId> ofGrade = pool;
    std::erase_if(ofGrade, [grade](GearId id) { return generateGear(id).grade != grade; });
    if (ofGrade.empty()) return std::nullopt;

    const GearId picked = random.pick(ofGrade);
    std::erase(pool, picked);
    return picked;
}

// In 70% of draws there is no swing. Of the rest, 10% are 0.3, 27% (0.9 * 0.3) are 0.2 and 63% are
// 0.1, up or down alike.
double drawSwing(Random& random) {
    if (!random.chance(0.3)) return 0;
    const double size = random.chance(0.1) ? 0.3 : random.chance(0.3) ? 0.2 : 0.1;
    return random.chance(0.5) ? size : -size;
}

} // namespace

std::vector<std::optional<GearId>> drawOffers(Random& random, int tier, Act act) {
    constexpr ByAct<std::size_t> randomPicks{{0, 3, 4, 5}};

    std::vector<std::optional<GearId>> offers = fixedOffers(tier, act);
    std::vector<GearId> pool = poolOf(tier);
    // Two fixed items and 5 picks make 7 offers. An unset pick counts too, so the loop ends even
    // when a grade has run out.
    const std::size_t count = tier == topTier ? maxOffers : offers.size() + randomPicks[act];
    while (offers.size() < count) offers.push_back(takeFromPool(random, pool));
    return offers;
}

int drawPrice(Random& random, GearId offer, const GearLoadout& fitted) {
    const int cost = generateGear(offer).cost;
    const int tradeIn = generateGear(fitted[slotOf(offer)]).cost;
    // The trade-in lowers the price to a quarter of the cost at most, before the swing. Cost 1000
    // against gear of 900 gives max(100, 250) = 250, and a swing of -0.2 makes it 200.
    return whole(std::max(cost - tradeIn, cost / 4) * (1 + drawSwing(random)));
}

} // namespace vw
