/*
 * Checks when squads, hazards and the first event of a run come. Squad scripts are drawn straight
 * from a seeded generator, while the fixture tests launch an empty battle, write RunState fields
 * to bring the moment of interest near, and then step one function or let whole frames pass.
 */
#include "core/director/waves.h"

#include <set>

#include "core/director/squads.h"
#include "screens/screens.h"
#include "state/flow.h"
#include "support/game_fixture.h"

namespace vw {
namespace {

using testing::ElementsAre;
using Waves = GameTest;

constexpr TierMap tiers{EnemyId::elite, EnemyId::incinerator};

TEST(SquadScripts, AreMirroredWholeOrNotAtAllAndShareOneHeight) {
    Random random{1};
    std::set<double> sides;
    for (int draw = 0; draw < 20; ++draw) {
        const SquadScript script = writeScript(random, SquadId::strayFile, tiers);
        const auto& first = std::get<SquadUnit>(script.tokens.front());
        const auto& last = std::get<SquadUnit>(script.tokens.back());
        sides.insert(first.x);
        EXPECT_EQ(std::get<EnemyId>(last.kind), tiers.light);
        EXPECT_EQ(last.x, first.x);
        EXPECT_EQ(last.y, first.y);
        EXPECT_EQ(last.move.x > 0, last.x == SquadUnit::offLeft) << "it flies into the screen";
    }
    EXPECT_THAT(sides, ElementsAre(SquadUnit::offLeft, SquadUnit::offRight));
}

TEST_F(Waves, ASquadEntersAfterItsDelayAndRepeatsAtItsOwnPace) {
    RunState& run = launchIntoEmptyBattle().run;
    run.squads = {writeScript(game().random, SquadId::risingFile, tiers)};
    // Ten frames of waiting put the first entry on frame 11; the next three follow 50 frames
    // apart, at 61, 111 and 161, and the rest of the 300 frames must add none.
    run.squads.front().globalWait = 10;

    std::vector<int> entries;
    for (int frame = 1; frame <= 300; ++frame) {
        stepSquads(game());
        if (game().enemyArr.size() > entries.size()) entries.push_back(frame);
    }
    EXPECT_THAT(entries, ElementsAre(11, 61, 111, 161));
}

TEST_F(Waves, StrayHazardsComeFromTheSecondActOnAndAThirdAsOftenBehindThePrism) {
    RunState& run = launchIntoEmptyBattle(Act::starterAct).run;
    startRandomSquadWave(game());
    EXPECT_EQ(run.timelineCount2, 0);

    run.gameDif = Act::finalAct;
    run.eventlineCurrent = static_cast<int>(run.eventline.size()) - 1; // No hazard is known to come next.
    for (const bool prism : {false, true}) {
        if (prism) ship().gear.fit(GearId::prismaticShield);
        // A count of 1 runs out in this single step, which sends a hazard and sets the count anew.
        // The two passes therefore leave two missiles.
        run.timelineCount2 = 1;
        stepHazardTicker(game());
        EXPECT_EQ(run.timelineCount2 >= 450, prism);
    }
    ASSERT_EQ(game().missileArr.size(), 2);
    EXPECT_EQ(game().missileArr.back()->ID(), MissileId::strayPlasma);
}

TEST_F(Waves, ThePollOfAnAbandonedWaveDoesNotEndTheNextRunsOpening) {
    RunState& run = launchIntoEmptyBattle().run;
    // The poll is still pending when the run is quit. Had it any hold on the next run, eventCount
    // would not reach 1 after exactly 90 frames.
    run.alienCountCheck = 30;
    quitGame(game(), 10, GameStage::menu);
    waitUntil([&] { return game().gameStage == GameStage::menu; });

    changeStage(game(), GameStage::battle);
    EXPECT_EQ(waitUntil([&] { return run.eventCount == 1; }), 90);
}

} // namespace
} // namespace vw
