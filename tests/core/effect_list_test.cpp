/*
 * Checks how listed effects hold, fade, grow and leave effectArr, and how a played-out clip is
 * used again. Each test begins in a new empty battle, where add() makes an effect without a
 * picture and lifeOf() counts the frames until it is no longer listed.
 */
#include "drawing/effects.h"
#include "screens/screens.h"
#include "state/flow.h"
#include "support/game_fixture.h"

namespace vw {
namespace {

class EffectList : public GameTest {
protected:
    void SetUp() override { launchIntoEmptyBattle(); }

    EffectPtr add(EffectCurve curve) { return createEmptyEffect(game(), game().overlayLayer, {}, 1, curve); }
    int lifeOf(const EffectPtr& effect) {
        return waitUntil([&] { return !contains(game().effectArr, effect); });
    }
};

TEST_F(EffectList, HoldsThenFadesAndGrowsAwayFromZero) {
    const EffectPtr effect = add({0.5, 0.05, 90});
    effect->clip->scaleX = -1;
    // It holds for 90 frames, then fades by 0.05 a frame for 20 more. Growing by 0.5 in each of
    // the 110 adds 55 to a scale of 1, and the negative side mirrors that.
    EXPECT_EQ(lifeOf(effect), 110);
    EXPECT_FALSE(effect->clip->onDisplay());
    EXPECT_EQ(effect->clip->scaleX, -56);
    EXPECT_EQ(effect->clip->scaleY, 56);
}

TEST_F(EffectList, ACoverThatHasFadedInStays) {
    const EffectPtr cover = createCover(game(), game().hudLayer, 0, -0.25);
    EXPECT_EQ(lifeOf(cover), 5);
    EXPECT_TRUE(cover->clip->onDisplay());
}

TEST_F(EffectList, OnlyPersistentEffectsGoOnInAPause) {
    const EffectPtr still = add({0, 0.25, 0});
    const EffectPtr persistent = add({0, 0.25, 0});
    persistent->presistPause = true;
    callPause(game(), true);
    EXPECT_EQ(lifeOf(persistent), 4);
    EXPECT_EQ(still->clip->alpha, 1);
}

TEST_F(EffectList, AClipThatHasPlayedOutIsUsedAgainFromItsStart) {
    const EffectPtr first = createEffect(game(), game().shipLayer, {}, 1, "effect_04", {0, 0.001, 0});
    first->move = {3, 3};
    lifeOf(first);
    EXPECT_FALSE(first->clip->visible);

    // The old move, the hidden state and the frame reached must not carry over. Frame 2 after one
    // wait shows a start from frame 1.
    const EffectPtr second = createEffect(game(), game().hudLayer, {10, 20}, 1, "effect_04", {0, 0.001, 5});
    ASSERT_EQ(second, first);
    wait(1);
    EXPECT_EQ(second->clip->parent(), &game().hudLayer);
    EXPECT_EQ(second->clip->position(), (Point{10, 20}));
    EXPECT_EQ(second->clip->opacity(), 1);
    EXPECT_EQ(second->clip->currentFrame(), 2);
}

TEST_F(EffectList, AnEffectMayEndInAnotherScreenWhileOthersAreListed) {
    add({0, 0.5, 0});
    add({0, 0.5, 0})->changeStage = GameStage::menu;
    // Listed after the effect that changes the screen, so it is there when the list is cleared.
    const EffectPtr later = add({0, 0, -1});
    wait(2);
    EXPECT_EQ(game().gameStage, GameStage::menu);
    EXPECT_FALSE(contains(game().effectArr, later));
}

} // namespace
} // namespace vw
