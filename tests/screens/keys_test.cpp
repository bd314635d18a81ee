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
    down(Key::d);
    EXPECT_GT(travelIn(3).x, 0);
    up(Key::d);
    EXPECT_LT(travelIn(3).x, 0);
    up(Key::a);
    EXPECT_EQ(travelIn(10), Point{});

    down(Key::w);
    pressKeyOnce(Key::menu);
    up(Key::w);
    pressKeyOnce(Key::menu);
    pressKeyOnce(Key::space);
    EXPECT_EQ(travelIn(10), Point{});
}

TEST_F(KeysTest, KeysCannotFlyTheShipOffTheScreen) {
    hold(Key::w, 300);
    EXPECT_NEAR(ship().clip->y, 0, 2);
    up(Key::w);
    hold(Key::s, 300);
    EXPECT_NEAR(ship().clip->y, screenHeight, 2);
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
    pressKeyOnce(Key::e);
    EXPECT_EQ(ship().cannonLevel, CannonLevel::baseCannons);
}

} // namespace
} // namespace vw
