/*
 * Places single units and runs enemyPasses over them to check entering, moving, shooting, ramming
 * and leaving. A unit in play is listed in enemyArr, and in hitable while it can be hit. Once it
 * leaves it goes to storeEnemy, from where a later one of its kind may be the same object. Shields
 * are units as well, tied to the unit they cover, so the two must be released together.
 */
#include "combat/abilities.h"
#include "combat/bosses/boss.h"
#include "combat/foes_fixture.h"

namespace vw {
namespace {

using testing::ElementsAre;
using Enemies = FoesTest;

TEST_F(Enemies, EnterFromEitherEdgeWithTheHitPointsOfTheAct) {
    const EnemyPtr left = createEnemy(game(), EnemyId::trooper, Side::left, 100);
    // The act is read when a unit is made, so the one on the left keeps its 112.5.
    game().run.gameDif = Act::finalAct;
    const EnemyPtr right = createEnemy(game(), EnemyId::trooper, Side::right, 100);

    EXPECT_DOUBLE_EQ(left->hp, 112.5);
    EXPECT_DOUBLE_EQ(right->hp, 325);
    EXPECT_DOUBLE_EQ(left->clip->scaleX, 0.87);
    EXPECT_DOUBLE_EQ(right->clip->scaleX, -0.87);
    EXPECT_EQ(left->move, (Point{0.625, 0}));
    EXPECT_EQ(right->move, (Point{-0.625, 0}));

    // After one step of 0.625 both are still wholly outside the screen, which is also how a unit
    // that has left looks.
    enemyPasses(1);
    EXPECT_LT(left->clip->bounds().right(), 0);
    EXPECT_GT(right->clip->bounds().x, screenWidth);
    EXPECT_EQ(enemies(EnemyId::trooper), 2) << "they must not count as having left already";
}

TEST_F(Enemies, AReusedUnitForgetsTheTutorialItsBurstItsChargeAndItsHandler) {
    const EnemyPtr unit = place(EnemyId::penetrator);
    unit->tours = unit->tours2 = true;
    unit->burst = Burst{5, 25};
    unit->chain = ChainCharge{10, 2};
    game().display.attachHandler(*unit->clip, [] {});
    storeTarget(game(), *unit);
    EXPECT_FALSE(unit->clip->visible);
    EXPECT_FALSE(game().display.hasHandler(*unit->clip));

    // The pool hands back the same object, so whatever the first use left on it would be seen
    // here.
    ASSERT_EQ(place(EnemyId::penetrator), unit);
    EXPECT_TRUE(unit->clip->visible);
    EXPECT_DOUBLE_EQ(unit->clip->scaleX, 0.65 * unit->entry.size);
    EXPECT_FALSE(unit->burst || unit->chain);

    const int phase = game().run.timelinePhase;
    // A tutorial flag that had survived would let this last hit move the timeline on.
    unit->lastHit = true;
    killTarget(game(), *unit);
    EXPECT_EQ(game().run.timelinePhase, phase);
}

TEST_F(Enemies, OneThatLeavesTheScreenIsPooledAndEndsThePass) {
    const EnemyPtr leaving = place(EnemyId::trooper, {-200, 100});
    const EnemyPtr next = place(EnemyId::queen);
    next->move = {1, 0};

    enemyPasses(1);
    EXPECT_THAT(game().storeEnemy, ElementsAre(leaving));
    EXPECT_FALSE(contains(game().hitable, leaving));
    // Removing a unit ends the pass, so the one behind it in the list misses a step and moves only
    // on the next.
    EXPECT_EQ(next->clip->x, 20);
    enemyPasses(1);
    EXPECT_EQ(next->clip->x, 21);
}

TEST_F(Enemies, BrakeToAHalt) {
    const EnemyPtr unit = place(EnemyId::queen);
    unit->move = {50, 0};
    // Without this the steady pull of -5 would turn the queen round after the halt.
    unit->stops = true;
    setAcceleration(*unit, {-5, 0});
    enemyPasses(30);
    // The unit moves before it brakes: 50 + 45 + ... + 5 = 275. Braking first would give 225. It
    // stands still for the remaining passes.
    EXPECT_EQ(unit->clip->position(), (Point{20 + 275, 100}));
}

TEST_F(Enemies, AreHarmlessUntilTheyHaveGrownIn) {
    const EnemyPtr unit = place(EnemyId::unstable, ship().clip->position() - Point{0, 20});
    unit->arrival = Arrival{.initialSize = unit->clip->scaleX, .rescaleWait = 90};
    // Starts small on the far layer, right where it would ram the ship. It has to move to
    // shipLayer before it may do harm.
    unit->clip->setScale(0.3 * unit->clip->scaleX);
    game().farLayer.addChild(unit->clip);

    enemyPasses(150);
    EXPECT_EQ(ship().hp, ship().hpMax);
    EXPECT_EQ(shots(MissileId::unstableMote), 0);

    enemyPasses(60);
    EXPECT_EQ(unit->clip->parent(), &game().shipLayer);
    EXPECT_EQ(shots(MissileId::unstableMote), 4);
    EXPECT_FALSE(unit->inPlay) << "it dies with its volley";
}

TEST_F(Enemies, CastOneAbilityAtACheck) {
    place(EnemyId::commandShip);
    // Gives the shields a unit to cover, as a caster is not covered by its own.
    place(EnemyId::queen);
    const auto casts = passesThatAdd(
        810, [&] { enemyPasses(1); }, [&] { return enemies(EnemyId::shields) + enemies(EnemyId::mirror); });
    EXPECT_THAT(casts, ElementsAre(90, 180, 600, 810));
}

TEST_F(Enemies, ABurstFiresOnEveryFrameAndThenReloads) {
    place(EnemyId::penetrator);
    const auto volleys = passesThatAdd(
        125, [&] { enemyPasses(1); }, [&] { return shots(MissileId::penetratorBeam); });
    ASSERT_EQ(volleys.size(), 26);
    // The 25th entry being pass 25 proves a shot on every pass so far. The next comes 100 passes
    // later.
    EXPECT_EQ(volleys[24], 25);
    EXPECT_EQ(volleys[25], 125);
}

TEST_F(Enemies, FireOnlyInRangeAndOneOfAGroupAtATime) {
    game().run.shootCommand = {1000, 0, 0};
    const EnemyPtr first = place(EnemyId::warrior);
    const EnemyPtr second = place(EnemyId::warrior);
    enemyPasses(60);
    EXPECT_EQ(shots(MissileId::warriorPellet), 0);

    // Brings both into range together. Five pellets are the total for the pair.
    first->clip->x = second->clip->x = ship().clip->x;
    enemyPasses(60);
    EXPECT_EQ(shots(MissileId::warriorPellet), 5);
}

TEST_F(Enemies, RammingHurtsBothAndAShieldTakesItForItsWard) {
    const EnemyPtr unit = place(EnemyId::queen, ship().clip->position() - Point{0, 20});
    enemyPasses(2);
    // Each pass of contact costs the unit 50 and the ship 15.
    EXPECT_DOUBLE_EQ(unit->hp, unit->hpMax - 100);
    EXPECT_DOUBLE_EQ(ship().hp, ship().hpMax - 30);

    castAbility(game(), *place(EnemyId::commandShip), EnemyAbility::shields);
    const EnemyPtr shield = unit->absorbLink.lock();
    // Moved away from the ship, so its loss can only be damage taken over from the queen.
    shield->clip->y = 100;
    enemyPasses(1);
    EXPECT_DOUBLE_EQ(unit->hp, unit->hpMax - 100);
    EXPECT_DOUBLE_EQ(shield->hp, shield->hpMax - 50);
}

TEST_F(Enemies, TheTraderAndABeatenBossTakeNoRamDamage) {
    const Point nose = ship().clip->position() - Point{0, 20};
    const EnemyPtr titan = place(EnemyId::titan, nose);
    attachBoss(game(), titan, Titan{});
    killTarget(game(), *titan);
    const EnemyPtr trader = place(EnemyId::spaceTrader, nose);

    enemyPasses(3);
    EXPECT_TRUE(trader->inPlay);
    EXPECT_EQ(titan->hp, 1);
    EXPECT_EQ(game().run.score, 800);
    // Both still hurt the ship: two units for three passes at 15 each make 90.
    EXPECT_DOUBLE_EQ(ship().hp, ship().hpMax - 6 * 15);
}

TEST_F(Enemies, AShieldAndItsWardLetGoOfEachOther) {
    const EnemyPtr loses = place(EnemyId::trooper);
    const EnemyPtr leaves = place(EnemyId::queen);
    castAbility(game(), *place(EnemyId::commandShip), EnemyAbility::shields);
    // The link is weak, but holding the shields here keeps them alive, so an empty link below
    // means it was let go and did not just expire.
    const EnemyPtr lost = loses->absorbLink.lock();
    const EnemyPtr taken = leaves->absorbLink.lock();

    // The two ends are tried in turn: first a shield is destroyed under its ward, then a ward is
    // put away under its shield.
    clearTarget(game(), *lost);
    storeTarget(game(), *leaves);
    EXPECT_FALSE(loses->absorbLink.lock());
    EXPECT_FALSE(leaves->absorbLink.lock());
    EXPECT_FALSE(taken->clip->onDisplay());
    EXPECT_EQ(enemies(EnemyId::shields), 0);
}

} // namespace
} // namespace vw
