/*
 * Casts the abilities of the ship and of enemies into an otherwise empty battle and checks what
 * they do to shots, hit points and looks. The ship's casts need only the game, while an enemy's
 * cast also names its caster. The ship, the missiles and a ghost are then stepped by separate
 * calls, so a test decides which of them gets older. The photon serves as a measure: it takes 110
 * points at full strength.
 */
#include "combat/abilities.h"

#include "combat/armed_ship.h"

namespace vw {
namespace {

using AbilitiesTest = ArmedShipTest;

TEST_F(AbilitiesTest, TheMirrorShieldTurnsBackEnemyShotsOnlyAndLastsSixSeconds) {
    castAbility(game(), PlayerAbility::mirrorShield);
    const MissilePtr falling = placeShot(MissileId::trooperPlasma, {160, 340}, false);
    const MissilePtr rising = placeShot(MissileId::photon, {160, 420}, true);
    // placeShot leaves a shot at rest, so the speeds can only be given afterwards.
    falling->move.y = 4;
    rising->move.y = -4;
    flyMissiles(25);
    for (const MissilePtr& shot : {falling, rising}) {
        EXPECT_EQ(shot->move.y, -4);
        EXPECT_TRUE(shot->player);
    }
    // The shield is itself a unit in enemyArr. The 25 missile passes above have not aged it, so
    // all 180 frames are left: six seconds at 30 a second.
    EXPECT_EQ(waitUntil([&] { return game().enemyArr.empty(); }), 180);
}

TEST_F(AbilitiesTest, AnEnemyMirrorSendsTheShipsShotsBackAtHalfStrength) {
    castAbility(game(), *addTarget({160, 100}, EnemyId::commandShip), EnemyAbility::mirror);
    missileShoot(game(), {.missile = MissileId::photon, .at = {160, 380}, .player = true});
    flyMissiles(70);
    // A photon's 110 comes back as 55.
    EXPECT_EQ(ship().hp, 500 - 55);
}

TEST_F(AbilitiesTest, BoostsAddUpAndTintOnce) {
    castAbility(game(), PlayerAbility::cannonBoost);
    castAbility(game(), PlayerAbility::cannonBoost);
    stepShip(479);
    // Two casts share one tint. It must still be there on step 479 and be gone without a remainder
    // on step 480.
    EXPECT_EQ(ship().clip->tint, (Tint{50, -30, -30}));
    stepShip(1);
    EXPECT_EQ(ship().clip->tint, Tint{});
}

TEST_F(AbilitiesTest, BarragesFireForAsLongAsTheyLast) {
    castAbility(game(), PlayerAbility::galaSwarm);
    castAbility(game(), PlayerAbility::fireSpray);
    // The times are cut after the cast, and 200 steps run well past both, so a barrage that
    // outlived its time would show up as extra shots.
    ship().galaSwarm->time = 70;
    ship().fireSpray->time = 89;
    stepShip(200);
    EXPECT_EQ(shots(MissileId::swarmBird), 4);
    EXPECT_EQ(shots(MissileId::fireball), 18);
}

TEST_F(AbilitiesTest, ABirdIsHarmlessUntilItBurnsAndHasOnePictureWhenUsedAgain) {
    const auto launchBird = [&] {
        ship().galaSwarm = Barrage{.time = 1, .interval = 1};
        stepShip(1);
        return game().missileArr.back();
    };
    ship().stats.damage = 100;
    const EnemyPtr target = addTarget({160, 200});
    const MissilePtr bird = launchBird();
    bird->clip->moveTo(target->clip->position());
    bird->move = {};
    // The bird lies on the target all along, so only its countdown can explain the missing damage.
    // The next pass is the one on which it burns.
    flyMissiles(bird->enrage - 1);
    EXPECT_EQ(target->hp, targetHp);
    flyMissiles(1);
    EXPECT_EQ(target->hp, targetHp - 7 * 400);

    // The spent bird is handed out again as the same object, and a second picture would pile up on
    // its clip if the first were kept.
    ASSERT_EQ(launchBird(), bird);
    ASSERT_EQ(bird->clip->children().size(), 1U);
    EXPECT_TRUE(bird->clip->children().front()->is("event5_bird"));
}

TEST_F(AbilitiesTest, ThunderChargesAboutAThirdOfTheEnemies) {
    for (int count = 0; count < 200; ++count) addTarget({160, 100});
    castAbility(game(), PlayerAbility::thunderChain);
    const auto charged = [](const EnemyPtr& enemy) { return enemy->chain.has_value(); };
    // The charge falls by chance: 70 of 200 is 35 in a hundred, and the margin accepts 50 to 90.
    EXPECT_NEAR(static_cast<double>(std::ranges::count_if(game().enemyArr, charged)), 70, 20);
}

TEST_F(AbilitiesTest, RageHurlsEveryOtherSmallAlienUpToThreeWithoutReward) {
    const EnemyPtr caster = addTarget({160, 60}, EnemyId::behemoth);
    std::vector<EnemyPtr> troopers;
    for (int count = 0; count < 7; ++count) troopers.push_back(addTarget({40, 100}));
    const int score = game().run.score;
    castAbility(game(), *caster, EnemyAbility::rage);

    // Troopers 0, 2 and 4 are thrown. Number 6 would be next in turn, but the limit of three is
    // reached.
    EXPECT_THAT(game().enemyArr,
                testing::ElementsAre(caster, troopers[1], troopers[3], troopers[5], troopers[6]));
    EXPECT_EQ(shots(MissileId::hurledAlien), 3);
    EXPECT_EQ(game().run.score, score);
    flyMissiles(120);
    EXPECT_EQ(shots(MissileId::hurledAlien), 0);
}

TEST_F(AbilitiesTest, ShieldsCoverFiveOthersAndTakeTheirDamage) {
    const EnemyPtr caster = addTarget({160, 60}, EnemyId::commandShip);
    std::vector<EnemyPtr> wards;
    for (int count = 0; count < 6; ++count) wards.push_back(addTarget({160, 250}));
    castAbility(game(), *caster, EnemyAbility::shields);
    EXPECT_FALSE(caster->absorbLink.lock());
    EXPECT_TRUE(wards[4]->absorbLink.lock());
    EXPECT_FALSE(wards[5]->absorbLink.lock());

    const EnemyPtr shield = wards[0]->absorbLink.lock();
    placeShot(MissileId::photon, {160, 250}, true);
    flyMissiles(1);
    // The wards share one spot. The photon's 110 must come off the shield linked to the first
    // ward, and not off the ward.
    EXPECT_EQ(wards[0]->hp, targetHp);
    EXPECT_DOUBLE_EQ(shield->hp, shield->hpMax - 110);
}

TEST_F(AbilitiesTest, TheNukeFallsAsAnEnemyShot) {
    castAbility(game(), *addTarget({160, 60}, EnemyId::alphaShip), EnemyAbility::nuke);
    ASSERT_EQ(game().missileArr.size(), 1U);
    EXPECT_DOUBLE_EQ(game().missileArr.front()->move.y, 2.8);
    EXPECT_FALSE(game().missileArr.front()->side);
}

TEST_F(AbilitiesTest, AGhostCannotBeHitAndGetsItsLooksBackEvenIfCastTwice) {
    const EnemyPtr ghost = addTarget({160, 200}, EnemyId::ghost);
    const double alpha = ghost->clip->alpha;
    castAbility(game(), *ghost, EnemyAbility::ghost);
    castAbility(game(), *ghost, EnemyAbility::ghost);
    placeShot(MissileId::photon, {160, 200}, true);
    // The missiles fly before the ghost steps, so the effect has to end on exactly the 150th step.
    // If it ended sooner, the waiting photon would hit inside the loop; if later, the looks would
    // not be back yet.
    for (int frame = 0; frame < 150; ++frame) {
        flyMissiles(1);
        stepGhost(*ghost);
    }
    EXPECT_EQ(ghost->hp, targetHp);
    EXPECT_EQ(ghost->clip->tint, Tint{});
    EXPECT_DOUBLE_EQ(ghost->clip->alpha, alpha);
    flyMissiles(1);
    EXPECT_EQ(ghost->hp, targetHp - 110);
}

} // namespace
} // namespace vw
