/*
 * Puts single animations into an otherwise empty battle and counts the frames until the game takes
 * each one out of aniArr. A fresh battle is launched for each test; add() animates a new overlay
 * clip by the given rule, and lifeOf() turns the removal of that entry into a frame count. The
 * last tests go through announce() and createGuide() instead.
 */
#include "combat/rewards.h"
#include "drawing/panels.h"
#include "state/flow.h"
#include "support/game_fixture.h"

namespace vw {
namespace {

class AnimationList : public GameTest {
protected:
    void SetUp() override { launchIntoEmptyBattle(); }

    AnimationPtr add(ani::Rule rule, double alpha = 1) {
        const ClipPtr clip = addClip(game(), game().overlayLayer, "effect_07", screenCentre, 0.1);
        clip->alpha = alpha;
        return animate(game(), clip, std::move(rule));
    }
    int lifeOf(const AnimationPtr& entry) {
        return waitUntil([&] { return !contains(game().aniArr, entry); });
    }
};

TEST_F(AnimationList, RulesRunTheirTimeEvenInAPause) {
    callPause(game(), true);
    EXPECT_EQ(lifeOf(add(ani::EventBanner{}, 0)), 17 + 73 + 20);
    // Two flashes of 5 frames and the 100 that follow make 110.
    EXPECT_EQ(lifeOf(add(ani::FlashFade{.flashTimes = 2})), 2 * 5 + 100);
    EXPECT_EQ(lifeOf(add(ani::Toggle{.inOut = false, .removeOnEnd = true})), 4);
}

TEST_F(AnimationList, DropsWhatHasLeftByAnyEdgeOrIsOffTheDisplay) {
    for (const Point move : {Point{9, 0}, Point{0, 9}, Point{-9, 0}, Point{0, -9}}) {
        const AnimationPtr drifter = add(ani::DecorDrift{.move = move});
        EXPECT_THAT(lifeOf(drifter), testing::AllOf(testing::Gt(17), testing::Lt(40)));
        EXPECT_FALSE(drifter->clip->onDisplay());
    }
    const AnimationPtr panel = add(ani::Toggle{});
    panel->clip->remove();
    // The clip is already off the display, so the very next frame must drop the entry although its
    // rule has time left.
    EXPECT_EQ(lifeOf(panel), 1);
}

TEST_F(AnimationList, KeepsADrifterThatIsStillOnItsWayIn) {
    const AnimationPtr drifter = add(ani::DecorDrift{.move = {9, 9}});
    // Far outside the display but heading inwards: the wait can end only if the list goes on
    // moving the clip.
    drifter->clip->moveTo({-400, -400});
    waitUntil([&] { return drifter->clip->x > 0; });
}

TEST_F(AnimationList, ANoticeFreesOnlyItsOwnRow) {
    announce(game(), "first");
    wait(30);
    announce(game(), "second");
    // The notices start 30 frames apart, so the second must still hold its row when the first
    // one's is freed.
    const auto& rows = game().battle->scoreArr;
    waitUntil([&] { return !rows[0]; });
    EXPECT_TRUE(rows[1]);
}

TEST_F(AnimationList, ADelayedGuidePausesTheBattleOnlyAsItFadesIn) {
    const ButtonPtr page = createGuide(game(), Guide::trader, 20);
    EXPECT_EQ(game().buttons.front(), page);
    EXPECT_FALSE(game().gameCache.isDue(Guide::trader));
    EXPECT_EQ(waitUntil([&] { return !game().gamePause; }), 21);
    wait(3);
    EXPECT_EQ(page->clip->alpha, 1);
    EXPECT_FALSE(game().gamePause);
}

} // namespace
} // namespace vw
