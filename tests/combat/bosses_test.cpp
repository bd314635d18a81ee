/*
 * Runs boss fights from prepared states and checks the timing of their attacks, their defeat and
 * what is left behind. A boss is a placed unit with a script attached, whose counters the tests
 * set to bring an attack forward or hold it off. handlerPasses drives the script, enemyPasses the
 * units, and wait lets frames of the game go by, so the numbers of one cannot be swapped for those
 * of another. Successive calls go on from the same fight, and many expected numbers depend on the
 * passes already run.
 */
#include "combat/abilities.h"
#include "combat/bosses/boss.h"
#include "combat/foes_fixture.h"
#include "state/flow.h"

namespace vw {
namespace {

using testing::ElementsAre;

class Bosses : public FoesTest {
protected:
    // Put into a counter, this holds an attack off for longer than any test here runs.
    static constexpr int never = 100000;

    EnemyPtr bringIn(EnemyId id, Boss boss) {
        EnemyPtr unit = place(id, {160, 100});
        attachBoss(game(), unit, boss);
        createBossGauge(game(), *unit);
        // Starts out true so that a test can see the fight itself lift the block.
        game().run.blockShoot = true;
        return unit;
    }

    // Sets the fight up with the mirror already raised: the stormer is immune, and its orb is on
    // display.
    EnemyPtr bringInStormer() {
        EnemyPtr stormer = bringIn(EnemyId::stormer, Stormer{});
        stormer->immune = true;
        raiseStormerMirror(game());
        createStormerOrb(game(), *stormer);
        return stormer;
    }

    // Really runs the passes and lists those on which the measure grew, counted from 1 in each
    // call. Several shots on one pass give one entry.
    template <typename Measure>
    std::vector<int> framesThatAdd(int count, Measure measure) {
        return passesThatAdd(
            count, [&] { handlerPasses(1); }, measure);
    }
};

TEST_F(Bosses, TheTitansVolleysGrowLongerAndFaster) {
    const EnemyPtr unit = bringIn(EnemyId::titan, Titan{.count2 = never});
    Titan& titan = std::get<Titan>(*unit->boss);
    const auto fired = [&] { return shots(MissileId::titanTorpedo) + shots(MissileId::titanGlobe); };

    EXPECT_THAT(framesThatAdd(299, fired), ElementsAre());
    EXPECT_TRUE(game().run.blockShoot);
    // The first volley starts on pass 300 of the fight and goes on every 35 passes.
    EXPECT_THAT(framesThatAdd(71, fired), ElementsAre(1, 36, 71));
    EXPECT_FALSE(game().run.blockShoot);
    EXPECT_EQ(game().eventArr.trackVol, 0.35);

    // Holds back the next volley while the running one finishes, so that its 13 shots can be
    // counted alone.
    titan.count = never;
    handlerPasses(600);
    EXPECT_EQ(fired(), 13);

    // Brings on the second volley at once. Its shots are 22 passes apart instead of 35, and there
    // are 21 of them instead of 13.
    titan.count = 1;
    EXPECT_THAT(framesThatAdd(45, fired), ElementsAre(1, 23, 45));
    titan.count = never;
    handlerPasses(600);
    EXPECT_EQ(fired(), 13 + 21);
    EXPECT_EQ(audio.count("Basic_NameFadeIn"), 1);
}

TEST_F(Bosses, TheTitanDropsRepairsForAShipInNeedAndSummonsWeakenedRaiders) {
    // The raid is due on pass 390, the last one run below, so the newest unit in enemyArr is a
    // raider that has hardly been touched.
    bringIn(EnemyId::titan, Titan{.count2 = 390});
    ship().hp = 0.3 * ship().hpMax;
    handlerPasses(390);
    EXPECT_EQ(bonuses(BonusId::energyRestore), 1);

    const EnemyUnit& raider = *game().enemyArr.back();
    EXPECT_EQ(raider.ID(), EnemyId::shadowflame);
    EXPECT_EQ(raider.hp, raider.hpMax / 2);
    EXPECT_LT(raider.move.y, 0);
}

TEST_F(Bosses, StandStillWhileTheGameIsPaused) {
    // The raid would come on the very next pass, so any script that ran during the pause would
    // show.
    const EnemyPtr unit = bringIn(EnemyId::titan, Titan{.count2 = 1});
    callPause(game(), true);
    wait(400);
    EXPECT_THAT(game().enemyArr, ElementsAre(unit));
    EXPECT_THAT(game().missileArr, ElementsAre());
}

TEST_F(Bosses, TheStormersBurstClearsTheFieldAndLeavesItOpenForFourteenSeconds) {
    const EnemyPtr stormer = bringInStormer();
    handlerPasses(857);
    EXPECT_TRUE(stormer->immune);
    EXPECT_GT(game().hitable.size(), 10);

    // Pass 858 is the burst. The stormer is still open 419 passes later and closed on the 420th,
    // which is fourteen seconds at 30 a second.
    handlerPasses(1);
    EXPECT_EQ(shots(MissileId::stormerOrb), 1);
    handlerPasses(419);
    EXPECT_FALSE(stormer->immune);
    EXPECT_THAT(hitableEnemies(game()), ElementsAre(stormer));
    EXPECT_EQ(game().eventArr.stormerOrb->scaleX, 0);

    handlerPasses(1);
    EXPECT_TRUE(stormer->immune);
    EXPECT_EQ(enemies(EnemyId::mirror), 1);
    EXPECT_EQ(hitableEnemies(game()).size(), 3) << "the raiders come back with the mirror";
}

TEST_F(Bosses, AStormerRammedToDeathTakesItsOrbWithIt) {
    const EnemyPtr stormer = bringInStormer();
    // Held here because a defeat clears the pointer in eventArr, and the clip itself has to be
    // checked.
    const ClipPtr orb = game().eventArr.stormerOrb;
    // Ramming takes 50 points a pass, so a single frame of contact is enough, even though the
    // stormer is immune.
    stormer->hp = 50;
    stormer->clip->moveTo(ship().clip->position() - Point{0, 20});
    wait(1);

    EXPECT_TRUE(stormer->cancelNormalDeath);
    EXPECT_FALSE(orb->onDisplay());
    EXPECT_FALSE(game().run.blockShoot);
}

TEST_F(Bosses, AStormerBeatenInItsOpenWindowLeavesTheBrokenMirrorToLiveOutItsTime) {
    const EnemyPtr stormer = bringInStormer();
    handlerPasses(858);
    ASSERT_EQ(enemies(EnemyId::mirrorWeak), 1);
    // The broken mirror ages with the enemy passes: 100 before the kill and 315 after it make 415.
    // The stormer's death must neither remove it nor start its time afresh.
    enemyPasses(100);
    killTarget(game(), *stormer);
    EXPECT_FALSE(game().eventArr.stormerOrb);

    enemyPasses(314);
    EXPECT_EQ(enemies(EnemyId::mirrorWeak), 1);
    enemyPasses(1);
    EXPECT_EQ(enemies(EnemyId::mirrorWeak), 0) << "415 frames from the burst";
}

TEST_F(Bosses, TheAncientCyclesThroughItsAttacks) {
    bringIn(EnemyId::ancient, Ancient{.Timeline = -300});
    const auto meteors = [&] { return shots(MissileId::ancientMeteor); };
    const auto lasers = [&] { return enemies(EnemyId::ancientLaser); };

    // Each attack has 300 passes. The timeline starts at -300, so the first 600 cover the lead-in
    // and the lasers. From here on the calls add up to whole attacks, and each list starts at the
    // first pass of one.
    EXPECT_EQ(framesThatAdd(600, lasers).at(0), 300);
    EXPECT_THAT(game().bonusArr, ElementsAre());
    EXPECT_EQ(framesThatAdd(300, meteors).at(0), 30);

    // Emptied so that the indices below count from the first row: 18 meteors in three rows of six,
    // with 6 and 12 opening the second and third.
    game().missileArr.clear();
    EXPECT_THAT(framesThatAdd(64, meteors), ElementsAre(14, 39, 64));
    ASSERT_EQ(meteors(), 18);
    EXPECT_EQ(game().missileArr[6]->clip->x, 140);
    EXPECT_EQ(game().missileArr[12]->clip->x, 10);
    handlerPasses(300 - 64);

    // The next attack sends its meteors 7 passes apart instead of 25.
    EXPECT_THAT(framesThatAdd(28, meteors), ElementsAre(14, 21, 28));
    handlerPasses(300 - 28);
    const int swept = meteors();
    EXPECT_EQ(framesThatAdd(300, [&] { return shots(MissileId::energyBlade); }).at(0), 119);
    EXPECT_EQ(meteors(), swept);
    for (const MissilePtr& shot : game().missileArr) {
        EXPECT_GT(shot->move.y, 0);
        if (shot->ID() == MissileId::ancientMeteor) {
            // Equal size with opposite signs means mirrored but not stretched.
            EXPECT_DOUBLE_EQ(shot->clip->scaleX, -shot->clip->scaleY) << "a meteor keeps its shape";
        }
    }

    // After the blades the lasers are back, which closes the cycle.
    EXPECT_EQ(framesThatAdd(300, lasers).at(0), 120);
}

TEST_F(Bosses, ALaserColumnHurtsOnlyAShipThatStaysInIt) {
    // The column that misses comes first, because the second round again expects full hit points
    // after 22 frames.
    for (const double x : {25.0, ship().clip->x}) {
        createLaserColumn(game(), {x, 140}, 0);
        wait(22);
        EXPECT_EQ(ship().hp, ship().hpMax);
        wait(38);
        EXPECT_EQ(ship().hp < ship().hpMax, x == ship().clip->x);
        EXPECT_EQ(enemies(EnemyId::ancientLaser), 0);
    }
}

TEST_F(Bosses, ADefeatPaysOnceAndTakesEveryEnemyButNotThePlayersMirror) {
    game().run.score = ship().salv = 0;
    // Raiders stand both before and after the titan in enemyArr, so clearing the field has to cope
    // with removals on either side of it.
    for (int raider = 0; raider < 3; ++raider) place(EnemyId::unstable);
    const EnemyPtr titan = bringIn(EnemyId::titan, Titan{.count2 = never});
    const ClipPtr gauge = titan->hpGauge;
    for (int raider = 0; raider < 3; ++raider) place(EnemyId::unstable);
    castAbility(game(), PlayerAbility::mirrorShield);
    const EnemyPtr mirror = game().enemyArr.back();

    killTarget(game(), *titan);
    // The beaten titan stays in play to speak, so it can be killed again. The second call must not
    // pay another 800.
    killTarget(game(), *titan);
    EXPECT_THAT(game().enemyArr, ElementsAre(titan, mirror));
    EXPECT_THAT(notices(), ElementsAre("Titan +800"));
    EXPECT_EQ(ship().salv, 800);
    EXPECT_EQ(game().run.eventlineNext, 240);
    EXPECT_TRUE(titan->immune && titan->say);
    EXPECT_FALSE(gauge->onDisplay());

    handlerPasses(400);
    EXPECT_THAT(game().missileArr, ElementsAre());
    EXPECT_THAT(passesThatAdd(
                    200, [&] { enemyPasses(1); }, [&] { return audio.count("basic_trackSwap"); }),
                ElementsAre(150));
}

TEST_F(Bosses, InTheFinalActTheyBlowUpAfterTheirLastWords) {
    game().run.gameDif = Act::finalAct;
    const EnemyPtr ancient = bringIn(EnemyId::ancient, Ancient{});
    killTarget(game(), *ancient);
    wait(1);
    EXPECT_TRUE(ancient->sayMC);
    // The frames add up to 1 + 88 + 1 = 90: three seconds of last words, with the clip gone on the
    // final one.
    wait(88);
    EXPECT_TRUE(ancient->clip->onDisplay());

    wait(1);
    EXPECT_FALSE(ancient->clip->onDisplay());
    EXPECT_THAT(game().enemyArr, ElementsAre());
}

TEST_F(Bosses, TheTraderStopsInTheMiddleAndCanLeaveAgain) {
    const EnemyPtr trader = createEnemy(game(), EnemyId::spaceTrader, Side::left, 50);
    attachBoss(game(), trader, SpaceTrader{});
    wait(200);
    // Accepts a halt between 160 and 163.
    EXPECT_NEAR(trader->clip->x, 161.5, 1.5);

    trader->move.x = -3;
    waitUntil([&] { return !trader->inPlay; }, 400);
}

} // namespace
} // namespace vw
