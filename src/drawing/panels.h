#pragma once

#include "state/game.h"

namespace vw {

/// Starts fading the panel in or out, and gives its toggle for the caller to adjust. A panel that is on show
/// grows by 0.2 as it fades in, up to scale 1, and shrinks by as much as it fades out.
ani::Toggle& togglePanel(Game& game, const ClipPtr& panel, bool inOut);

/// Whether the clip, or a panel that holds it, is fading out or has done so.
bool isClosing(const Game& game, const Clip& clip);

/// Opens a guide page in `wait` frames, and marks the guide as shown. The page takes taps before every other
/// button, and pauses a battle. Gives null if guides are blocked.
ButtonPtr createGuide(Game& game, Guide guide, int wait);

/// Has a page of the guide loaded ahead of its showing.
void expectGuide(Game& game, Guide guide, int page = 1);

/// Shows or hides the banner ad, and moves the battle's score plate to make room for it.
void bannerVis(Game& game, bool vis);

} // namespace vw
