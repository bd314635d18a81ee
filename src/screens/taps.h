#pragma once

#include "state/game.h"

namespace vw {

/// The mouse is a pointer of its own only in the desktop build. Elsewhere it is a finger.
enum class Pointer { finger, mouse };

struct Tap {
    Point at;
    Pointer pointer = Pointer::finger;
};

/// Whether the buttons further down the list get the tap too.
enum class Scan { goesOn, ends };

/// Offers a touch or a mouse press to the screen's buttons.
void touchBegin(Game& game, Tap tap);

/// Whether a tap on the button's shape would be offered to it now.
bool takesTaps(const Game& game, const TapButton& button);

/// Whether the button, its parent and its grandparent all have some opacity.
bool isOpaqueEnough(const Clip& button);

/// The guide's page, or null if it is not open or is closing.
ButtonPtr findGuidePage(const Game& game, Guide guide);
/// Opens a guide page that can be tapped at once.
void openGuide(Game& game, Guide guide);
/// Turns a guide page, or closes it on its last frame. True if it closed.
bool turnGuidePage(Game& game, TapButton& page);
void closeGuidePage(Game& game, TapButton& page);

} // namespace vw
