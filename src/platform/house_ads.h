#pragma once

#include <optional>
#include <string_view>

#include "platform/display.h"
#include "platform/input.h"
#include "platform/services.h"

namespace vw {

/// An `AdService` without a network: it advertises the house's own product, on a display of its own that is
/// drawn over the game's. A format whose unit identifier is empty is never shown.
class HouseAds final : public AdService {
public:
    struct Campaign {
        ClipName strip;  ///< Stretched behind the words.
        ClipName poster; ///< Fills the interstitial.
        std::string_view headline;
        std::string_view slogan;
    };

    HouseAds(const Library& library, const Campaign& campaign);

    void configure(std::string_view bannerUnit, std::string_view interstitialUnit) override;
    void showBanner() override { banner_->visible = hasBannerUnit_; }
    void hideBanner() override { banner_->visible = false; }
    void cacheInterstitial() override { cached_ = hasInterstitialUnit_; }
    bool interstitialReady() const override { return cached_; }
    void showInterstitial() override;

    /// Offer every event here first. True for the tap or key that dismisses the interstitial, which the game
    /// must not see.
    bool swallows(const InputEvent& event);

    Display& display() { return display_; }

private:
    ClipPtr addPanel();
    void addPlate(Clip& panel, ClipName picture, double top, double height);
    void addLine(Clip& panel, std::string_view text, TextFormat format, double top);
    bool dismiss();
    bool swallowsTouch(const TouchEvent& touch);

    Display display_;
    ClipPtr banner_;
    ClipPtr interstitial_;
    std::optional<int> dismissingFinger_;
    bool hasBannerUnit_ = false;
    bool hasInterstitialUnit_ = false;
    bool cached_ = false;
};

} // namespace vw
