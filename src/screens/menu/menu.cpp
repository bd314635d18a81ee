#include "screens/menu/menu.h"

#include "drawing/backdrop.h"
#include "drawing/effects.h"
#include "drawing/panels.h"
#include "screens/menu/act_panel.h"
#include "screens/menu/crew_window.h"
#include "screens/menu/hub.h"
#include "screens/menu/tech_window.h"
#include "screens/screens.h"
#include "screens/widgets.h"

namespace vw {
namespace {

void createTitle(Game& game) {

    MenuScreen& menu = *game.menu;
    menu.titleLogo = addClip(game, game.hudLayer, "stage_name", {screenCentre.x, 56});
    menu.newButton = addBigButton(game, game.hudLayer, BigButton::newGame, {screenCentre.x, 280});
    addButton(game, menu.newButton, but::New{});
    if (!game.gameCache.continueExist) return;

    menu.continueButton = addBigButton(game, game.hudLayer, BigButton::continueRun, {screenCentre.x, 380});
    addButton(game, menu.continueButton, but::Continue{});
}

/// The act panel has no way back but a new menu, which also calls off a fly-by that has just begun.
void returnToHub(Game& game) {
    game.justLaunched = true;
    changeStage(game, GameStage::menu);
    callNewGame(game);
    game.firstFadeIn = 1;
}

} // namespace

void buildMenu(Game& game) {
    // Only the fade-in shows the HUD layer, and a tap on the screen before may have used the last one up.
    game.hudLayer.alpha = 0;
    game.firstFadeIn = game.firstFadeIn.value_or(1);
    changeBG(game, 0);
    game.display.expect("stage_name");

    game.menu.emplace();
    createTitle(game);
    createHub(game);
    createTechWindow(game);
    createCrewWindow(game);
    createStariumPanel(game);
    createActPanel(game);
    fillHub(game);

    createCover(game, game.overlayLayer, 1, 0.05);
    addStarShower(game);

    const bool opensOnTitle = std::exchange(game.justLaunched, false) || game.gameCache.continueExist;
    if (!opensOnTitle) callNewGame(game);
}

void refreshMenu(Game& game) {
    fillHub(game);
    createActiveTech(game);
    createTechList(game);
    createCrew(game);
}

void stepBackInMenu(Game& game) {
    const MenuScreen& menu = *game.menu;
    if (menu.actPanel->alpha > 0) {
        returnToHub(game);
    } else if (!isClosing(game, *menu.techWindow.clip) || !isClosing(game, *menu.crewWindow.clip)) {
        callTechReturn(game);
    }
}

} // namespace vw
