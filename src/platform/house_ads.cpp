/*
 * Builds two hidden panels, a banner and a full-screen interstitial, and decides which input is
 * kept from the game. Showing the interstitial uses up the cached flag, so the next showing needs
 * it set again. A key press, mouse press or new touch hides it and is swallowed.
 */
#include "platform/house_ads.h"

#include <utility>

namespace vw {
namespace {

constexpr double footTop = 412; ///< Of the interstitial.
constexpr std::uint32_t amber = 0xffb347;
constexpr std::uint32_t pale = 0xdff3ff;

} // namespace

HouseAds::HouseAds(const Library& library, const Campaign& campaign)
    : display_(library), banner_(addPanel()), interstitial_(addPanel()) {
    addPlate(*banner_, campaign.strip, 0, bannerHeight);
    addLine(*banner_, campaign.headline, {.face = Face::hobo, .size = 17, .color = amber}, 1);
    addLine(*banner_, campaign.slogan, {.size = 16, .color = pale}, 19);

    addPlate(*interstitial_, campaign.poster, 0, screenHeight);
    // Laid over the poster, the strip runs from 412 to 480, and its lines start at 420 and 448.
    addPlate(*interstitial_, campaign.strip, footTop, screenHeight - footTop);
    addLine(*interstitial_, campaign.slogan, {.size = 22, .color = pale}, footTop + 8);
    addLine(*interstitial_, "Tap to continue", {.size = 18, .color = amber}, footTop + 36);
}

ClipPtr HouseAds::addPanel() {
    ClipPtr panel = display_.makeContainer();
    panel->visible = false;
    display_.root().addChild(panel);
    return panel;
}

void HouseAds::addPlate(Clip& panel, ClipName picture, double top, double height) {
    const ClipPtr plate = display_.makeClip(picture);
    plate->setSize(screenWidth, height);
    // Bounds need not begin at the origin: if they start at x = -5, moving to 5 puts the left edge
    // at 0.
    plate->moveTo({-plate->bounds().x, top - plate->bounds().y});
    panel.addChild(plate);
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
    // A key's release is passed on even when its press was swallowed.
    if (const auto* key = std::get_if<KeyEvent>(&event)) return key->down && dismiss();
    return std::holds_alternative<MousePress>(event) && dismiss();
}

bool HouseAds::dismiss() {
    // The old visibility tells whether there was anything to dismiss.
    return std::exchange(interstitial_->visible, false);
}

// A finger that was down before the interstitial came up still belongs to the game, which must see it lift.
bool HouseAds::swallowsTouch(const TouchEvent& touch) {
    // The finger is remembered because its moves and lift arrive after the interstitial is hidden,
    // and must be swallowed too.
    if (touch.phase == TouchPhase::begin && dismiss()) dismissingFinger_ = touch.id;
    if (touch.id != dismissingFinger_) return false;
    if (touch.phase == TouchPhase::end) dismissingFinger_.reset();
    return true;
}

} // namespace vw
