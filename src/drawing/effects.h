#pragma once

#include "state/game.h"

namespace vw {

/// Shows a clip of the class in `parent` that grows, holds and fades as `curve` says.
EffectPtr createEffect(Game& game, Clip& parent, Point at, double scale, ClipName type, EffectCurve curve);

/// The same with an empty container, for the caller to fill.
EffectPtr createEmptyEffect(Game& game, Clip& parent, Point at, double scale, EffectCurve curve);

/// Enters a clip that is already on the display in the effect list.
EffectPtr makeEffect(Game& game, ClipPtr clip, std::optional<EffectCurve> curve);

/// Enters an effect in the list again, unless it is still there.
void relistEffect(Game& game, const EffectPtr& effect);

/// A black sheet over the whole screen. With a negative `fade` it darkens from `alpha`, and then stays.
EffectPtr createCover(Game& game, Clip& parent, double alpha, double fade, int hold = 0);

/// Each frame is as likely as the others.
void showRandomFrame(Game& game, Clip& clip);
/// The first frame twice as often as the others, and never the last.
void showEarlyFrame(Game& game, Clip& clip);
void turnAtRandom(Game& game, Clip& clip);
Point randomScreenPoint(Game& game);
/// Up to `reach` either way on each axis, gathered near 0.
Point randomOffset(Game& game, double reach);

/// The two rings of a ship that leaves space or comes back into it.
void createWarpRings(Game& game, Point at);
/// The twist, mist and rings at the bottom edge as the ship drops out of warp.
void createWarpArrival(Game& game);

/// A burst of rays behind a HUD button.
void createButtonBurst(Game& game, Point at, double scale, double fade);

} // namespace vw
