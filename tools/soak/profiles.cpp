/*
 * Builds the saves and switches that a trial starts from, out of one Random stream, so that a seed
 * gives the same player each time as long as the draws keep their number and order. A drawn save
 * is blank in 12 of 100 cases; otherwise tech, crew and perhaps a run to resume are laid over a
 * toured profile. The complete save uses no chance at all.
 */
#include "soak/profiles.h"

#include "screens/menu/crew_training.h"
#include "state/flow.h"

namespace vw {
namespace {

// The chance of owning a tech is drawn once for the whole profile, so collections come out sparse,
// rich or, at 1.0, complete. A deployed tech is unlocked without a draw, which keeps the save from
// deploying what the player does not own.
void drawTech(SaveProfile& profile, Random& random) {
    const double found = random.pick(std::array{0.2, 0.8, 1.0});
    for (int tier = 0; tier < techTierCount; ++tier) {
        const std::vector<TechId> choice = techOfTier(tier);
        std::optional<TechId>& deployed = profile.tech.at(static_cast<std::size_t>(tier));
        if (random.chance(0.85)) deployed = random.pick(choice);
        for (const TechId id : choice) {
            if (id == deployed || random.chance(found)) profile.techUnlocked.push_back(id);
        }
    }
}

void drawCrew(SaveProfile& profile, Random& random) {
    // Each rank adds the points offered at that rank for one random role: from a crewRank of 0, a
    // draw of 3 adds those for ranks 0, 1 and 2.
    for (const int rank = random.from(0, maxCrewRank); profile.crewRank < rank; ++profile.crewRank) {
        profile.crewStats += offeredPoints(random.pick(allCrewRoles()).id, profile.crewRank);
    }
}

// Needs `run.sector` to be set already, as the head start depends on it.
void drawShip(ContinueRecord& run, Random& random) {
    run.gear = {};
    for (int items = random.below(16); items > 0; --items) run.gear.fit(random.pick(allGear()).id);
    const double strength = random.pick(std::array{0, 100, 600});
    run.stats = {.speed = 250, .special = static_cast<double>(random.below(2))};
    for (const Stat stat : {Stat::damage, Stat::fire, Stat::ammo, Stat::armor, Stat::regen, Stat::find}) {
        run.stats[stat] = whole(random.upTo(strength));
    }
    // The second trader takes back the head starts that some tech gives.
    if (run.sector == 0) run.stats += {.armor = 30, .find = 200};
    run.hp = random.from(1, 500);
    run.ammo = random.upTo(PlayerShip::ammoMax);
    run.salv = random.below(5000);
    run.specialCannon = random.pick(allCannonSets()).id;
    run.specialAbility.reset();
    if (random.chance(0.7))
        run.specialAbility = random.pick(std::array{PlayerAbility::mirrorShield, PlayerAbility::cannonBoost});
}

ContinueRecord drawRun(Random& random) {
    constexpr ByAct<int> stagesToEnding{8, 13, 18, 18};
    ContinueRecord run;
    run.dif = static_cast<Act>(random.below(actCount));
    // Few runs that the monkey has a hand in would get as far as the last boss and the ending.
    const int stages = stagesToEnding[run.dif];
    run.eventCount = random.from(random.chance(0.3) ? stages - 1 : 0, stages);
    // Each comparison adds 1: an eventCount of 8 gives sector 0, 9 gives 1 and 14 gives 2.
    run.sector = (run.eventCount >= 9) + (run.eventCount >= 14);
    run.eventCurrent = random.from(-1, 3);
    run.eventLine = freshHazardLine(random);
    run.score = random.below(50'000);
    run.nextTiny = random.from(1, 2500);
    run.nextMeteor = random.from(1, 2500);
    run.useBonusCD = random.below(600);
    for (int kind = random.from(0, planetKindCount); kind > 0; --kind)
        run.planetsCatched.push_back({kind, "Pebble"});
    drawShip(run, random);
    return run;
}

SaveProfile touredProfile() {
    return {.intro = false, .toured = true};
}

} // namespace

SaveProfile drawProfile(Random& random) {
    if (random.chance(0.12)) return {};

    SaveProfile profile = touredProfile();
    profile.starium = random.below(random.pick(std::array{10, 200, 100'000}));
    profile.difMax = random.from(0, actCount);
    drawTech(profile, random);
    drawCrew(profile, random);
    profile.continueExist = random.chance(0.8);
    if (profile.continueExist) profile.continueRun = drawRun(random);
    return profile;
}

SaveProfile completeProfile() {
    SaveProfile profile = touredProfile();
    profile.rated = true;
    profile.difMax = actCount;
    profile.guides.clear();
    for (const TechEntry& tech : allTech()) profile.techUnlocked.push_back(tech.id);
    return profile;
}

// Braced initialisers are evaluated from left to right, so the order of these fields is part of
// what a seed gives.
Switches drawSwitches(Random& random) {
    return {.test = random.chance(0.04),
            .statsTest = random.chance(0.15),
            .eventTest = random.chance(0.15),
            .blockSound = random.chance(0.1),
            .blockGuides = random.chance(0.1),
            .dis = random.chance(0.15)};
}

} // namespace vw
