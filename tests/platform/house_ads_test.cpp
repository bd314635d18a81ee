#include <gmock/gmock.h>

#include "platform/house_ads.h"
#include "platform/quads.h"
#include "platform/small_library.h"

namespace vw {
namespace {

struct HouseAdsTest : testing::Test {
    Library library = small::library();
    HouseAds ads{library, {small::tile, small::tile, "Buy", "It is good"}};

    void showAll() {
        ads.showBanner();
        ads.cacheInterstitial();
        ads.showInterstitial();
    }

    bool showsAnything() {
        Scene scene;
        collectQuads(ads.display(), scene);
        return !scene.quads.empty();
    }
};

TEST_F(HouseAdsTest, NothingIsShownWithoutIdentifiers) {
    ads.configure("", "");
    showAll();
    EXPECT_FALSE(showsAnything());
    EXPECT_FALSE(ads.swallows(TouchEvent{}));
}

TEST_F(HouseAdsTest, TheInterstitialSwallowsExactlyTheTapThatDismissesIt) {
    // Only the second identifier is set, which is enough for the interstitial.
    ads.configure("", "unit");
    showAll();
    EXPECT_FALSE(ads.interstitialReady());
    EXPECT_FALSE(ads.swallows(TouchEvent{TouchPhase::end, 1})) << "the finger that brought it up";
    EXPECT_TRUE(showsAnything());

    // The touch that dismisses the ad goes on being swallowed until its finger lifts; the next
    // touch with the same id passes through.
    EXPECT_TRUE(ads.swallows(TouchEvent{TouchPhase::begin, 1}));
    EXPECT_FALSE(showsAnything());
    EXPECT_TRUE(ads.swallows(TouchEvent{TouchPhase::end, 1}));
    EXPECT_FALSE(ads.swallows(TouchEvent{TouchPhase::begin, 1}));
}

} // namespace
} // namespace vw
