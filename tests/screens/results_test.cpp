/*
 * Checks what the results screen pays, unlocks and shows for a finished run. The fixture fills in
 * the run's state and changes the stage, and that change itself pays and saves. The layout test
 * goes through the combinations of caught planets and measures the name labels against the planets
 * and each other.
 */
#include "screens/screens.h"
#include "support/game_fixture.h"

namespace vw {
namespace {

class ResultsTest : public GameTest {
protected:
    /// Ends a run, and gives the Starium that was stored for it.
    int finishRun(Act act, int score, int planets, bool won) {
        RunState& run = game().run;
        run.gameDif = act;
        run.score = score;
        run.gameOverByDeath = !won;
        run.planetsCatched.clear();
        for (int kind = 1; kind <= planets; ++kind) run.planetsCatched.push_back({kind, "Denus"});

        const int before = game().gameCache.starium;
        changeStage(game(), GameStage::results);
        return storage.stored["starium"].get<int>() - before;
    }
};

TEST_F(ResultsTest, PaysForPlanetsScoreAndVictory) {
    using enum Act;
    // The first rows sit around the steps of the score: 499 points in starterAct and 249 in
    // finalAct pay nothing, while 385 in normalAct pay 1. In the rows that are won, the last term
    // is half of the rest, rounded down: 13 gives 6, and 4 + 13 gives 8.
    const struct {
        Act act;
        int score, planets;
        bool won;
        int starium;
    } cases[] = {
        {starterAct, 499, 0, false, 0},     {finalAct, 249, 0, false, 0},
        {normalAct, 385, 0, false, 1},      {advancedAct, 50000, 10, false, 160 + 57},
        {finalAct, 1000, 5, false, 4 + 25}, {normalAct, 5000, 3, true, 4 + 13 + 8},
        {normalAct, 5000, 0, true, 13 + 6},
    };
    // With difMax at actCount no victory below is an act's first, so no gift is mixed into the
    // sums.
    launchInto(GameStage::menu).gameCache.difMax = actCount;
    for (const auto& [act, score, planets, won, starium] : cases) {
        EXPECT_EQ(finishRun(act, score, planets, won), starium)
            << score << " points, " << planets << " planets";
    }
    // The rows after the one with 50000 points score less and must not lower the record.
    EXPECT_EQ(storage.stored["topScore"], 50000);
}

TEST_F(ResultsTest, OnlyAnActsFirstVictoryOpensTheNextAndBringsAGift) {
    SaveProfile& profile = launchInto(GameStage::menu).gameCache;
    EXPECT_EQ(finishRun(Act::starterAct, 0, 0, true), 10);
    // Reads the flag and clears it, so that the last check can tell whether a later victory has
    // set it again.
    EXPECT_TRUE(std::exchange(profile.difNew, false));
    EXPECT_TRUE(profile.isDue(Guide::starterDone));
    EXPECT_EQ(finishRun(Act::starterAct, 0, 0, true), 0);
    EXPECT_EQ(profile.difMax, 1);
    EXPECT_EQ(profile.difCompletes[Act::starterAct], 2);

    // Makes finalAct the newest open act. Its first victory brings the gift, but there is no next
    // act to announce.
    profile.difMax = 3;
    EXPECT_EQ(finishRun(Act::finalAct, 0, 0, true), 200);
    EXPECT_FALSE(profile.difNew);
}

/// The gap between two boxes, 0 where they meet.
double gapBetween(const Rect& a, const Rect& b) {
    // A negative difference means that the boxes overlap along that axis and counts as 0. Boxes 3
    // apart across and 4 apart down give 5.
    const double across = std::max({0.0, a.x - b.right(), b.x - a.right()});
    const double down = std::max({0.0, a.y - b.bottom(), b.y - a.bottom()});
    return std::hypot(across, down);
}

TEST_F(ResultsTest, EveryCaughtPlanetsNameStandsByItAndNoOther) {
    constexpr std::array<const char*, planetKindCount> names{
        "Oceanian",     "Denus",       "Matanus",  "Junthun", "Gothitican",
        "Primontalion", "Magnatharus", "Desertan", "Gragogh", "M-Kur"};
    launchInto(GameStage::menu);
    // Each bit of `caught` stands for one kind, from bit 0 for kind 1: 5 is binary 101 and catches
    // Oceanian and Matanus. Counting from 1 leaves out the empty catch.
    for (int caught = 1; caught < 1 << planetKindCount; ++caught) {
        game().run.planetsCatched.clear();
        for (int kind = 1; kind <= planetKindCount; ++kind) {
            if (caught & 1 << (kind - 1)) game().run.planetsCatched.push_back({kind, names.at(kind - 1)});
        }
        changeStage(game(), GameStage::results);

        std::vector<Rect> spots;
        std::vector<std::pair<Rect, Point>> named; // A name, and the middle of its planet.
        for (const ClipPtr& panel : game().hudLayer.children()) {
            for (const ClipPtr& part : panel->children()) {
                if (!part->is("bonus_planet")) continue;
                // A planet clip without children is one of the fixed spots; a caught planet
                // carries its name as a child.
                if (part->children().empty()) spots.push_back(part->screenBounds());
                for (const ClipPtr& label : part->children())
                    named.emplace_back(label->screenBounds(), part->toScreen({}));
            }
        }
        ASSERT_EQ(spots.size(), planetKindCount);
        ASSERT_EQ(named.size(), game().run.planetsCatched.size());
        for (const auto& [name, own] : named) {
            const double ownReach = distance(name.centre(), own);
            for (const Rect& spot : spots) {
                // Leaves out the spot under the caught planet itself, recognised by holding that
                // planet's middle.
                if (spot.contains(own)) continue;
                // A name whose centre is 20 from its own planet must be more than 30 from the
                // centre of any other spot.
                EXPECT_GT(distance(name.centre(), spot.centre()), 1.5 * ownReach) << "planets " << caught;
                EXPECT_FALSE(name.overlaps(spot)) << "planets " << caught;
            }
            for (const auto& [other, _] : named) {
                if (other == name) continue;
                EXPECT_GT(gapBetween(name, other), 4) << "planets " << caught;
            }
        }
    }
}

TEST_F(ResultsTest, FinishLeadsToTheMenuEvenBeforeItShows) {
    launchInto(GameStage::results);
    // Pressed without a frame in between, before the button has had time to appear.
    press("finish");
    wait(10);
    EXPECT_EQ(game().gameStage, GameStage::menu);
}

} // namespace
} // namespace vw
