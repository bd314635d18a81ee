#include "core/director/trader.h"

#include "combat/bosses/boss.h"
#include "combat/enemies/spawn.h"
#include "combat/ship/motion.h"
#include "screens/battle/shop.h"
#include "state/flow.h"

namespace vw {
namespace {

enum TraderPhase { arriving, parking, opening, leaving, windingUp, gone };

void bringTrader(Game& game) {
    constexpr double cruisingHeight = 28; // Clear of the top row of offers.
    game.eventArr.merchant = createEnemy(game, EnemyId::spaceTrader, Side::left, cruisingHeight);
    attachBoss(game, game.eventArr.merchant, SpaceTrader{});
    game.stageFade = false;
}

void parkShip(Game& game) {
    PlayerShip& ship = *game.ship;
    ship.clickLoc.reset();
    ship.move = {};
    parkAt(ship, shopBerth);

    game.eventArr.gearStar = addClip(game, game.missileLayer, "stage_gearBGStar", shopBerth, 0);
    animate(game, game.eventArr.gearStar,
            ani::Growing{.aniGrowCap = 1.3, .aniGrowRate = 0.05, .rotating = 3});

    game.display.expect("stage_gearBGBig", 1);
    game.display.expect("stage_gearWindowBig", 1);
}

} // namespace

void stepTrader(Game& game) {
    RunState& run = game.run;
    if (!runsOut(run.timelineCount)) return;
    switch (run.timelinePhase) {
    case arriving: bringTrader(game); return schedule(run, parking, 60);
    case parking: parkShip(game); return schedule(run, opening, 30);
    // The shop's Done! sets the count again.
    case opening: openShop(game); return schedule(run, leaving, 0);
    case leaving: game.eventArr.merchant->move.x = -3; return schedule(run, windingUp, 30);
    case windingUp:
        run.eventlineNext = 60;
        game.stageFade = true;
        return schedule(run, gone, 0);
    }
}

} // namespace vw
