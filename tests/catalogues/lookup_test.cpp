/*
 * Checks that catalogue lookups find the entry that belongs to an ID and give an empty entry for
 * an ID that has none. It also checks the two value types built on those entries: the loadout,
 * which holds one item for each slot, and the bonus set, which keeps points and percents apart.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "catalogues/crew.h"
#include "catalogues/gear.h"
#include "catalogues/notes.h"
#include "catalogues/squads.h"
#include "catalogues/talks.h"
#include "catalogues/tech.h"

namespace vw {
namespace {

/// A missing row leaves its ID without an entry, and a row copied with its ID unchanged is never found.
template <typename Entry, typename Id>
void expectOneEntryEach(std::span<const Entry> catalogue, Id first, Id last) {
    // IDs run without gaps, so notes 1 to 16 need 16 entries. An entry past the last ID given here
    // fails the count, so a longer catalogue needs a new last ID below.
    ASSERT_EQ(std::ssize(catalogue), static_cast<int>(last) - static_cast<int>(first) + 1);
    for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id)
        EXPECT_EQ(std::ranges::count(catalogue, static_cast<Id>(id), &Entry::id), 1) << "ID " << id;
}

TEST(CatalogueLookup, EveryIdHasOneEntry) {
    expectOneEntryEach(allMissiles(), MissileId::rocket, MissileId::bomb);
    expectOneEntryEach(allCannons(), CannonId::photonCannon, CannonId::smiteRay);
    expectOneEntryEach(allEnemies(), EnemyId::trooper, EnemyId::shieldsStrong);
    expectOneEntryEach(allBonuses(), BonusId::ammo, BonusId::salv);
    expectOneEntryEach(allTech(), TechId::criticalCovers, TechId::ghostCharge);
    expectOneEntryEach(allCrewRoles(), CrewRole::mechanic, CrewRole::smith);
    expectOneEntryEach(allNotes(), 1, 16);
    expectOneEntryEach(allCrewTalks(), CrewTalkId::intro1, CrewTalkId::end);
    expectOneEntryEach(allBossTalks(), BossTalkId::opening, BossTalkId::ancientFinalOut);

    // Comparing addresses shows that the lookup returns the catalogue's own entry. If two squads
    // shared an ID, one of them would fail.
    for (const SquadEntry& squad : allSquads()) EXPECT_EQ(&generateSquadDetails(squad.id), &squad);
    for (const GearEntry& item : allGear()) EXPECT_EQ(generateGear(item.id).name, item.name);
}

TEST(CatalogueLookup, AnIdWithoutAnEntryGivesAnEmptyOne) {
    EXPECT_TRUE(generateCannonSet(static_cast<CannonSetId>(5)).slots.empty());
    EXPECT_TRUE(generateSquadDetails(static_cast<SquadGroupId>(0)).squads.empty());
    EXPECT_TRUE(generateNote(17).text.empty());
    EXPECT_EQ(generateTech(static_cast<TechId>(41)).stats, BonusStatSet{});
    EXPECT_EQ(generateTech(std::nullopt).stats, BonusStatSet{}) << "an empty tier is not tech 0";

    // An unknown number still keeps its slot, so the item can be told to be an engine even though
    // it has no name or stats.
    const GearEntry unknown = generateGear(gearId(GearSlot::engine, 4));
    EXPECT_EQ(unknown.type(), GearSlot::engine);
    EXPECT_EQ(unknown.stats, StatBlock{});
    EXPECT_TRUE(unknown.name.empty());
}

TEST(GearLoadout, KeepsTheSlotsApart) {
    GearLoadout loadout;
    loadout.fit(gearId(GearSlot::booster, 19));
    EXPECT_TRUE(loadout.has(GearId::derazer));
    EXPECT_FALSE(loadout.has(GearId::perfectElectroplates)) << "number 19 of another slot";

    loadout.fit(GearId::repairBot);
    // Both items belong to the same slot, so fitting the second takes the first out.
    EXPECT_FALSE(loadout.has(GearId::derazer));

    // Numbers from a damaged profile.
    EXPECT_EQ(gearId(GearSlot::core, 101), GearId::noCore);
    EXPECT_EQ(gearId(GearSlot::armor, -99), GearId::noArmor);
}

TEST(Stats, BonusesKeepEachStatsPointsAndPercentsApart) {
    // The values alternate between points and percent for seven stats, 1 and 11 for the first. The
    // final 9 is points alone, and the eighth stat has no bonus, hence the zeros below.
    const BonusStatSet bonus{1, 11, 2, 12, 3, 13, 4, 14, 5, 15, 6, 16, 7, 17, 9};
    EXPECT_EQ(bonus.points(), (StatBlock{1, 2, 3, 4, 5, 6, 7, 0, 9}));
    EXPECT_EQ(bonus.percents(), (StatBlock{11, 12, 13, 14, 15, 16, 17, 0, 0}));

    BonusStatSet sum;
    sum += bonus;
    EXPECT_EQ(sum, bonus);
    sum.addPercents({.armor = 30});
    sum -= bonus;
    // Taking the bonus away again leaves just the 30 percent, so adding and subtracting cancel out
    // in each field.
    EXPECT_EQ(sum, BonusStatSet{.armorP = 30});
}

} // namespace
} // namespace vw
