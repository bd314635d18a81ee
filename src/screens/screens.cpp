#include "screens/screens.h"

#include "drawing/backdrop.h"
#include "screens/battle/battle.h"
#include "screens/menu/menu.h"
#include "screens/opening.h"
#include "screens/results.h"
#include "state/flow.h"
#include "state/sound.h"

namespace vw {
namespace {

void cleanStage(Game& game) {
    for (Clip* layer :
         {&game.missileLayer, &game.shipLayer, &game.overlayLayer, &game.hudLayer, &game.guideLayer}) {
        layer->moveTo({});
        layer->visible = true;
        layer->removeChildren();
    }
}

/// The two back layers keep the sky and its scenery, so whatever else lies there is taken off by name.
void tearDown(Game& game) {
    if (isOneOf(game.gameStage, GameStage::battle, GameStage::storyIntro)) stopMusic(game);
    game.display.detachAllHandlers();
    discardAll(game.enemyArr);
    discardAll(game.bonusArr);
    discardAll(game.effectArr);
    discardAll(game.missileArr);
    emptyPools(game);
    if (game.eventArr.cosmic) game.eventArr.cosmic->clip->remove();
    cleanStage(game);

    game.buttons.clear();
    game.offButtons.clear();
    game.hitable.clear();
    game.bonusHandler.clear();
    game.ship.reset();
    game.eventArr = {};
    game.menu.reset();
    game.battle.reset();
}

void build(Game& game) {
    switch (game.gameStage) {
    case GameStage::menu: return buildMenu(game);
    case GameStage::splash: return buildSplash(game);
    case GameStage::battle: return buildBattle(game);
    case GameStage::results: return buildResults(game);
    case GameStage::storyIntro: return buildStory(game);
    }
}

} // namespace

void changeStage(Game& game, GameStage stage) {
    tearDown(game);
    game.display.changeScreen();
    game.gameStage = stage;
    game.hudLayer.alpha = 1;
    // A fade that the last screen left running would hide this one's HUD.
    game.stageFade.reset();
    callPause(game, false);

    build(game);
    if (stage != GameStage::splash) playLoopSound(game);
}

// The sheets by screen, and what a screen's first frames draw from elsewhere. The pause menu's sheet and the
// results' are expected by the battle itself, and the splash is only ever the first screen.
void foreseeScreen(Game& game, GameStage stage, std::optional<int> sector) {
    Display& display = game.display;
    switch (stage) {
    case GameStage::menu:
        display.foreseeSheet("menu");
        display.foreseeSheet("common");
        sector = 0; // The menu always shows the first sector.
        break;
    case GameStage::battle:
        display.foreseeSheet("battle");
        if (game.gameCache.toured) display.foresee("warp_twist");
        break;
    case GameStage::results:
        display.foreseeSheet("results");
        display.foresee("stage_gameoverNova");
        break;
    case GameStage::storyIntro:
        display.foreseeSheet("common");
        display.foresee("bg_whiteStar");
        break;
    case GameStage::splash: break;
    }
    if (sector) foreseeSector(game, *sector);
}

} // namespace vw
