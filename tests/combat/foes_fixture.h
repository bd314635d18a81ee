#pragma once

#include "combat/bonuses/flight.h"
#include "combat/enemies/behaviour.h"
#include "combat/enemies/kills.h"
#include "combat/enemies/spawn.h"
#include "support/game_fixture.h"

namespace vw {

/// An empty battle whose passes a test runs one by one, so that nothing else moves what it measures.
class FoesTest : public GameTest {
protected:
    void SetUp() override { launchIntoEmptyBattle(); }

    /// A unit that neither drifts nor has the ship in range.
    EnemyPtr place(EnemyId id, Point at = {20, 100}) {
        EnemyPtr unit = createEnemy(game(), id, at);
        unit->squadUnit = true;
        return unit;
    }

    /// Kills a new unit as the ship's shots would.
    void shootDown(EnemyId id) {
        const EnemyPtr unit = place(id);
        unit->lastHit = true;
        killTarget(game(), *unit);
    }

    void enemyPasses(int count) {
        while (count-- > 0) stepEnemies(game());
    }

    void bonusPasses(int count) {
        while (count-- > 0) stepBonuses(game());
    }

    void handlerPasses(int count) {
        while (count-- > 0) game().display.runHandlers();
    }

    /// Runs `pass` `count` times, and gives the numbers, from 1, of those in which `measure` grew.
    template <typename Pass, typename Measure>
    static std::vector<int> passesThatAdd(int count, Pass pass, Measure measure) {
        std::vector<int> found;
        for (int number = 1; number <= count; ++number) {
            const auto before = measure();
            pass();
            if (measure() > before) found.push_back(number);
        }
        return found;
    }

    /// The words of the notice column, from the top.
    std::vector<std::string> notices() {
        std::vector<std::string> words;
        for (const ClipPtr& row : game().battle->scoreArr) {
            if (!row) continue;
            for (const ClipPtr& part : row->children()) {
                if (part->textField()) words.emplace_back(part->textField()->text());
            }
        }
        return words;
    }
};

} // namespace vw
