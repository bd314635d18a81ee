#include "platform/house_ads.h"

#include <utility>

namespace vw {
namespace {

constexpr double bannerHeight = 44;
constexpr std::uint32_t amber = 0xffb347;
constexpr std::uint32_t pale = 0xdff3ff;
constexpr std::uint32_t dim = 0x7f9bb0;

} // namespace

HouseAds::HouseAds(const Library& library, const Campaign& campaign)
    : display_(library), banner_(addPanel(campaign.plate, bannerHeight)),
      interstitial_(addPanel(campaign.plate, screenHeight)) {
    addLine(*banner_, campaign.headline, {.face = Face::hobo, .size = 20, .color = amber}, 0);
    addLine(*banner_, campaign.slogan, {.size = 16, .color = pale}, 22);

    addLine(*interstitial_, campaign.headline, {.face = Face::hobo, .size = 48, .color = amber}, 170);
    addLine(*interstitial_, campaign.slogan, {.size = 22, .color = pale}, 236);
    addLine(*interstitial_, "Tap to continue", {.size = 18, .color = dim}, 420);
}

ClipPtr HouseAds::addPanel(ClipName plate, double height) {
    const ClipPtr backing = display_.makeClip(plate);
    backing->setSize(screenWidth, height);
    backing->moveTo({-backing->bounds().x, -backing->bounds().y});

    ClipPtr panel = display_.makeContainer();
    panel->visible = false;
    panel->addChild(backing);
    display_.root().addChild(panel);
    return panel;
}

void HouseAds::addLine(Clip& panel, std::string_view text, TextFormat format, double top) {
    format.align = Align::center;
    const ClipPtr line = display_.makeText(text, format, screenWidth, format.size);
    line->y = top;
    panel.addChild(line);
}

void HouseAds::configure(std::string_view bannerUnit, std::string_view interstitialUnit) {
    hasBannerUnit_ = !bannerUnit.empty();
    hasInterstitialUnit_ = !interstitialUnit.empty();
}

void HouseAds::showInterstitial() {
    if (std::exchange(cached_, false)) interstitial_->visible = true;
}

bool HouseAds::swallows(const InputEvent& event) {
    if (const auto* touch = std::get_if<TouchEvent>(&event)) return swallowsTouch(*touch);
    if (const auto* key = std::get_if<KeyEvent>(&event)) return key->down && dismiss();
    return std::holds_alternative<MousePress>(event) && dismiss();
}

bool HouseAds::dismiss() {
    return std::exchange(interstitial_->visible, false);
}

// A finger that was down before the interstitial came up still belongs to the game, which must see it lift.
bool HouseAds::swallowsTouch(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::begin && dismiss()) dismissingFinger_ = touch.id;
    if (touch.id != dismissingFinger_) return false;
    if (touch.phase == TouchPhase::end) dismissingFinger_.reset();
    return true;
}

} // namespace vw
