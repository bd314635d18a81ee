/*
 * Checks the script language of Session and what the other playtests rely on: clear errors, runs
 * that repeat, a shield that holds and buttons that can be pressed by kind. Commands go in as
 * lines through run, which returns text such as the state or throws a runtime_error with the
 * reason.
 */
#include <gmock/gmock.h>

#include "combat/status.h"
#include "playtest/session.h"

namespace vw {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

SessionOptions inBattle(std::uint64_t seed = 1) {
    return {.dataFolder = VOIDWAKE_DATA_DIR, .seed = seed, .switches = {.test = true, .blockGuides = true}};
}

TEST(Session, ABadLineSaysWhatIsWrong) {
    Session session({.dataFolder = VOIDWAKE_DATA_DIR});
    // Pairs a line with a part of its error message, so the full wording may change as long as the
    // reason stays.
    const std::pair<const char*, const char*> cases[] = {
        {"jump", "not one of"},
        {"wait", "missing"},
        {"wait 2x", "bad number"},
        {"wait -1", "negative"},
        {"tap 1 2 3", "too many"},
        {"key back sideways", "down up"},
        {"press ammo", "within reach"},
        {"until colour red 1", "no field"},
        {"until gameStage results 2", "still \"splash\""},
    };
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT([&] { session.run(line); }, ThrowsMessage<std::runtime_error>(HasSubstr(reason))) << line;
    }
}

TEST(Session, ASeedAndAScriptRepeatARun) {
    const auto play = [](std::uint64_t seed) {
        Session session(inBattle(seed));
        for (const char* line : {"wait 200", "down 1 100 400", "move 1 60 380", "until frame 900 700"}) {
            session.run(line);
        }
        return session.run("state");
    };
    // The second comparison keeps the first honest: a state that ignored the seed would pass the
    // first alone.
    EXPECT_EQ(play(3), play(3));
    EXPECT_NE(play(3), play(4));
}

TEST(Session, TheShieldOutlastsAnyBlow) {
    Session session(inBattle());
    PlayerShip& ship = *session.game().ship;
    // The shielded blow has to come first, because the ship is dying after the other one.
    for (const bool shielded : {true, false}) {
        session.run(shielded ? "shield on" : "shield off");
        ship.hp -= 10 * ship.hpMax;
        updateStatus(session.game(), ship);
        EXPECT_EQ(ship.dying, !shielded);
    }
}

TEST(Session, PressReachesTheButtonsThatTheStateLists) {
    Session session(inBattle());
    for (const char* line : {"wait 200", "state", "press pause", "until gamePause false 0", "wait 30"}) {
        session.run(line);
    }
    // The state must list the button before the next line presses it by the same kind.
    EXPECT_THAT(session.run("state"), HasSubstr(R"("kind":"unpause")"));
    session.run("press unpause");
    session.run("until gamePause true 30");
}

} // namespace
} // namespace vw
