// Clip and sound names are checked by the compiler. These tests check what it cannot: that every ID which an
// entry names has an entry of its own, and that no entry lacks a part which its readers take for granted.

#include <set>
#include <variant>

#include <gtest/gtest.h>

#include "catalogues/bonuses.h"
#include "catalogues/cannons.h"
#include "catalogues/enemies.h"
#include "catalogues/gear.h"
#include "catalogues/missiles.h"
#include "catalogues/squads.h"
#include "catalogues/tech.h"

namespace vw {
namespace {

// Looking up a missile without an entry is expected to give a size of 0, so this tells whether the
// ID leads to a real missile.
bool canFly(MissileId id) {
    return generateMissileDetails(id).size > 0;
}

// An empty list passes, so callers need not ask first whether there is anything to drop.
void expectCanDrop(const DropList& drops) {
    for (const Drop& drop : drops) {
        const BonusEntry& bonus = generateBonusDetails(drop.bonus);
        EXPECT_TRUE(bonus.model) << "bonus " << static_cast<int>(drop.bonus);
    }
}

TEST(CatalogueReferences, MissilesSplitIntoMissilesThatSplitNoFurther) {
    for (const MissileEntry& missile : allMissiles()) {
        if (!missile.splits) continue;
        SCOPED_TRACE(static_cast<int>(missile.id));
        EXPECT_TRUE(canFly(missile.splits->child));
        // A missile from a split must not split again, so splitting ends after one step and cannot
        // run in a circle.
        EXPECT_FALSE(generateMissileDetails(missile.splits->child).splits);
    }
}

TEST(CatalogueReferences, CannonsHaveAModelAndAMissile) {
    for (const CannonEntry& cannon : allCannons()) {
        SCOPED_TRACE(cannon.name);
        EXPECT_TRUE(cannon.model);
        EXPECT_TRUE(canFly(cannon.missile));
    }
}

TEST(CatalogueReferences, EveryOfferedCannonSetCanBeShownMountedAndPaidFor) {
    // This is a copy, so adding the late sets leaves the catalogue's own list alone. Together the
    // two lists must be as long as the catalogue of sets.
    std::vector<CannonSetId> offered = generateBonusDetails(BonusId::weaponChange).weapons;
    offered.insert(offered.end(), lateCannonSets.begin(), lateCannonSets.end());
    EXPECT_EQ(offered.size(), allCannonSets().size());

    for (const CannonSetId id : offered) {
        SCOPED_TRACE(static_cast<int>(id));
        const CannonSetEntry& set = generateCannonSet(id);
        EXPECT_TRUE(generateCannonDetails(set.label).icon);
        EXPECT_TRUE(generateCannonDetails(set.cannon).cost);
        // This has to stop the test, because back() on an empty list is undefined.
        ASSERT_FALSE(set.slots.empty());
        EXPECT_LT(set.slots.back(), cannonSlotCount);
    }
    // The cannon that the player starts with is not for sale, so it must have no cost, unlike
    // those offered above.
    EXPECT_FALSE(generateCannonDetails(baseCannons().cannon).cost);
}

TEST(CatalogueReferences, EnemiesFireAndDropThingsThatExist) {
    for (const EnemyEntry& enemy : allEnemies()) {
        SCOPED_TRACE(static_cast<int>(enemy.id));
        EXPECT_TRUE(!enemy.weapon || canFly(enemy.weapon->missile));
        // An enemy may lack a model only if it neither fades on death nor warms up.
        EXPECT_TRUE(enemy.model || (!enemy.onDeath.fade && !enemy.warming)) << "both copy the model";
        expectCanDrop(enemy.drop.value_or(DropList{}));
    }
}

TEST(CatalogueReferences, BonusesCanBeSeenAndHeardAndCarriersHoldThingsThatExist) {
    for (const BonusEntry& bonus : allBonuses()) {
        SCOPED_TRACE(bonus.name);
        EXPECT_TRUE(bonus.model && bonus.dropSound);
        // The two go together both ways: what can be broken holds something, and what holds
        // something can be broken.
        EXPECT_EQ(bonus.breakable, !bonus.drop.empty());
        expectCanDrop(bonus.drop);
    }
}

TEST(CatalogueReferences, SquadsAndGroupsNameEntriesThatExist) {
    for (const SquadEntry& squad : allSquads()) {
        SCOPED_TRACE(static_cast<int>(squad.id));
        for (const SquadToken& token : squad.squad) {
            // A token is either a unit or a wait, and a unit's kind need not be an enemy. A null
            // enemy therefore passes the first check, and the wait is read only when there is no
            // unit.
            const auto* unit = std::get_if<SquadUnit>(&token);
            const auto* enemy = unit ? std::get_if<EnemyId>(&unit->kind) : nullptr;
            EXPECT_TRUE(!enemy || generateEnemyDetails(*enemy).alien);
            EXPECT_TRUE(unit || std::get<SquadWait>(token).frames > 0) << "a wait of 0 never runs out";
        }
    }
    for (const SquadGroupEntry& group : allSquadGroups())
        for (const SquadId id : group.squads) EXPECT_FALSE(generateSquadDetails(id).squad.empty());
}

TEST(CatalogueReferences, EveryTechButTheScopesCanBeUnlockedInExactlyOneTier) {
    // A multiset keeps repeats, so a tech placed in two tiers counts 2 below instead of vanishing.
    std::multiset<TechId> inGrid;
    for (int tier = 0; tier < techTierCount; ++tier)
        for (const TechId id : techOfTier(tier)) inGrid.insert(id);

    // One less than the catalogue, because the scopes are in no tier. An ID in the grid without an
    // entry would also upset this number.
    EXPECT_EQ(inGrid.size(), allTech().size() - 1);
    for (const TechEntry& tech : allTech()) {
        SCOPED_TRACE(tech.name);
        EXPECT_EQ(inGrid.count(tech.id), tech.id == TechId::redcrystalScopesV33 ? 0u : 1u);
        EXPECT_TRUE(tech.model);
    }
}

TEST(CatalogueReferences, AllGearCanBeInspected) {
    for (const GearEntry& item : allGear()) {
        SCOPED_TRACE(item.name);
        EXPECT_FALSE(item.info.empty());
        // Number 0 stands for an empty slot and has nothing to show, while other gear needs a
        // model. The text above is required of both.
        EXPECT_EQ(item.model.has_value(), numberOf(item.id) != 0);
    }
}

} // namespace
} // namespace vw
