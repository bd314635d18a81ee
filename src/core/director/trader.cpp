/*
 * Leads a trader's visit through a chain of timed phases: the trader flies in, the ship parks, the
 * shop opens, the trader leaves, and the countdown to the next stage begins. startTraderVisit
 * prepares the field and sets the timeline; stepTrader then acts whenever the count runs out. The
 * merchant that the first phase brings is kept in eventArr for the leaving phase.
 */
#include "core/director/trader.h"

#include "combat/bosses/boss.h"
#include "combat/enemies/spawn.h"
#include "combat/rewards.h"
#include "combat/ship/motion.h"
#include "combat/ship/ship.h"
#include "core/director/stage_setup.h"
#include "drawing/panels.h"
#include "screens/battle/shop.h"
#include "state/flow.h"
#include "state/sound.h"

namespace vw {
namespace {

enum TraderPhase { arriving, parking, opening, leaving, windingUp, gone };

/// Some tech helps only until the Titan is beaten.
void endEarlyTechBonuses(Game& game) {
    // Each stat loses what headStart reports, so this may happen only once in a run: 80 armor with
    // 30 lent becomes 50, and a second call would take 30 more.
    const StatBlock lent = headStart(game);
    for (const Stat stat : allStats) game.ship->stats[stat] -= lent[stat];
}

void bringTrader(Game& game) {
    constexpr double cruisingHeight = 50; // The shop draws its offers over it.
    game.eventArr.merchant = createEnemy(game, EnemyId::spaceTrader, Side::left, cruisingHeight);
    attachBoss(game, game.eventArr.merchant, SpaceTrader{});
    game.stageFade = false;
    // Both are asked for 90 frames ahead of openShop.
    game.display.expect("stage_gearBGBig");
    game.display.expect("stage_gearWindowBig");
}

void parkShip(Game& game) {
    PlayerShip& ship = *game.ship;
    ship.clickLoc.reset();
    ship.move = {};
    parkAt(ship, shopBerth);

    game.eventArr.gearStar = addClip(game, game.missileLayer, "stage_gearBGStar", shopBerth, 0);
    animate(game, game.eventArr.gearStar,
            ani::Growing{.aniGrowCap = 1.3, .aniGrowRate = 0.05, .rotating = 3});
}

} // namespace

void startTraderVisit(Game& game, int tier) {
    game.run.merchantTier = tier;
    if (tier == 2) endEarlyTechBonuses(game);
    bannerVis(game, false);
    emptyPools(game);
    changeEvent(game, {.timeline = Timeline::traderVisit, .delay = 150});
    announce(game, "Hold your fire!");
    game.display.expect("neutral_merchant");
    if (game.gameCache.isDue(Guide::trader)) createGuide(game, Guide::trader, 270);

    game.audio.play("Basic_Menu_FadeIn");
    loopMusic(game, "Basic_Menu_Loop", 0.5);
}

void stepTrader(Game& game) {
    RunState& run = game.run;
    if (!runsOut(run.timelineCount)) return;
    switch (run.timelinePhase) {
    case arriving: bringTrader(game); return schedule(run, parking, 60);
    case parking: parkShip(game); return schedule(run, opening, 30);
    // The shop's Done! sets the count again.
    case opening: openShop(game); return schedule(run, leaving, 0);
    // A negative speed sends it back to the left, where it came in.
    case leaving: game.eventArr.merchant->move.x = -3; return schedule(run, windingUp, 30);
    case windingUp:
        run.eventlineNext = 60;
        // Undoes what bringTrader set.
        game.stageFade = true;
        // gone has no case and a count of 0, so the visit ends here.
        return schedule(run, gone, 0);
    }
}

} // namespace vw
