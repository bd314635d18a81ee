/*
 * Opens a trader's visit: it records the tier, clears the field, switches to the trader's timeline
 * and starts the music. A visit of tier 2 also takes back the stats of three techs.
 */
#include "core/director/trader_start.h"

#include "combat/rewards.h"
#include "core/director/stage_setup.h"
#include "drawing/panels.h"
#include "state/flow.h"
#include "state/sound.h"

namespace vw {
namespace {

/// Some tech helps only until the Titan is beaten.
void endEarlyTechBonuses(Game& game) {
    StatBlock& stats = game.ship->stats;
    // Each tech is checked on its own: a ship with both zitheriumEnlighter and theOculus loses 220
    // find.
    if (checkTech(game, TechId::zitheriumEnlighter)) stats.find -= 20;
    if (checkTech(game, TechId::zitheriumShields)) stats.armor -= 30;
    if (checkTech(game, TechId::theOculus)) stats.find -= 200;
}

} // namespace

void startTraderVisit(Game& game, int tier) {
    game.run.merchantTier = tier;
    if (tier == 2) endEarlyTechBonuses(game);
    bannerVis(game, false);
    emptyPools(game);
    changeEvent(game, {.timeline = Timeline::traderVisit, .delay = 150});
    announce(game, "Hold your fire!");
    if (game.gameCache.isDue(Guide::trader)) createGuide(game, Guide::trader, 270);

    game.audio.play("Basic_Menu_FadeIn");
    loopMusic(game, "Basic_Menu_Loop", 0.5);
}

} // namespace vw
