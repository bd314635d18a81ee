/*
 * Works out what a dead enemy is worth in salvage, bonus drops and score. All three payments start
 * from the entry's level, where a missing level counts as 0 and mostly pays nothing, and grow with
 * the stage, the act or the ship's find stat. A drop list is built in order and rolled in that
 * same order until one entry wins, so its order is part of the odds. Building a list also changes
 * the run, through ammoBoostCD and pressureMode.
 */
#include "combat/enemies/loot.h"

#include "combat/bonuses/spawn.h"
#include "combat/missiles/launch.h"
#include "combat/rewards.h"
#include "drawing/effects.h"

namespace vw {
namespace {

int levelOf(const EnemyUnit& unit) {
    return unit.entry.level.value_or(0);
}

// The find stat is a percentage: 50 gives a factor of 1.5.
double findFactor(const Game& game) {
    return 1 + game.ship->stats.find / 100;
}

// Pays in missiles instead of through addSalv: the amount travels in salvAmount. At stage 3 a
// spark carries 12 to 18, so 6 to 11 of them hold 72 to 198 together.
void burstIntoSparks(Game& game, const Clip& victim) {
    Random& random = game.random;
    const Rect size = victim.bounds();
    for (int left = random.from(6, 11); left > 0; --left) {
        const Point offset{random.spread(0.4 * size.width), random.spread(0.4 * size.height)};
        const MissilePtr spark = missileShoot(game, {MissileId::salvX, victim.position() + offset});
        spark->move = randomOffset(game, 10);
        spark->salvAmount = random.from(4, 6) * game.run.eventCount;
    }
}

int rollBaseSalvage(Random& random, int level) {
    switch (level) {
    case 1: return random.from(6, 8);
    case 2: return random.from(15, 24);
    default: return random.from(60, 99);
    }
}

// Takes levels 1 to 3 only; for another level `at` throws. Ammo has to stay first, because
// buildDrops raises the chance of the front entry.
DropList dropsOfLevel(int level) {
    using enum BonusId;
    constexpr std::array bonuses{ammo, energyRestore, weaponChange, instant, usable, starium};
    constexpr std::array<std::array<double, bonuses.size()>, 3> perMille{{
        {20, 15, 10, 10, 20, 6},
        {75, 35, 25, 20, 40, 20},
        {170, 75, 50, 45, 100, 80},
    }};
    DropList drops;
    for (std::size_t index = 0; index < bonuses.size(); ++index) {
        drops.push_back({bonuses[index], perMille.at(static_cast<std::size_t>(level - 1))[index]});
    }
    return drops;
}

double bossTechChance(EnemyId boss, Act act) {
    constexpr ByAct<double> titan{1000, 700, 400, 100};
    constexpr ByAct<double> stormer{1100, 850, 600, 350};
    return boss == EnemyId::titan ? titan[act] : boss == EnemyId::stormer ? stormer[act] : 1000;
}

/// Each act opens one more tier. A tier with nothing left to find drops nothing.
void addTechDrops(Game& game, const EnemyUnit& victim, DropList& drops) {
    constexpr std::array<Drop, techTierCount> tiers{
        {{BonusId::techTier1, 3}, {BonusId::techTier2, 2}, {BonusId::techTier3, 1}, {BonusId::techTierX, 1}}};
    const Act act = game.run.gameDif;
    const std::size_t before = drops.size();
    for (int tier = 0; tier <= static_cast<int>(act); ++tier) {
        if (!lockedTech(game, tier).empty()) drops.push_back(tiers.at(static_cast<std::size_t>(tier)));
    }
    // Without an open tier a boss gets no extra entry, and pressureMode stays as it was. Otherwise
    // the highest open tier is added once more at the boss's own chance. It stands last, so it is
    // rolled only after all ordinary entries have failed.
    if (!victim.entry.boss || drops.size() == before) return;
    drops.push_back({drops.back().bonus, bossTechChance(victim.ID(), act)});
    game.run.pressureMode = false;
}

DropList buildDrops(Game& game, const EnemyUnit& victim) {
    if (!victim.boss && levelOf(victim) == 0) return {};
    DropList drops = victim.boss ? DropList{{BonusId::ammo, 30}} : dropsOfLevel(levelOf(victim));
    // The boost is spent when the list is built, whether or not ammo is won. A level 1 victim's
    // ammo goes from 20 to 80 per mille.
    if (game.run.ammoBoostCD == 0) {
        drops.front().chance *= 4;
        game.run.ammoBoostCD = 210;
    }
    addTechDrops(game, victim, drops);
    return drops;
}

} // namespace

void paySalvage(Game& game, const EnemyUnit& victim) {
    const int level = levelOf(victim);
    // Level 3 gives a chance of 1 in 100, and level 0 none, so a unit without a level bursts only
    // if it erupts. Sparks replace the normal payment.
    if (victim.erupts || game.random.chance(level * level / 900.0))
        return burstIntoSparks(game, *victim.clip);
    if (level == 0) return;
    // At stage 5 with a find of 50 the share is 80 * 1.5 / 100 = 1.2, so a base roll of 20 pays
    // 24.
    const double share = (40 + 8 * game.run.eventCount) * findFactor(game) / 100;
    addSalv(game, whole(rollBaseSalvage(game.random, level) * share), victim.clip.get());
}

void rollDrop(Game& game, EnemyUnit& victim) {
    if (game.run.timeline == Timeline::tour) return;
    // An entry's own list replaces the built one entirely, so such a victim neither uses the ammo
    // boost nor gets tech drops.
    const DropList drops = victim.entry.drop ? *victim.entry.drop : buildDrops(game, victim);
    if (drops.empty()) return;

    victim.lastHit = true;
    // Chances are per mille: 20 with a find factor of 1.5 wins in 3% of rolls. The search stops at
    // the first win, which is what limits a kill to one bonus.
    const auto won = std::ranges::find_if(
        drops, [&](const Drop& drop) { return game.random.chance(drop.chance * findFactor(game) / 1000); });
    if (won != drops.end()) createBonus(game, won->bonus, victim.clip->position(), /*touchable=*/true);
}

void payScore(Game& game, const EnemyUnit& victim) {
    // A fixed score is paid as it is, without act or stage, and is the only one announced with the
    // unit's name.
    if (victim.entry.score) return addScore(game, *victim.entry.score, Notice::kill, victim.entry.name);

    constexpr ByAct<double> actFactor{0.5, 1, 1.5, 2.25};
    const int level = levelOf(victim);
    const int stage = game.run.eventCount;
    // Level 3 at stage 10 gives 9 * 20 / 3 = 60, and the third act makes it 90. The inner rounding
    // comes before the act's factor. The 10.0 keeps the stage's share from truncating.
    if (level > 0)
        addScore(game,
                 whole(whole(level * level * (10 + stage * stage / 10.0) / 3) * actFactor[game.run.gameDif]));
}

} // namespace vw
