/*
 * Covers taps on things that come up during a battle: a carrier that loses one hit per tap, and
 * the button that skips a lore talk. Both tests start from an empty battle, so nothing else is
 * there to take the tap.
 */
#include "combat/bonuses/spawn.h"
#include "core/director/lore.h"
#include "support/game_fixture.h"

namespace vw {
namespace {

using BattleTapsTest = GameTest;

TEST_F(BattleTapsTest, CarrierTakesHitsOnlyWhileTheGameRuns) {
    launchIntoEmptyBattle();
    const BonusPtr carrier = createCarrier(game(), BonusId::stariumCarrier, 100, 10);
    const Point aside{30, 100};
    carrier->clip->moveTo(aside);
    const int hits = *carrier->hits;

    tap(aside);
    EXPECT_EQ(carrier->hits, hits - 1);
    // Pauses the battle; the same tap at the same point must now leave the count alone.
    pressKeyOnce(Key::menu);
    tap(aside);
    EXPECT_EQ(carrier->hits, hits - 1);
}

TEST_F(BattleTapsTest, SkipEndsALoreTalkOnce) {
    launchIntoEmptyBattle(Act::normalAct);
    ASSERT_TRUE(callLoreTalk(game(), 1));
    wait(5);
    press("skipLore");
    EXPECT_EQ(game().run.eventlineNext, 1);
    EXPECT_THAT(ship().say->lines, testing::IsEmpty());
    EXPECT_THAT(liveButtons("skipLore"), testing::IsEmpty());
}

} // namespace
} // namespace vw
