/*
 * Plays a whole career through one scripted session, from the first launch to the last act, and
 * then spends starium on tech and crew. The live game is read through session.game(), the saved
 * values through the storage object that the session shares with the fixture. The steps build on
 * each other: an act must be won before the next one is started, and what the acts earned pays for
 * the purchases.
 */
#include <gmock/gmock.h>

#include "platform/memory_storage.h"
#include "playtest/buttons.h"
#include "playtest/session.h"

namespace vw {
namespace {

/// A new player, who does nothing but what a script can say.
class Career : public testing::Test {
protected:
    bool canReach(std::string_view kind) {
        return std::ranges::count(reachableButtons(session.game()), kind, &ReachableButton::kind) > 0;
    }

    /// Waits for the button, reading any guide that comes up.
    void press(const std::string& kind, int nth = 0) {
        // Gives up after 20 looks; the press below then fails with its own error if the button is
        // still out of reach.
        for (int looks = 0; looks < 20; ++looks) {
            session.run("wait 50");
            if (canReach("guide")) {
                session.run("press guide");
            } else if (canReach(kind)) {
                break;
            }
        }
        session.run("press " + kind + " " + std::to_string(nth));
    }

    void winAct(int act) {
        session.run("until gameStage results 60000");
        // Winning act 0 stores 1, which is the index of the next act to start.
        EXPECT_EQ(stored("difMax"), act + 1);
        press("finish");
    }

    nlohmann::json stored(const char* key) const { return storage->stored.at(key); }

    // Must stay above session, whose initialiser takes this pointer: members are built in the
    // order of declaration.
    std::shared_ptr<MemoryStorage> storage = std::make_shared<MemoryStorage>();
    Session session{{.dataFolder = VOIDWAKE_DATA_DIR, .storage = storage}};
};

TEST_F(Career, LeadsThroughTheTutorialAndAllFourActsToTechAndCrew) {
    for (const char* line : {"pilot on", "shield on", "until timeline tour 2500", "until eventCount 4 10000"})
        session.run(line);
    EXPECT_EQ(stored("toured"), true);

    ASSERT_EQ(session.game().ship->gear, GearLoadout{});
    session.run("until eventCount 5 2000");
    EXPECT_NE(session.game().ship->gear, GearLoadout{}) << "nothing was bought from the trader";

    winAct(0);
    press("new");
    for (int act = 1; act < actCount; ++act) {
        press("mode");
        press("start", act);
        winAct(act);
    }

    const int earned = stored("starium");
    for (const char* kind : {"tech", "techBut", "deploy", "techDone"}) press(kind);
    EXPECT_FALSE(stored("tech")[0].is_null());
    // Read between the two purchases, so that each is shown to cost something by itself.
    const int left = stored("starium");
    EXPECT_LT(left, earned);

    for (const char* kind : {"crew", "recruit"}) press(kind);
    EXPECT_EQ(stored("crewRank"), 1);
    EXPECT_LT(stored("starium"), left);
}

} // namespace
} // namespace vw
