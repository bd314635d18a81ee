/*
 * Assembles small interface pieces from pictures and text; the info button is registered for taps
 * here, while the big button and exit tab are left to their callers.
 */
#include "screens/widgets.h"

#include "drawing/label.h"
#include "drawing/symbols.h"
#include "drawing/text.h"

namespace vw {

ClipPtr addBigButton(Game& game, Clip& parent, BigButton kind, Point at, double scale) {
    // A battle's own buttons lie on the pause menu's small sheet, which a battle holds; the act cards do not.
    if (isOneOf(kind, BigButton::resume, BigButton::quit, BigButton::finish)) {
        // Rebased to count from 1: resume is 7, so quit, at 8, becomes frame 2. The three must
        // stay consecutive.
        const int frame = static_cast<int>(kind) - static_cast<int>(BigButton::resume) + 1;
        return addFrame(game, parent, "stage_buttonBattle", frame, at, scale);
    }
    return addFrame(game, parent, "stage_buttonNew", static_cast<int>(kind), at, scale);
}

void addInfoButton(Game& game, Clip& parent, Guide guide, Point at, double scale, ClipName picture) {
    addButton(game, addClip(game, parent, picture, at, scale), but::Info{guide});
}

ClipPtr addExitTab(Game& game, Clip& parent, std::string_view caption, Point at, double stretch) {
    ClipPtr tab = addContainer(game, parent, at);
    addClip(game, *tab, "stage_windowDone")->scaleX = stretch;
    // The caption hangs on the tab, not on the stretched picture, so a negative `stretch` does not
    // mirror it.
    writeText(game, *tab, caption, {}, {.size = 62, .centerize = true})->scaleY = 0.7;
    return tab;
}

void writePrice(Game& game, Clip& parent, std::string_view caption, int price, Point at, double size,
                Align align) {
    const Point halfGap{0.475 * size, 0};

    const ClipPtr line = addContainer(game, parent);
    createLabel(game, *line, caption, halfGap * -1, {.size = size, .align = Align::right});
    addStariumSymbol(game, *line, {}, size / 35);
    createLabel(game, *line, std::to_string(price), halfGap, {.size = size, .align = Align::left});

    // Measured once complete, since the texts set its ends: with `box.x` at -70 and a share of 0,
    // the line moves to `at.x` + 70.
    const Rect box = line->bounds();
    line->moveTo({at.x - box.x - box.width * shareBefore(align), at.y});
}

Clip& renew(Game& game, Clip& parent, ClipPtr& holder) {
    // Must come first, while `holder` still points to the old container.
    discard(holder);
    holder = addContainer(game, parent);
    return *holder;
}

} // namespace vw
