#pragma once

#include "platform/house_ads.h"

namespace vw {

/// What the banner and the interstitial show when the settings ask for advertising.
inline constexpr HouseAds::Campaign houseCampaign{.strip = "house_strip",
                                                  .poster = "openingScreen",
                                                  .headline = "VOIDWAKE",
                                                  .slogan = "The fleet needs pilots. Tell a friend."};

} // namespace vw
