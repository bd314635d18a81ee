/*
 * Draws many silhouettes for a given run.eventCount and compares the set of their class names with
 * an exact list.
 */
#include "core/scenery.h"

#include <set>

#include "platform/library.h"
#include "support/game_fixture.h"

namespace vw {
namespace {

using Scenery = GameTest;

TEST_F(Scenery, TheFarShipsAreThoseThatTheStageHasMet) {
    struct Case {
        int stage;
        std::set<std::string> ships;
    };
    const std::vector<Case> cases{
        {1, {"enemy_00", "enemy_05"}},
        {2, {"enemy_00", "enemy_02", "enemy_05"}},
        {3, {"enemy_00", "enemy_02"}},
        {4, {"enemy_00", "enemy_01", "enemy_02"}},
        {6, {"enemy_00", "enemy_01", "enemy_02", "enemy_04"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.stage);
        launchIntoEmptyBattle().run.eventCount = each.stage;
        Clip& sky = game().backdropLayer;
        // Clips that were on the layer beforehand are left out by index, so only those appended
        // below are collected.
        const std::size_t before = sky.children().size();
        // The sets must match exactly, so each listed ship has to turn up at least once among
        // these draws.
        for (int ship = 0; ship < 400; ++ship) addSilhouette(game());

        std::set<std::string> seen;
        for (std::size_t index = before; index < sky.children().size(); ++index) {
            seen.insert(sky.children()[index]->clipClass()->name);
        }
        EXPECT_EQ(seen, each.ships);
    }
}

} // namespace
} // namespace vw
