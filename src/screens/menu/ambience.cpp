/*
 * Brings the menu's windows to life with small chance events, rolled anew in each frame.
 * stepMenuAmbience picks the panels to work on from the state of the menu, and strike and glint
 * hang short-lived effects on them. The turning icons carry their own state from frame to frame,
 * in the list that the tech grid fills. The step also finishes the opening of a window, by fading
 * its content in.
 */
#include "screens/menu/ambience.h"

#include "drawing/effects.h"
#include "screens/menu/tiles.h"

namespace vw {
namespace {

constexpr double glintChance = 0.001;

/// A spark that runs along one part of a symmetric panel. Mirroring sends it to the others.
struct Spark {
    ClipName type;
    double chance;                    ///< In each frame.
    double mirroredX;                 ///< Where its origin lies when it is mirrored left to right.
    std::optional<double> flippedY{}; ///< The same top to bottom, if it can be.
};

constexpr Spark hubSpark{"stage_techMainBG_flash", 0.1, 0, 90};
constexpr Spark windowSpark{"stage_techBG_flash", 0.06, screenWidth};
constexpr Spark infoSpark{"stage_techInfoWindow_flash", 0.015, 315, 310};

void strike(Game& game, Clip& panel, const Spark& spark) {
    if (!game.random.chance(spark.chance)) return;

    Clip& clip = *createEffect(game, panel, {}, 1, spark.type, {})->clip;
    // A negative scale draws the clip on the other side of its origin, so the origin has to move
    // to the far edge. On the tech window a point 10 from the left then lands at screenWidth - 10.
    if (game.random.chance(0.5)) {
        clip.scaleX = -1;
        clip.x = spark.mirroredX;
    }
    if (spark.flippedY && game.random.chance(0.5)) {
        clip.scaleY = -1;
        clip.y = *spark.flippedY;
    }
}

void glint(Game& game, std::vector<ClipPtr>& icons) {
    // A redraw of the tier bar adds its new icons without taking the old ones out, so those that
    // have left the display are dropped here.
    std::erase_if(icons, [](const ClipPtr& icon) { return !icon->onDisplay(); });
    for (const ClipPtr& icon : icons) {
        if (game.random.chance(glintChance)) createEffect(game, *icon, {}, 0.65, "icon_flash", {});
    }
}

void turn(Random& random, TurningIcon& icon) {
    // flip is 0 at rest, -1 while the icon narrows and 1 while it widens again. From a rest scaleX
    // of 0.95, ten frames bring it to about -0.05, which turns flip to 1.
    if (icon.flip == 0 && random.chance(glintChance)) icon.flip = -1;
    if (icon.flip == 0) return;

    Clip& model = *icon.ani;
    model.scaleX += icon.flip / 10.0;
    model.scaleY += icon.flip / 60.0;
    if (model.scaleX < 0) icon.flip = 1;
    // The way back overshoots a little. Setting the exact rest scale keeps errors from adding up
    // over many turns.
    if (model.scaleX > icon.restScale.x) {
        model.scaleX = icon.restScale.x;
        model.scaleY = icon.restScale.y;
        icon.flip = 0;
    }
}

void revealContent(const MenuWindow& window) {
    // openWindow sets the content to alpha 0. It waits here until the window itself is opaque,
    // then takes about five frames to appear.
    if (window.clip->alpha >= 1) window.holder2->alpha = std::min(window.holder2->alpha + 0.2, 1.0);
}

} // namespace

void stepMenuAmbience(Game& game) {
    MenuScreen& menu = *game.menu;
    if (techIsOpen(game.gameCache)) strike(game, *menu.alterPanel, hubSpark);
    if (menu.techInfoWindow) strike(game, *menu.techInfoWindow, infoSpark);
    glint(game, menu.deployedIcons);
    if (menu.techWindow.clip->alpha > 0) {
        strike(game, *menu.techWindow.sheet, windowSpark);
        for (TurningIcon& icon : menu.cellIcons) turn(game.random, icon);
    }
    revealContent(menu.techWindow);
    revealContent(menu.crewWindow);
}

} // namespace vw
