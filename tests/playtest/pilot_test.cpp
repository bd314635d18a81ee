/*
 * Lets the automatic pilot play real battles and checks where they lead. Most tests set up an act
 * with startAct, which turns the pilot on; playToTheEnd then steps the session frame by frame and
 * writes down each new stage of the run. The shielded runs check the order of stages, and the
 * unshielded ones check how hard the acts are.
 */
#include <gmock/gmock.h>

#include "drawing/panels.h"
#include "playtest/session.h"
#include "screens/screens.h"

namespace vw {
namespace {

// A limit in session frames: a run that never gets to the results fails an expectation and does
// not hang.
constexpr int longestRun = 100'000;

void startAct(Session& session, Act act) {
    Game& game = session.game();
    // Both fields are set before the stage changes, so that the battle starts with them in place.
    game.gameCache.toured = true;
    game.run.gameDif = act;
    changeStage(game, GameStage::battle);
    session.run("pilot on");
}

std::string kindOf(Timeline timeline) {
    using enum Timeline;
    // Six timelines count as one word, so the expected order need not say which hazard comes up.
    const bool hazard =
        isOneOf(timeline, meteorStorm, vortexStorm, galaFlock, galaRage, spiritRaid, cacheRush);
    return std::string{hazard ? "hazard" : nameOf(timeline)};
}

/// Plays to the results screen, and gives the kind of every stage and warp on the way.
std::vector<std::string> playToTheEnd(Session& session) {
    const Game& game = session.game();
    std::vector<std::string> played;
    std::pair<int, bool> last{0, false};
    while (game.gameStage != GameStage::results && session.frame() < longestRun) {
        session.step();
        const std::pair now{game.run.eventCount, game.run.timeline == Timeline::warp};
        // The count tells two squadWaves in a row apart, and the flag gives a warp its own entry
        // even if the count stands still. The exchange comes first in the condition, so a change
        // seen while a move to another stage is pending is marked as seen and never recorded.
        if (std::exchange(last, now) != now && !game.moveToStage) played.push_back(kindOf(game.run.timeline));
    }
    EXPECT_EQ(game.gameStage, GameStage::results);
    return played;
}

struct ActCase {
    Act act{};
    std::size_t shared = 0; ///< How much of the common line it plays.
    const char* ending = nullptr;
};

class ShieldedPilot : public testing::TestWithParam<ActCase> {};

TEST_P(ShieldedPilot, PlaysTheActInTheOrderOfTheStageTable) {
    // clang-format off
    std::vector<std::string> expected{
        "squadWave", "squadWave", "hazard", "traderVisit",
        "squadWave", "squadWave", "hazard", "titanBattle", "traderVisit", "warp",
        "squadWave", "squadWave", "hazard", "stormerBattle", "traderVisit", "warp",
        "squadWave", "squadWave", "hazard", "ancientBattle",
    };
    // clang-format on
    expected.resize(GetParam().shared);
    expected.emplace_back(GetParam().ending);

    Session session({.dataFolder = VOIDWAKE_DATA_DIR});
    startAct(session, GetParam().act);
    session.run("shield on");
    EXPECT_EQ(playToTheEnd(session), expected);
    EXPECT_FALSE(session.game().run.gameOverByDeath);
    EXPECT_FALSE(session.game().gameCache.continueExist);
}

INSTANTIATE_TEST_SUITE_P(Acts, ShieldedPilot,
                         testing::Values(ActCase{Act::starterAct, 8, "runComplete"},
                                         ActCase{Act::normalAct, 14, "runComplete"},
                                         ActCase{Act::advancedAct, 20, "runComplete"},
                                         ActCase{Act::finalAct, 20, "endgame"}),
                         [](const auto& test) { return "act" + std::to_string(test.index + 1); });

TEST(Pilot, AFirstLaunchLeadsThroughTheStoryAndTheTutorialIntoStageOne) {
    Session session({.dataFolder = VOIDWAKE_DATA_DIR});
    // The last number of an "until" line limits the wait; a stage that comes too late throws and
    // fails the test.
    for (const char* line :
         {"pilot on", "until gameStage storyIntro 1000", "until timeline tour 1500",
          "until timelinePhase 10 3000", "until timeline warp 300", "until eventCount 1 200"}) {
        session.run(line);
    }
    EXPECT_TRUE(session.game().gameCache.toured);
    EXPECT_EQ(session.game().run.timeline, Timeline::squadWave);
}

TEST(Pilot, ChoosesAnAbilityAndCastsIt) {
    Session session({.dataFolder = VOIDWAKE_DATA_DIR});
    startAct(session, Act::starterAct);
    session.game().run.eventCount = 7;
    const ItemSlot& slot = session.game().ship->hud->abiBG;
    slot.clip->visible = true;
    session.run("wait 560");
    // No line of the script casts anything, so a running cooldown can only come from the pilot.
    EXPECT_GT(slot.cd, 0);
}

TEST(Pilot, ClosesAGuidePageUnderWhichTheGameWasResumed) {
    Session session({.dataFolder = VOIDWAKE_DATA_DIR, .switches = {.test = true}});
    const ButtonPtr page = createGuide(session.game(), Guide::trader, 0);
    // gamePause reads true while the game runs and false while it is paused, so this waits for the
    // resumed game with the page still open.
    for (const char* line : {"wait 10", "key menu down", "until gamePause true 0", "pilot on", "wait 120"})
        session.run(line);
    EXPECT_FALSE(page->clip->onDisplay());
}

/// A wrong size, hit shape or damage rule shows here as a game that is too hard or too easy.
TEST(Pilot, WithoutTechOrCrewWinsTheFirstActAndLosesTheLast) {
    // Counts wins over three fixed seeds with the shield left off. A bool adds 0 or 1, so the
    // bounds below allow one lost run in the first act and one won run in the last.
    const auto winsOfThree = [](Act act) {
        int wins = 0;
        for (const std::uint64_t seed : {1, 2, 3}) {
            Session session({.dataFolder = VOIDWAKE_DATA_DIR, .seed = seed});
            startAct(session, act);
            playToTheEnd(session);
            wins += !session.game().run.gameOverByDeath;
        }
        return wins;
    };
    EXPECT_GE(winsOfThree(Act::starterAct), 2);
    EXPECT_LE(winsOfThree(Act::finalAct), 1);
}

} // namespace
} // namespace vw
