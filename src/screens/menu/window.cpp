#include "screens/menu/window.h"

#include "drawing/label.h"
#include "drawing/panels.h"
#include "drawing/text.h"

namespace vw {
namespace {

void addDoneButton(Game& game, Clip& sheet) {
    const ClipPtr button = addContainer(game, sheet, {39, windowHeaderY});
    addClip(game, *button, "stage_windowDone")->scaleX = -0.65;
    writeText(game, *button, "Done", {}, {.size = 60, .centerize = true})->scaleY = 0.7;
    addButton(game, button, but::TechDone{});
}

} // namespace

ClipPtr tuckAway(Game& game, ClipPtr panel, double scale) {
    constexpr double growthOfFadeIn = 0.2;
    panel->setScale(scale - growthOfFadeIn);
    panel->alpha = 0;
    togglePanel(game, panel, false);
    return panel;
}

MenuWindow createWindow(Game& game, ClipName picture, Guide help) {
    MenuWindow window{.clip = tuckAway(game, addContainer(game, game.hudLayer, screenCentre), 1)};
    window.sheet = addClip(game, *window.clip, picture, screenCentre * -1);
    game.display.expect(picture);
    addDoneButton(game, *window.sheet);
    addGuideButton(game, *window.sheet, "stage_guideButton", {87, windowHeaderY}, help);
    return window;
}

void addGuideButton(Game& game, Clip& parent, ClipName picture, Point at, Guide guide) {
    addButton(game, addClip(game, parent, picture, at, 0.75), but::Info{guide});
}

Clip& renew(Game& game, Clip& parent, ClipPtr& holder) {
    discard(holder);
    holder = addContainer(game, parent);
    return *holder;
}

void writePrice(Game& game, Clip& parent, std::string_view caption, int price, Point at, double size) {
    const double symbolWidth = 0.95 * size;

    const ClipPtr line = addContainer(game, parent, at);
    createLabel(game, *line, caption, {-symbolWidth / 2, 0}, {.size = size, .align = Align::right});
    addFrame(game, *line, "stage_starium", 2, {}, size / 35);
    createLabel(game, *line, std::to_string(price), {symbolWidth / 2, 0},
                {.size = size, .align = Align::left});
    line->x += at.x - line->bounds().centre().x;
}

} // namespace vw
