#include "screens/menu/menu.h"

namespace vw {

void buildMenu(Game&) {}
Scan tapMenuButton(Game&, TapButton&, Tap) {
    return Scan::goesOn;
}
void stepBackInMenu(Game&) {}
void stepMenuAmbience(Game&) {}

} // namespace vw
