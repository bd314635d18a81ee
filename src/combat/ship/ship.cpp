/*
 * Builds the player's ship and keeps its stats in step with its gear. A new ship takes its stats
 * from the switches, bonuses and deployed tech, a resumed one from the record in the profile, and
 * on the battle screen the gear's share is then added on top. That share stays out of the record:
 * saving takes it off, copies the run and puts it back, so that a resumed ship gets it added just
 * once. Maximum hit points and speed are derived from the stats and have to be worked out again
 * whenever those change.
 */
#include "combat/ship/ship.h"

#include "combat/ship/cannons.h"
#include "combat/ship/handler.h"
#include "combat/ship/hud.h"
#include "combat/ship/motion.h"
#include "combat/status.h"

namespace vw {
namespace {

double hitPointsFor(const StatBlock& stats) {
    return 500 + 5 * stats.armor;
}

// A speed stat of 250, which a new ship normally starts with, gives 0.8 * (1 + 250 / 125) = 2.4.
double moveSpeedFor(const StatBlock& stats) {
    // Outside these limits, which no gear reaches, steering would throw the ship away from the finger.
    return std::clamp(0.8 * (1 + stats.speed / 125), 0.1, 15.0);
}

void buildHull(Game& game, PlayerShip& ship) {
    ship.clip = addContainer(game, game.shipLayer, {}, 0.72);
    ship.base = addContainer(game, *ship.clip);
    ship.sideLeft = addFrame(game, *ship.base, "base", 1);
    ship.sideRight = addFrame(game, *ship.base, "base", 2);
    // Starts below the bottom edge, from where flyIn can glide it up to its station.
    ship.clip->moveTo({screenCentre.x, screenHeight + ship.clip->height()});
}

void buildTouchField(Game& game, PlayerShip& ship) {
    ship.field.clip = addClip(game, game.hudLayer, "stage_pressField", {0, screenHeight});
    ship.field.clip->setSize(1.1 * screenWidth, screenHeight);
    ship.hitf = std::make_shared<VisualEffect>();
    ship.hitf->clip = addFrame(game, *ship.field.clip, "hitFlash", 1);
    ship.hitf->clip->setWidth(1.1 * screenWidth);
}

void outfitForNewRun(const Game& game, PlayerShip& ship) {
    constexpr StatBlock testStats{.damage = 300, .fire = 220, .ammo = 250, .armor = 900, .regen = 150};
    if (game.switches.statsTest) ship.stats = testStats;
    // This assigns the speed instead of adding to it, so it has to come before the bonus points
    // and the head start, whose speed would otherwise be lost.
    ship.stats.speed = game.switches.dis ? 0 : 250;
    ship.stats += game.bonusStats.points();

    ship.stats += headStart(game);
    ship.ammo = game.switches.statsTest ? PlayerShip::ammoMax : 250;
    // Reads the armor, so it follows every addition to the stats: the 30 armor from
    // zitheriumShields alone are worth 150 hit points.
    ship.hp = hitPointsFor(ship.stats);
}

void outfitFromRecord(const ContinueRecord& record, PlayerShip& ship) {
    ship.stats = record.stats;
    ship.gear = record.gear;
    ship.ammo = record.ammo;
    ship.hp = record.hp;
    ship.salv = record.salv;
    ship.cannonSet = record.specialCannon;
}

void outfit(Game& game, PlayerShip& ship) {
    const SaveProfile& profile = game.gameCache;
    if (profile.continueExist) {
        outfitFromRecord(profile.continueRun, ship);
    } else {
        outfitForNewRun(game, ship);
    }
    // gearShare reads these percentages, so they must be in place before createPlayer adds the
    // gear.
    game.bonusStats.addPercents(profile.crewStats);
    ship.moveSpeed = moveSpeedFor(ship.stats);
    // Only a first value in battle. For a resumed ship it is the recorded, perhaps reduced, number
    // of hit points, until updatePlayerStats derives the maximum from the armor.
    ship.hpMax = ship.hp;
}

void flyIn(const Game& game, PlayerShip& ship) {
    if (game.gameCache.toured) {
        glideTo(ship, shipStation, 15);
    } else {
        parkAt(ship, shipStation);
    }
}

/// What one item adds to the stats, after the percentages of tech and crew.
StatBlock gearShare(const Game& game, const GearEntry& item) {
    // How many percent double the stat's points.
    constexpr StatBlock divisors{.damage = 100,
                                 .fire = 100,
                                 .ammo = 75,
                                 .armor = 150,
                                 .speed = 100,
                                 .regen = 125,
                                 .find = 100,
                                 .special = 100,
                                 .specialCD = 100};
    const StatBlock percents = game.bonusStats.percents();
    StatBlock share;
    // An item with 40 armor under a bonus of 150 percent gives 40 * (1 + 150 / 150) = 80.
    for (const Stat stat : allStats)
        share[stat] = whole(item.stats[stat] * (1 + percents[stat] / divisors[stat]));

    // Both techs work from the item's own armor, before percentages, and they add up: 40 armor
    // gives 10 damage and 10 fire here, and 20 more damage below.
    if (checkTech(game, TechId::weightReloaders)) {
        share.damage += whole(item.stats.armor * 0.25);
        share.fire += whole(item.stats.armor * 0.25);
    }
    if (checkTech(game, TechId::destructiveMassAmplifier)) share.damage += whole(item.stats.armor * 0.5);
    return share;
}

// Expects the gear's share to be off the stats already, and a ship with a HUD, since the special
// ability is read from there. The event count is stored one lower than it stands, 7 as 6.
ContinueRecord recordOf(const RunState& run, const PlayerShip& ship) {
    return {
        .dif = run.gameDif,
        .eventCurrent = run.eventlineCurrent,
        .eventCount = run.eventCount - 1,
        .sector = run.sector,
        .score = run.score,
        .salv = ship.salv,
        .hp = ship.hp,
        .ammo = ship.ammo,
        .specialCannon = ship.cannonSet,
        .specialAbility = ship.hud->abiBG.ID,
        .specialAbilityCD = ship.hud->abiBG.cd,
        .nextTiny = run.nextTiny,
        .nextMeteor = run.nextMeteor,
        .planetsCatched = run.planetsCatched,
        .eventLine = run.eventline,
        .useBonusCD = run.useBonusCD,
        .squads = run.squadTotal,
        .stats = ship.stats,
        .gear = ship.gear,
    };
}

} // namespace

PlayerShip& createPlayer(Game& game) {
    game.ship = std::make_shared<PlayerShip>();
    game.hitable.push_back(game.ship);
    PlayerShip& ship = *game.ship;
    ship.player = true;
    buildHull(game, ship);
    buildTouchField(game, ship);

    outfit(game, ship);
    flyIn(game, ship);
    game.display.attachHandler(*ship.clip, [&game] { playerHandler(game); });

    if (game.gameStage == GameStage::battle) {
        // The HUD comes first, because updatePlayerStats may show its ability button.
        createShipHud(game, ship);
        updatePlayerStats(game, /*add=*/true);
    }
    // Caps the hit points, so it has to wait until the gear has settled the maximum.
    updateStatus(game, ship);
    updateCannons(game);
    return ship;
}

// Taking off computes each share afresh instead of remembering it. The gear, the bonus percentages
// and the deployed tech must therefore be the same as when the share was added, or a remainder
// stays in the stats. Current hit points are left alone; updateStatus caps them.
void updatePlayerStats(Game& game, bool add) {
    PlayerShip& ship = *game.ship;
    for (const GearSlot slot : allGearSlots) {
        const StatBlock share = gearShare(game, generateGear(ship.gear[slot]));
        for (const Stat stat : allStats) ship.stats[stat] += add ? share[stat] : -share[stat];
    }
    if (ship.stats.special == 1) ship.hud->abiBG.clip->visible = true;
    ship.hpMax = hitPointsFor(ship.stats);
    ship.moveSpeed = moveSpeedFor(ship.stats);
}

StatBlock headStart(const Game& game) {
    StatBlock points;
    if (checkTech(game, TechId::zitheriumEnlighter)) points.find += 20;
    if (checkTech(game, TechId::zitheriumShields)) points.armor += 30;
    if (checkTech(game, TechId::theOculus)) points.find += 200;
    return points;
}

void saveGame(Game& game) {
    // The maximum drops for a moment here, but the hit points are not capped to it, so the record
    // gets their true number.
    updatePlayerStats(game, /*add=*/false);
    game.gameCache.continueExist = true;
    game.gameCache.continueRun = recordOf(game.run, *game.ship);
    updatePlayerStats(game, /*add=*/true);
}

} // namespace vw
