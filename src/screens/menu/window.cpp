/*
 * Builds hidden menu windows: a container for the fade and growth, with a picture sheet in it that
 * carries the buttons.
 */
#include "screens/menu/window.h"

#include "drawing/panels.h"
#include "screens/widgets.h"

namespace vw {

ClipPtr tuckAway(Game& game, ClipPtr panel, double scale) {
    constexpr double growthOfFadeIn = 0.2;
    // A window meant for scale 1 waits at 0.8.
    panel->setScale(scale - growthOfFadeIn);
    panel->alpha = 0;
    togglePanel(game, panel, false);
    return panel;
}

MenuWindow createWindow(Game& game, ClipName picture) {
    MenuWindow window{.clip = tuckAway(game, addContainer(game, game.hudLayer, screenCentre), 1)};
    // Undoes the container's offset, so that the sheet is laid out from the screen's corner.
    window.sheet = addClip(game, *window.clip, picture, screenCentre * -1);
    return window;
}

void addWindowButtons(Game& game, const MenuWindow& window, Guide help) {
    addButton(game, addExitTab(game, *window.sheet, "Done", {39, windowHeaderY}, -0.65), but::TechDone{});
    addInfoButton(game, *window.sheet, help, {87, windowHeaderY}, infoButtonScale);
}

} // namespace vw
