/*
 * Turns a collected bonus into its reward. applyBonus deals with tech tiers first, then flashes
 * the ship for most other kinds and hands over to one function per reward. Rewards reach three
 * places: the ship, for ammo, repairs and cannons; the run, for planets and missions; and the
 * saved profile, for starium and tech, which is stored as soon as it changes.
 */
#include "combat/bonuses/pickups.h"

#include "combat/abilities.h"
#include "combat/bonuses/spawn.h"
#include "combat/rewards.h"
#include "combat/ship/cannons.h"
#include "combat/ship/hud.h"
#include "combat/status.h"
#include "drawing/effects.h"
#include "drawing/text.h"

namespace vw {
namespace {

/// From this much ammo on, the player needs no reminder of the special cannons.
constexpr double plentyOfAmmo = 500;

void note(Game& game, const std::string& text, int score = 0) {
    addScore(game, score, Notice::bonus, text);
}

void ringButton(Game& game, Point at, double scale, int hold) {
    createEffect(game, game.hudLayer, at, scale, "stage_flash", {0, 0.1, hold});
}

void takeAmmo(Game& game, const PlayerShip& ship) {
    note(game, "Instant ammo!");
    addAmmo(game, 200, /*flashes=*/true);
    // The ammo is added before this test, so the new total decides: a ship brought from 350 to 550
    // gets no reminder.
    if (ship.ammo > plentyOfAmmo) return;
    constexpr Point at{15, ammoButtonCentre.y};
    createButtonBurst(game, at, 0.6, 0.15);
    ringButton(game, at, 0.6, 60);
}

void takeRepair(Game& game, PlayerShip& ship) {
    note(game, "Instant repair!");
    // The share is of the maximum, not of the damage: with hpMax at 200 it is 30, however much is
    // left.
    ship.hp += 0.15 * ship.hpMax;
    updateStatus(game, ship);
}

void takeCannons(Game& game, PlayerShip& ship, CannonSetId set) {
    note(game, "Cannon: " + std::string{generateCannonDetails(generateCannonSet(set).label).name});
    const Point at = ship.clip->position();
    // Three copies of one wave, where the larger ones also have the higher rates in their curves.
    createEffect(game, game.shipLayer, at, 3, "wave_05", {1, 0.2, 0});
    createEffect(game, game.shipLayer, at, 2, "wave_05", {0.5, 0.1, 0});
    createEffect(game, game.shipLayer, at, 1, "wave_05", {0.25, 0.05, 0});

    addAmmo(game, 250, /*flashes=*/true);
    // updateCannons is given only the game, so the new set has to be on the ship before the call.
    ship.cannonSet = set;
    updateCannons(game);
    if (ship.ammo > plentyOfAmmo) return;
    createButtonBurst(game, ammoButtonCentre, 0.5, 0.2);
    ringButton(game, ammoButtonCentre, 0.5, 90);
}

void takeItem(Game& game, PlayerShip& ship, PlayerAbility item) {
    // There is one slot, so an item still waiting in it is replaced.
    ship.hud->useBG.ID = item;
    updateEffectBar(game);
    createButtonBurst(game, {300, 465}, 0.5, 0.2);
    ringButton(game, {307, 445}, 0.5, 90);
}

void takePlanet(Game& game, const BonusPickup& bonus) {
    RunState& run = game.run;
    // Score and mission progress are given for a repeated planet too; only the collection refuses
    // duplicates.
    note(game, "Tiny Planet: " + bonus.planet.nick, bonus.worth);
    // Two of a kind can be on the screen at once, but the collection has one place for each.
    if (!contains(run.planetsCatched, bonus.planet)) run.planetsCatched.push_back(bonus.planet);
    // Tested after the planet is added, so the last missing one already sets nextTiny to -1.
    if (allPlanetsCaught(run)) run.nextTiny = -1;
    countForMission(game, MissionKind::catchPlanet);
}

void takeStarium(Game& game, PlayerShip& ship) {
    constexpr ByAct<int> least{1, 3, 3, 5};
    constexpr ByAct<int> most{1, 3, 6, 11};
    // Both tables are indexed by the act, and the range widens with it: exactly 1 in the first, 3
    // in the second, 3 to 6 in the third and 5 to 11 in the fourth.
    const int amount = game.random.from(least[game.run.gameDif], most[game.run.gameDif]);
    game.gameCache.starium += amount;
    storeProfile(game);
    note(game, std::to_string(amount) + " Starium Found!");
    // The display shows the profile's new total, not the amount found, so it is written after the
    // addition.
    rewriteText(*ship.hud->stariumTxt, std::to_string(game.gameCache.starium));
}

/// It moves up above the notices while a boss's bubble needs the middle of the screen.
void showTechFanfare(Game& game) {
    const EnemyPtr& boss = game.eventArr.boss;
    const double top = boss && boss->say ? 58 : 180;
    const auto show = [&](int frame, double y, double scale, EffectCurve curve) {
        const EffectPtr piece =
            createEffect(game, game.overlayLayer, {screenCentre.x, y}, scale, "stage_techUnlocked", curve);
        piece->clip->gotoAndStop(frame);
        piece->presistPause = true;
    };
    // Two pairs, each a lettering frame with frame 3, the second pair 30 lower. They stand at 180
    // and 210, or at 58 and 88 while a boss is speaking.
    show(1, top, 0.5, {0.002, 0.05, 15});
    show(3, top, 0.3, {0.05, 0.2, 5});
    show(2, top + 30, 0.5, {0.001, 0.2, 30});
    show(3, top + 30, 0.3, {0.05, 0.2, 5});
}

void takeTech(Game& game, int tier) {
    const std::vector<TechId> locked = lockedTech(game, tier);
    // With nothing left to unlock in the tier, the bonus is used up without sound, notice or save.
    if (locked.empty()) return;

    game.audio.play("techUnlock");
    note(game, "New Tech unlocked!");
    SaveProfile& profile = game.gameCache;
    const TechId found = game.random.pick(locked);
    // The find goes into two lists, the lasting one and the one of new tech, and both are filled
    // before the profile is stored.
    profile.techUnlocked.push_back(found);
    profile.techNewID.push_back(found);
    profile.techNew = true;
    storeProfile(game);
    showTechFanfare(game);
}

} // namespace

void applyBonus(Game& game, const BonusPickup& bonus) {
    using enum BonusId;
    PlayerShip& ship = *game.ship;
    // Tech tiers are a range of ids, not single cases, so they are sorted out before the switch.
    // They also skip the flash below.
    if (const std::optional<int> tier = techTierOf(bonus.ID())) return takeTech(game, *tier);
    if (!isOneOf(bonus.ID(), weaponChange, instant, usable)) startFlash(ship, 3);

    switch (bonus.ID()) {
    case ammo: return takeAmmo(game, ship);
    case energyRestore: return takeRepair(game, ship);
    case weaponChange: return takeCannons(game, ship, bonus.wep);
    case instant: return castAbility(game, bonus.effID);
    case usable: return takeItem(game, ship, bonus.effID);
    case tinyPlanet: return takePlanet(game, bonus);
    case fireFeather: return countForMission(game, MissionKind::gatherFeathers);
    case starium: return takeStarium(game, ship);
    // The amount grows with the run: 5 at eventCount 0, 20 at eventCount 3.
    case salv: return addSalv(game, 5 + 5 * game.run.eventCount, bonus.clip.get());
    default: return;
    }
}

} // namespace vw
