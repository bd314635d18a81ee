#pragma once

#include "platform/clip.h"

namespace vw {

/// The trader's shop, from its opening until it has faded after Done!.
struct Shop {
    ClipPtr shopFrame;
    ClipPtr inspectPage;
    ClipPtr salvageCounter;
    ClipPtr salvageTxt;
    ClipPtr traderDone;
    ClipPtr gearStar; ///< The docking pad under the ship.
};

} // namespace vw
