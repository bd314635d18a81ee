/*
 * Checks how the keyboard steers and arms the ship. Key events go straight into handleInput,
 * frames are then run with wait, and the ship's position or state is read afterwards. Held keys
 * stay in force until their release arrives, so every order of presses and releases matters here.
 */
#include "support/game_fixture.h"

namespace vw {
namespace {

class KeysTest : public GameTest {
protected:
    void SetUp() override { launchIntoEmptyBattle(); }

    void down(Key key) { handleInput(game(), KeyEvent{key, true}); }
    void up(Key key) { handleInput(game(), KeyEvent{key, false}); }

    /// Repeats the key every frame, as the window does.
    void hold(Key key, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            down(key);
            wait(1);
        }
    }

    Point travelIn(int frames) {
        const Point from = ship().clip->position();
        wait(frames);
        return ship().clip->position() - from;
    }
};

TEST_F(KeysTest, ShipFollowsTheKeysThatAreHeld) {
    down(Key::a);
    // With a and d both down the later one wins; letting d go falls back to a, which is still
    // held.
    down(Key::d);
    EXPECT_GT(travelIn(3).x, 0);
    up(Key::d);
    EXPECT_LT(travelIn(3).x, 0);
    up(Key::a);
    EXPECT_EQ(travelIn(10), Point{});

    down(Key::w);
    pressKeyOnce(Key::menu);
    // The release arrives between the two strokes of the menu key. If it were lost, the ship would
    // go on climbing after the pause.
    up(Key::w);
    pressKeyOnce(Key::menu);
    pressKeyOnce(Key::space);
    EXPECT_EQ(travelIn(10), Point{});
}

TEST_F(KeysTest, KeysTakeTheShipNoFurtherThanAFingerCould) {
    touch(TouchPhase::begin, 1, {160, 300});
    // Drags to the far corner of the screen, so the ship stops at the lowest and rightmost place a
    // finger can bring it. The keys are measured against that place.
    touch(TouchPhase::move, 1, {screenWidth, screenHeight});
    wait(300);
    const Point lowestByFinger = ship().clip->position();
    touch(TouchPhase::end, 1, lowestByFinger);

    hold(Key::w, 300);
    EXPECT_NEAR(ship().clip->y, 0, 2);
    up(Key::w);
    hold(Key::s, 300);
    hold(Key::d, 100);
    EXPECT_NEAR(ship().clip->x, lowestByFinger.x, 1);
    EXPECT_NEAR(ship().clip->y, lowestByFinger.y, 1) << "the bottom bar would hide it";
}

TEST_F(KeysTest, SpaceFiresOnlyWhileItIsDown) {
    hold(Key::space, 2);
    EXPECT_TRUE(ship().fire);
    up(Key::space);
    pressKeyOnce(Key::space);
    wait(2);
    EXPECT_FALSE(ship().fire);
}

TEST_F(KeysTest, OneStrokeOfESwitchesTheCannonsOnce) {
    ship().ammo = 500;
    pressKeyOnce(Key::e);
    EXPECT_EQ(ship().cannonLevel, CannonLevel::specialCannons);
    // A second stroke switches back, so a stroke that counted twice would fail at the first check
    // already.
    pressKeyOnce(Key::e);
    EXPECT_EQ(ship().cannonLevel, CannonLevel::baseCannons);
}

} // namespace
} // namespace vw
