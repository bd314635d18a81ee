#include "screens/battle/taps.h"

namespace vw {

Scan tapBattleButton(Game&, TapButton&, Tap) {
    return Scan::goesOn;
}

} // namespace vw
