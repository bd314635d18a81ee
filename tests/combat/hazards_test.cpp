/*
 * Runs the battle's hazards by hand: a test creates meteors, spirits, a vortex or a bomb in an
 * empty battle, then steps the display's handlers until their timers bring shots or bonuses into
 * the game's lists. Passes are counted exactly where timing matters, often with a check just
 * before the event and one just after it. Where chance decides, a test makes many hazards and
 * checks totals and ranges.
 */
#include "combat/hazards.h"

#include "combat/foes_fixture.h"
#include "screens/screens.h"
#include "state/flow.h"

namespace vw {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using Hazards = FoesTest;

TEST_F(Hazards, MeteorsComeAfterTheirWarningsAndHitHarderLaterInTheRun) {
    game().run.timeline = Timeline::meteorStorm;
    game().run.eventCount = 10;
    const std::size_t clips = game().overlayLayer.children().size();
    for (int pair = 0; pair < 50; ++pair) createMeteor(game());
    handlerPasses(29);
    EXPECT_THAT(game().missileArr, ElementsAre());

    // This makes 59 passes in all. Each of the 50 calls has by now yielded two things, a meteor or
    // in its place an ammo bonus, which makes 100. The overlay holds its old clips plus the
    // bonuses, so the warnings have gone.
    handlerPasses(30);
    EXPECT_EQ(shots(MissileId::meteor) + bonuses(BonusId::ammo), 100);
    EXPECT_EQ(game().overlayLayer.children().size(), clips + game().bonusArr.size());
    for (const MissilePtr& meteor : game().missileArr) {
        EXPECT_THAT(meteor->clip->y, AnyOf(-30, 510));
        EXPECT_DOUBLE_EQ(meteor->move.y, meteor->clip->y < 0 ? 3.6 : -3.6);
        EXPECT_DOUBLE_EQ(meteor->dmg, 1.5 * meteor->dmgMax);
    }

    const int ammo = bonuses(BonusId::ammo);
    // With no ammo among the 100, the check below would compare zero with zero.
    ASSERT_GT(ammo, 0);
    bonusPasses(5);
    EXPECT_EQ(bonuses(BonusId::ammo), ammo) << "it starts off the screen, but must not count as having left";
}

TEST_F(Hazards, SpiritBoltsComeFromTheSidesTowardTheShipAndDoNotReddenWithUse) {
    for (int round = 0; round < 2; ++round) {
        for (int marker = 0; marker < 10; ++marker) createSpirit(game());
        handlerPasses(59);
        ASSERT_EQ(shots(MissileId::spiritBolt), 10);
        for (const MissilePtr& bolt : game().missileArr) {
            EXPECT_THAT(bolt->clip->x, AnyOf(-15, 335));
            EXPECT_EQ(bolt->move.x > 0, bolt->clip->x < 0);
            EXPECT_EQ(bolt->clip->tint, (Tint{150, 0, 0}));
        }
        // Hands the flown bolts to the pool, so that the second round can reuse them. Were the
        // tint added to instead of set, they would come out redder than 150.
        game().storeMissiles = std::exchange(game().missileArr, {});
    }
}

TEST_F(Hazards, StrayShotsAllFlyDownIntoTheScreen) {
    for (int shot = 0; shot < 40; ++shot) createStrayShot(game());
    for (const MissilePtr& shot : game().missileArr) {
        EXPECT_GT(shot->move.y, 0);
        EXPECT_TRUE(shot->clip->y == -20 || (shot->clip->x == -10 && shot->move.x >= 0));
    }
}

TEST_F(Hazards, EndWithTheBattleScreen) {
    createMeteor(game());
    createSpirit(game());
    createVortex(game());
    createBomb(game());
    changeStage(game(), GameStage::menu);
    // 200 frames outlast the warnings and the vortex's 120 passes, so a handler left running would
    // have added its shots by now.
    wait(200);
    EXPECT_THAT(game().missileArr, ElementsAre());
    EXPECT_THAT(game().bonusArr, ElementsAre());
}

TEST_F(Hazards, TheVortexThrowsRocksBothWaysUntilItFades) {
    createVortex(game());
    const auto vortex = game().eventArr.vortex;
    handlerPasses(119);
    EXPECT_EQ(shots(MissileId::vortexRock), 0);
    handlerPasses(1);
    ASSERT_EQ(shots(MissileId::vortexRock), 2);
    EXPECT_GE(game().missileArr[0]->move.y, 2);
    EXPECT_LE(game().missileArr[1]->move.y, -2);

    // The 50 passes under the pause do not count: the clip goes on the 100th pass after the pause
    // is lifted.
    vortex->fade = true;
    callPause(game(), true);
    handlerPasses(50);
    callPause(game(), false);
    handlerPasses(99);
    EXPECT_TRUE(vortex->clip->onDisplay());
    handlerPasses(1);
    EXPECT_FALSE(vortex->clip->onDisplay());
    EXPECT_EQ(shots(MissileId::vortexRock), 2);
}

TEST_F(Hazards, TheBombHurtsOnlyOnceItIsArmed) {
    createBomb(game());
    const auto bomb = game().eventArr.bomb;
    const auto layOnShip = [&] {
        bomb->clip->moveTo(ship().clip->position());
        bomb->move = {};
        handlerPasses(1);
    };
    layOnShip();
    EXPECT_EQ(ship().hp, ship().hpMax);

    bomb->clip->gotoAndPlay("active");
    layOnShip();
    EXPECT_DOUBLE_EQ(ship().hp, 0.8 * ship().hpMax);
    EXPECT_THAT(notices(), ElementsAre("Mission Failed!"));
    EXPECT_FALSE(bomb->clip->onDisplay() || bomb->border->onDisplay());
    EXPECT_EQ(game().run.eventlineNext, 150);
}

TEST_F(Hazards, ABombThatIsDodgedStaysOnTheScreenUntilItsFuseHasBurnt) {
    createBomb(game());
    const ClipPtr bomb = game().eventArr.bomb->clip;
    bomb->gotoAndPlay("active");
    game().hitable.clear();

    // The loop looks before it steps, so the clip must last through 333 passes and be gone after
    // the 334th.
    for (int frame = 0; frame < 334; ++frame) {
        ASSERT_TRUE(bomb->onDisplay());
        ASSERT_FALSE(hasLeftScreen(*bomb));
        handlerPasses(1);
    }
    EXPECT_FALSE(bomb->onDisplay());
    EXPECT_THAT(notices(), ElementsAre("Mission Successful +56"));
}

} // namespace
} // namespace vw
