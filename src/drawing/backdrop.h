#pragma once

#include "state/game.h"

namespace vw {

/// Each panel of the sky fades out over this much of the one before it.
inline constexpr double panelOverlap = 200;

/// Lays the black plate, the first panel of the sky and its clouds.
void createBackdrop(Game& game);

/// Adds the panel that follows the newest one.
void extendBackdrop(Game& game);

/// Shows a sector, 0 to 2, on the panels that are there now.
void changeBG(Game& game, int sector);
/// Lets the pictures of a sector load ahead of that.
void expectSector(Game& game, int sector);
/// The same for a sector that the next screen shows, in each frame until it comes.
void foreseeSector(Game& game, int sector);

/// A plan without `returnTo` leaves a pending one as it is.
void startColorPlan(Game& game, const ColorPlan& plan);
/// Takes the sky back to no tint over ten seconds.
void undoBackdropTint(Game& game);

/// One frame of every running plan.
void stepColorPlans(Game& game);

/// Adds a cloud with its right edge at `at`. Each is replaced when it has crossed the screen.
ClipPtr addCloud(Game& game, ani::CloudType type, Point at);

/// A star that streaks down across the screen, the faster the larger it is. `speed` is that of size 0.
ClipPtr addStarStreak(Game& game, Clip& layer, Point at, Point speed);
/// The fifteen streaks that open the menu and the story.
void addStarShower(Game& game);

/// Sheet lightning behind the field, which blinks `flashTimes` times and fades.
ClipPtr addLightning(Game& game, Point at, double scale, double alpha, int flashTimes);

} // namespace vw
