/*
 * Sets one shot or a few at exact points on or near units and the ship, flies them a counted
 * number of passes and reads the damage done. A shot's side decides whom it hurts, while
 * missileArr and storeMissiles tell whether it still flies, waits for reuse or is gone for good.
 * The last two tests step chain lightning and impact effects instead of flying missiles.
 */
#include "combat/abilities.h"
#include "combat/armed_ship.h"
#include "combat/missiles/chain.h"
#include "combat/missiles/hits.h"
#include "combat/ship/ship.h"
#include "core/effect_list.h"

namespace vw {
namespace {

using MissilesTest = ArmedShipTest;

constexpr Point midfield{160, 200};

TEST_F(MissilesTest, TheActScalesOnlyTheEnemysShots) {
    EXPECT_DOUBLE_EQ(placeShot(MissileId::trooperPlasma, midfield, false)->dmg, 32.2);
    game().run.gameDif = Act::finalAct;
    // The full damage is 230. The act in force at the start lets 0.14 of it through (32.2) and the
    // final act 0.6 (138), while the player's own shot keeps the whole.
    EXPECT_DOUBLE_EQ(placeShot(MissileId::trooperPlasma, midfield, false)->dmg, 138);
    EXPECT_DOUBLE_EQ(placeShot(MissileId::trooperPlasma, midfield, true)->dmg, 230);
}

TEST_F(MissilesTest, AShotIsPooledPastTheMarginAndUsedAgain) {
    // Right on the margin the shot still flies; one step of 1 to the side takes it past and into
    // the pool.
    const MissilePtr shot = placeShot(MissileId::photon, {384, 528}, true);
    flyMissiles(1);
    EXPECT_EQ(shots(MissileId::photon), 1);
    shot->move.x = 1;
    flyMissiles(1);
    EXPECT_EQ(shots(MissileId::photon), 0);
    EXPECT_FALSE(shot->clip->visible);

    // The same object comes back, so what its last flight left in visible and side must be set
    // afresh.
    EXPECT_EQ(placeShot(MissileId::photon, midfield, false), shot);
    EXPECT_TRUE(shot->clip->visible);
    EXPECT_FALSE(shot->side);
}

TEST_F(MissilesTest, ShrinkingShotsVanishForGood) {
    const MissilePtr ember = placeShot(MissileId::warlordFragment, midfield, true);
    flyMissiles(45);
    EXPECT_FALSE(ember->clip->onDisplay());
    EXPECT_TRUE(game().missileArr.empty() && game().storeMissiles.empty());
}

TEST_F(MissilesTest, AShotSinksInAndThenHitsOnlyTheFirstUnitUnderIt) {
    const EnemyPtr first = addTarget(midfield);
    const EnemyPtr second = addTarget(midfield);
    // A waitPene of 2 keeps the first pass from hurting. The photon is spent on the first target,
    // so the second, on the same spot, loses nothing.
    placeShot(MissileId::photon, midfield, true)->waitPene = 2;
    flyMissiles(1);
    EXPECT_EQ(first->hp, targetHp);
    flyMissiles(5);
    EXPECT_EQ(first->hp, targetHp - 110);
    EXPECT_EQ(second->hp, targetHp);
}

TEST_F(MissilesTest, APenetratingShotHitsEveryThirdPass) {
    const EnemyPtr target = addTarget(midfield);
    placeShot(MissileId::chargerBall, midfield, true);
    // Seven passes hold three hits, on passes 1, 4 and 7, which take 3 * 380 = 1140 points.
    flyMissiles(7);
    EXPECT_EQ(target->hp, targetHp - 3 * 380);
}

TEST_F(MissilesTest, AKillingShellSplitsAndTheNextShotPassesTheWreck) {
    const EnemyPtr victim = createEnemy(game(), EnemyId::trooper, midfield);
    placeShot(MissileId::warlordShell, midfield, true);
    // Placed after the shell, so that the trooper is already dead when this shot's turn comes in
    // the same pass.
    placeShot(MissileId::photon, midfield, true);
    flyMissiles(1);
    EXPECT_FALSE(victim->inPlay);
    EXPECT_TRUE(victim->lastHit);
    EXPECT_EQ(shots(MissileId::warlordFragment), 6);
    EXPECT_EQ(shots(MissileId::photon), 1);
}

TEST_F(MissilesTest, TheHitFlashIsListedOnce) {
    for (int hit = 0; hit < 3; ++hit) shootAtShip();
    EXPECT_NEAR(ship().hp, 500 - 3 * 32.2, 1e-9);
    EXPECT_EQ(std::ranges::count(game().effectArr, ship().hitf), 1);
}

TEST_F(MissilesTest, OnlyHazardsThatHitTheShipCountAgainstAvoidingDamage) {
    game().run.eventTracker = MissionRecord{MissionKind::avoidDamage, 1};
    const EnemyPtr target = addTarget(midfield);
    // This meteor strikes a unit and the plasma after it strikes the ship, and neither ends the
    // mission; the meteor on the ship further down does.
    placeShot(MissileId::meteor, midfield, true);
    shootAtShip(MissileId::trooperPlasma);
    EXPECT_LT(target->hp, targetHp);
    EXPECT_TRUE(game().run.eventTracker);

    shootAtShip(MissileId::meteor);
    EXPECT_FALSE(game().run.eventTracker);
}

TEST_F(MissilesTest, InTheStoryTheDeadLeaveUnpaidAndAHitOnlyFlashesTheShip) {
    launchInto(GameStage::storyIntro);
    createPlayer(game());
    const EnemyPtr victim = createEnemy(game(), EnemyId::trooper, midfield);
    setHitPoints(*victim, 1);
    placeShot(MissileId::photon, midfield, true);
    // With one point left, the hit takes the ship below zero, yet in the story dying must stay
    // false.
    ship().hp = 1;
    shootAtShip();

    EXPECT_FALSE(victim->inPlay || victim->clip->onDisplay());
    EXPECT_TRUE(game().storeEnemy.empty());
    EXPECT_EQ(game().run.score, 0);
    EXPECT_EQ(ship().salv, 0);
    EXPECT_LT(ship().hp, 0);
    EXPECT_TRUE(ship().Flash);
    EXPECT_FALSE(ship().dying);
}

TEST_F(MissilesTest, HitPerksPaySalvageAndRaiseTheReflector) {
    deploy(TechId::deflectorV33);
    ship().stats.armor = 400;
    ship().gear.fit(GearId::sathianPlates);
    shootAtShip();
    EXPECT_EQ(ship().salv, 10);

    // The first hit paid 10 salvage and raised the reflector, so the second shot costs no hit
    // points and changes sides with its full 32.2.
    const double hp = ship().hp;
    const MissilePtr turned = shootAtShip();
    EXPECT_EQ(ship().hp, hp);
    EXPECT_TRUE(turned->side && turned->player);
    EXPECT_DOUBLE_EQ(turned->dmg, 32.2);
}

TEST_F(MissilesTest, ATurnedShotCannotBeTurnedAgainForFivePasses) {
    ship().reflects = true;
    // It stands still on the ship, which turns it back whenever the guard lets it.
    const MissilePtr shot = placeShot(MissileId::trooperPlasma, ship().clip->position(), false);
    // Passes 1 and 11 turn the shot to the player's side and pass 6 turns it back. The one halving
    // falls on pass 6 and leaves 16.1.
    std::vector<int> turns;
    for (int pass = 1; pass <= 12; ++pass) {
        const bool side = shot->side;
        flyMissiles(1);
        if (shot->side != side) turns.push_back(pass);
    }
    EXPECT_THAT(turns, testing::ElementsAre(1, 6, 11));
    // Only the turn away from the player halves it.
    EXPECT_DOUBLE_EQ(shot->dmg, 32.2 / 2);
    EXPECT_EQ(ship().hp, 500);
}

TEST_F(MissilesTest, ASalvageSparkHomesOnTheShipAndPays) {
    placeShot(MissileId::salvX, {20, 50}, false)->salvAmount = 7;
    flyMissiles(200);
    EXPECT_EQ(ship().salv, 7);
    EXPECT_EQ(ship().hp, 500);
}

TEST_F(MissilesTest, ABeamStrikesTheNearestEnemyInItsColumnThatHasArrived) {
    const EnemyPtr far = addTarget({160, 100});
    const EnemyPtr near = addTarget({160, 200});
    // This one is nearer to the muzzle than the two above, but it is still arriving, so the beam
    // must pass it. The next stands outside the column.
    addTarget({160, 300})->arrival.emplace();
    addTarget({40, 340});
    // The player's own mirror stands right at the muzzle, and the beam passes over it.
    castAbility(game(), PlayerAbility::mirrorShield);
    missileShoot(game(), {.missile = MissileId::smiteRay, .at = {160, 380}, .player = true});
    flyMissiles(10);
    EXPECT_EQ(near->hp, targetHp - 280);
    EXPECT_EQ(far->hp, targetHp);
}

TEST_F(MissilesTest, AnEnemyBurstHurtsOnlyAShipInItsColumn) {
    const EnemyPtr enemy = addTarget(midfield, EnemyId::penetrator);
    // The two numbers add up to 50, of which the act lets 0.14 through, so 7 points are lost. The
    // round at x 60 misses and the ship is not healed in between, so both rounds expect 493.
    enemy->burst = Burst{25, 25};
    for (const double x : {160.0, 60.0}) {
        missileShoot(game(), {.missile = MissileId::penetratorBeam,
                              .at = {x, midfield.y},
                              .tar = game().ship.get(),
                              .unit = enemy.get()});
        flyMissiles(10);
        EXPECT_DOUBLE_EQ(ship().hp, 500 - 50 * 0.14);
        EXPECT_TRUE(game().missileArr.empty());
    }
}

TEST_F(MissilesTest, ChainLightningJumpsToEnemiesAndNeverToTheShip) {
    // All three stand on one diagonal, within the lightning's reach.
    const EnemyPtr carrier = addTarget({290, 300});
    const EnemyPtr neighbour = addTarget({230, 360});
    addChainStacks(game(), *carrier, 20, 1);
    // Allows 15 frames for each of the 20 stacks; after these 300 steps the chain must be over.
    for (int frame = 0; frame < 20 * 15; ++frame) stepChain(game(), *carrier);

    EXPECT_FALSE(carrier->chain);
    EXPECT_THAT(shots(MissileId::chainBolt), testing::AllOf(testing::Gt(0), testing::Le(20)));
    for (const MissilePtr& bolt : game().missileArr)
        EXPECT_EQ(bolt->clip->position(), neighbour->clip->position());
}

TEST_F(MissilesTest, EachChangingImpactIsDrawnAnewAndStillGrowsOutward) {
    constexpr EffectCurve curve{0.15, 0.2, 10};
    const MissileEntry impact{.hit = {effectChanging("shoot_06", 1.5, curve)}};
    std::vector<EffectPtr> made;
    std::vector<EffectCurve> drawn;
    for (int hit = 0; hit < 40; ++hit) {
        missileExplode(game(), impact, midfield);
        made.push_back(game().effectArr.back());
        // Copied by value: if the impacts shared one curve, a later draw would make this copy
        // differ from what the effect then holds.
        drawn.push_back(*made.back()->arr);
    }
    EXPECT_EQ(impact.hit.front().curve, curve);

    bool mirrored = false;
    std::vector<double> widths;
    for (std::size_t index = 0; index < made.size(); ++index) {
        const VisualEffect& effect = *made[index];
        EXPECT_EQ(*effect.arr, drawn[index]) << "a later impact changed an earlier one";
        EXPECT_LE(std::abs(effect.clip->scaleX), 0.25 * 1.5);
        EXPECT_LE(std::abs(effect.clip->scaleY), 0.25 * 1.5);
        // The draws add up to half of the base: 0.15 stays under 0.225, 0.2 under 0.3, and a hold
        // of 10 reaches 14 at most.
        EXPECT_TRUE(effect.arr->grow >= 0.15 && effect.arr->grow < 0.225);
        EXPECT_TRUE(effect.arr->fade >= 0.2 && effect.arr->fade < 0.3);
        EXPECT_TRUE(effect.arr->hold >= 10 && effect.arr->hold <= 14);
        mirrored = mirrored || effect.clip->scaleX < 0 || effect.clip->scaleY < 0;
        widths.push_back(std::abs(effect.clip->scaleX));
    }
    EXPECT_TRUE(mirrored);

    stepEffects(game());
    for (std::size_t index = 0; index < made.size(); ++index) {
        // Compares sizes without their sign: a mirrored effect at -0.3 that grows by 0.2 must
        // reach -0.5, not -0.1.
        EXPECT_NEAR(std::abs(made[index]->clip->scaleX), widths[index] + made[index]->arr->grow, 1e-9);
    }
}

} // namespace
} // namespace vw
