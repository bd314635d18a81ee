/*
 * Outfits a ship with tech and gear, steps it frame by frame and checks its stats, timers,
 * steering, death and talk. Entering the battle stage builds the ship anew from the deployed tech,
 * or from the record that saveGame left, so tests call changeStage to see what carries over.
 * Several timers are set close to their end to make an event fall on a known step, and callPause
 * shows which of them stand still.
 */
#include "combat/ship/ship.h"

#include "combat/armed_ship.h"
#include "combat/ship/hud.h"
#include "combat/ship/motion.h"
#include "combat/status.h"
#include "drawing/speech.h"
#include "screens/screens.h"
#include "state/flow.h"

namespace vw {
namespace {

using ShipTest = ArmedShipTest;

TEST_F(ShipTest, DeployedTechOutfitsANewShip) {
    EXPECT_EQ(ship().stats, StatBlock{.speed = 250});
    EXPECT_EQ(ship().hp, 500);

    game().gameCache.tech = {TechId::photonWires, TechId::zitheriumShields, TechId::theOculus};
    changeStage(game(), GameStage::battle);
    EXPECT_EQ(ship().stats, (StatBlock{.armor = 65, .speed = 250, .find = 200, .specialCD = 30}));
    // A point of armor is worth five hit points: 500 + 65 * 5 = 825.
    EXPECT_EQ(ship().hp, 825);
}

TEST_F(ShipTest, GearIsScaledByThePercentagesAndComesOffExactly) {
    deploy(TechId::weightReloaders);
    game().bonusStats = {.ammoP = 15, .armorP = 30};
    const StatBlock bare = ship().stats;
    for (const GearId id : {GearId::saTechV2, GearId::sathianPlates, GearId::firepowerGenerator})
        ship().gear.fit(id);

    updatePlayerStats(game(), true);
    const StatBlock fitted{
        .damage = 5, .fire = 5, .ammo = 120, .armor = 24, .speed = 250, .special = 1, .specialCD = 25};
    EXPECT_EQ(ship().stats, fitted);
    // Armor raises the ceiling, 500 + 24 * 5 = 620, but the hit points the ship holds stay at 500.
    EXPECT_EQ(ship().hpMax, 620);
    EXPECT_EQ(ship().hp, 500);
    EXPECT_TRUE(ship().hud->abiBG.clip->visible);

    // Taking the gear off must subtract exactly the scaled amounts that fitting it added, or the
    // stats would drift with each change of gear.
    updatePlayerStats(game(), false);
    EXPECT_EQ(ship().stats, bare);
}

TEST_F(ShipTest, ARecordedShipComesBackWithItsGearCountedOnce) {
    ship().gear.fit(GearId::cosmicExCore);
    updatePlayerStats(game(), true);
    ship().hp = 321;
    ship().ammo = 90;
    ship().cannonSet = CannonSetId::ray;
    ship().hud->abiBG.ID = PlayerAbility::cannonBoost;
    const StatBlock stats = ship().stats;

    saveGame(game());
    // Rebuilds the ship from the record. The recorded stats already hold the gear, so adding it
    // once more would push the ceiling past 650.
    changeStage(game(), GameStage::battle);
    EXPECT_EQ(ship().stats, stats);
    EXPECT_EQ(ship().hp, 321);
    EXPECT_EQ(ship().hpMax, 650);
    EXPECT_EQ(ship().cannonSet, CannonSetId::ray);
    EXPECT_EQ(ship().hud->abiBG.ID, PlayerAbility::cannonBoost);
    EXPECT_EQ(ammoButtonState(*ship().hud), AmmoButtonState::unavailable);
}

TEST_F(ShipTest, ARecordedCooldownComesBackOnlyWithItsAbility) {
    struct Case {
        std::optional<PlayerAbility> ability;
        int cd; ///< When the run is taken up again.
    };
    // The cooldown is set to 700 before both saves, yet without an ability it comes back as 0. The
    // second case runs on the ship that the first one rebuilt.
    for (const Case& recorded : {Case{PlayerAbility::thunderChain, 700}, Case{std::nullopt, 0}}) {
        ship().hud->abiBG.ID = recorded.ability;
        ship().hud->abiBG.cd = 700;
        saveGame(game());
        changeStage(game(), GameStage::battle);
        EXPECT_EQ(ship().hud->abiBG.ID, recorded.ability);
        EXPECT_EQ(ship().hud->abiBG.cd, recorded.cd);
    }
}

TEST_F(ShipTest, TheAmmoButtonTurnsOnlyOnceTheAmmoHasPassedAHundred) {
    using enum AmmoButtonState;
    // The order matters, since 100 gives two answers: ready at the start, but unavailable when
    // climbing back from 95. It takes 101 to turn the button again, and 1150 is cut to 1000.
    const std::pair<double, AmmoButtonState> steps[] = {
        {100, ready}, {95, unavailable}, {100, unavailable}, {101, ready}, {1150, ready}};
    for (const auto& [ammo, state] : steps) {
        ship().ammo = ammo;
        ammoHandler(game(), false);
        EXPECT_EQ(ammoButtonState(*ship().hud), state) << ammo;
    }
    EXPECT_EQ(ship().ammo, 1000);
}

TEST_F(ShipTest, RegeneratesAsItsBoosterSays) {
    struct Case {
        GearId booster;
        double hp;
        double ammo;
    };
    for (const Case& gain : {Case{GearId::noBooster, 20, 16}, Case{GearId::gouthanDevice, 0, 26},
                             Case{GearId::silvereanRecuperator, 70, 0}}) {
        ship().gear.fit(gain.booster);
        ship().stats = {.ammo = 50, .regen = 30};
        ship().hp = ship().ammo = 100;
        // Steps as many frames as the repair clock has left, so that one repair falls due. This
        // regen is that clock, not the stat of the same name set above.
        stepShip(ship().regen);
        EXPECT_EQ(ship().hp, 100 + gain.hp);
        EXPECT_EQ(ship().ammo, 100 + gain.ammo);
        EXPECT_FALSE(ship().Flash);
    }
}

TEST_F(ShipTest, DeathDropsTheRunAtOnceAndShowsTheResultsAfterItsExplosions) {
    saveGame(game());
    storeProfile(game());
    ship().hp = -40;
    updateStatus(game(), ship());
    EXPECT_EQ(ship().hpBar->scaleY, 0);
    // The record is dropped as soon as the ship dies, while the results screen is still 65 frames
    // of play away.
    EXPECT_EQ(storage.stored.at("continueExist"), false);

    callPause(game(), true);
    // These 100 frames pass under the pause and do not shorten the 65 counted below.
    wait(100);
    callPause(game(), false);
    EXPECT_EQ(waitUntil([&] { return game().gameStage == GameStage::results; }), 65);
}

TEST_F(ShipTest, CannotDieInTheStory) {
    launchInto(GameStage::storyIntro);
    createPlayer(game());
    ship().hp = -500;
    stepShip(200); // Each repair looks at the hit points.
    EXPECT_FALSE(ship().dying);
    EXPECT_FALSE(game().moveToStage);
}

TEST_F(ShipTest, FliesAcrossInShrinkingSteps) {
    const auto framesToFly = [&](double from, double to) {
        ship().clip->x = from;
        ship().clickLoc = Point{to, 430};
        // Gives the number of frames until the ship stands at its goal. The same distance of 150
        // takes 10 to the right and 12 to the left.
        return waitUntil([&] { return std::abs(ship().clip->x - to) < 1e-9; });
    };
    EXPECT_EQ(framesToFly(100, 250), 10);
    EXPECT_EQ(framesToFly(250, 100), 12);
}

TEST_F(ShipTest, TimedPerksComeEveryFifteenSecondsButNotAtTheTrader) {
    game().gameCache.tech = {TechId::thermalHeart, TechId::supplyGenerator};
    ship().gear.fit(GearId::overlordCore);
    ship().gear.fit(GearId::forcefieldGenerator);
    // A count of 1 makes the next step the due one. The round after that comes 450 frames later,
    // so the 449 steps below stop just short of it.
    ship().effectPer15 = 1;
    stepShip(1);
    EXPECT_TRUE(ship().reflects);
    stepShip(449);
    EXPECT_FALSE(ship().reflects);
    game().run.timeline = Timeline::traderVisit;
    // Long enough for another round, but at the trader it is held back, so the stats show one
    // gain. It then comes on the first step after the visit.
    stepShip(500);
    EXPECT_EQ(ship().stats, (StatBlock{.damage = 3, .fire = 11, .speed = 250}));

    game().run.timeline = Timeline::squadWave;
    stepShip(1);
    EXPECT_EQ(ship().stats, (StatBlock{.damage = 6, .fire = 22, .speed = 250}));
    EXPECT_EQ(ship().ammo, 450);
    stepShip(3);
    EXPECT_EQ(ship().clip->tint, Tint{});
}

TEST_F(ShipTest, EachItemDoesItsPartEveryFifteenSeconds) {
    struct Case {
        GearId item;
        double statPoints; ///< Gained across damage, fire, armor and regen.
        double hp;
    };
    for (const Case& tick : {Case{GearId::teraTech, 5, 100}, Case{GearId::inventionStation, 20, 100},
                             Case{GearId::astralAlternator, 3, 100}, Case{GearId::survivalBeacon, 0, 175}}) {
        ship().gear = {};
        ship().gear.fit(tick.item);
        ship().stats = {};
        ship().hp = 100;
        // Keeps the ordinary repair 60 frames off, so the hit points gained in the single step
        // come from the item.
        ship().regen = 60;
        endFlash(ship());
        ship().effectPer15 = 1;
        stepShip(1);
        const StatBlock& stats = ship().stats;
        EXPECT_EQ(stats.damage + stats.fire + stats.armor + stats.regen, tick.statPoints)
            << static_cast<int>(tick.item);
        EXPECT_EQ(ship().hp, tick.hp);
    }
    // Reads what the last case left behind, so the beacon with its repair of 75 has to stay at the
    // end of the table.
    EXPECT_EQ(ship().Flash, 3) << "the repair's own short flash";
}

TEST_F(ShipTest, TechAndCoreSpeedUpTheShotsTogether) {
    const auto shotSpeed = [&](bool pecker, bool archiTech) {
        game().missileArr.clear();
        game().gameCache.tech = {};
        if (pecker) deploy(TechId::supersoundPecker);
        ship().gear.fit(archiTech ? GearId::archiTechNew : GearId::noCore);
        updateCannons(game());
        ship().aniCount = 2; // Holds the pulse, which sizes the shots, for the frame.
        ship().fire = true;
        stepShip(1);
        return game().missileArr.at(0)->move.y;
    };
    const double plain = shotSpeed(false, false);
    EXPECT_DOUBLE_EQ(shotSpeed(true, false), plain * 1.35);
    EXPECT_DOUBLE_EQ(shotSpeed(false, true), plain * 1.25);
    // The two gains multiply: 1.35 * 1.25 = 1.6875, where adding them would give 1.6.
    EXPECT_DOUBLE_EQ(shotSpeed(true, true), plain * 1.35 * 1.25);
}

TEST_F(ShipTest, APauseHoldsSteeringFireAndTheClocksOfPlayButNotTheShipsOwnTimers) {
    ship().clickLoc = Point{60, 300};
    ship().fire = true;
    ship().hp = 100;
    // Within the 20 paused steps this repair falls due once, and the slot's cooldown of 20 runs
    // out.
    ship().regen = 10;
    ItemSlot& slot = ship().hud->abiBG;
    slot.clip->visible = true;
    slot.clip->gotoAndStop(ItemSlot::coolingFrame);
    slot.cd = 20;
    const ClipPtr nose = ship().cannons[3]->clip;
    nose->gotoAndStop(30);
    const Point at = ship().clip->position();
    const int idleTime = ship().idleTime;
    const int effectPer15 = ship().effectPer15;

    callPause(game(), true);
    stepShip(20);
    EXPECT_EQ(ship().clip->position(), at);
    EXPECT_TRUE(game().missileArr.empty());
    EXPECT_EQ(ship().idleTime, idleTime);
    EXPECT_EQ(ship().effectPer15, effectPer15);
    EXPECT_NE(nose->currentFrame(), 30) << "the reload goes on";
    EXPECT_EQ(ship().hp, 110) << "and so does the repair";
    EXPECT_EQ(slot.clip->currentFrame(), ItemSlot::readyFrame);

    parkAt(ship(), {200, 400});
    stepShip(30);
    EXPECT_EQ(ship().clip->position(), (Point{200, 400})) << "a script's glide goes on too";
}

TEST_F(ShipTest, ATalkWaitsThroughAPauseAndEndsWithItsLastBubble) {
    say(game(), CrewTalkId::loreTalk1);
    callPause(game(), true);
    wait(200);
    callPause(game(), false);
    // The first bubble comes 90 frames after the pause is lifted; the 200 frames waited under it
    // count for nothing.
    EXPECT_EQ(waitUntil([&] { return ship().sayMC != nullptr; }), 90);

    const ClipPtr first = ship().sayMC;
    EXPECT_EQ(waitUntil([&] { return !ship().say; }), 360);
    EXPECT_FALSE(ship().sayMC);
    EXPECT_FALSE(first->onDisplay());
}

} // namespace
} // namespace vw
