#pragma once

#include "platform/clip.h"
#include "state/buttons.h"

namespace vw {

/// The page that describes one item. It and the shop's frame are shown one at a time.
struct InspectPage {
    ClipPtr clip;
    ClipPtr BG;
    ClipPtr displayMC; ///< Holds all that is said about the item.

    // One of these three plates stands under it.
    ClipPtr buyBut;
    ClipPtr retBut; ///< The item is fitted already.
    ClipPtr noBut;  ///< The item cannot be bought.
    ClipPtr priceMC;

    but::GearWindow item{}; ///< What is shown.
    ClipPtr MC;             ///< The window that opened the page.
};

/// The trader's shop, from its opening until it has faded after Done!.
struct Shop {
    ClipPtr shopFrame;
    ClipPtr holder; ///< In the frame: the ship's stats and the gear that it has fitted.
    ClipPtr offers; ///< Fades with the frame, but above the trader's ship.
    InspectPage inspectPage;
    ClipPtr salvageCounter;
    ClipPtr salvageTxt;
    ClipPtr traderDone;
};

} // namespace vw
