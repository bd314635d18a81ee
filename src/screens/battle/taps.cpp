#include "screens/battle/taps.h"

#include "combat/bonuses/flight.h"
#include "screens/battle/pause.h"
#include "screens/battle/shop.h"
#include "screens/steering.h"
#include "state/flow.h"

namespace vw {
namespace {

/// The quit confirmation's button fills the screen below this line.
constexpr double quitBandTop = 400;
constexpr int armedFrames = 10;

template <typename... Kinds>
bool isAnyOf(const TapButton& button) {
    return (button.is<Kinds>() || ...);
}

/// A finger only arms the button, which acts when the finger lifts.
Scan tapHudControl(Game& game, TapButton& button, Pointer pointer) {
    if (pointer == Pointer::mouse) {
        const auto* item = std::get_if<but::Item>(&button.but);
        if (item && isOpaqueEnough(*button.clip)) useItemSlot(game, *item);
    } else if (!button.pressed) {
        button.pressed = armedFrames;
        holdSteering(game);
    }
    return Scan::goesOn;
}

Scan tapCarrier(Game& game, BonusPickup* carrier, Pointer pointer) {
    if (!carrier || (pointer == Pointer::mouse && !isOpaqueEnough(*carrier->clip))) return Scan::goesOn;
    hitCarrier(game, *carrier);
    if (pointer == Pointer::finger) holdSteering(game);
    return Scan::ends;
}

void tapGuidePage(Game& game, TapButton& page, Guide guide, Point at) {
    if (guide == Guide::quitConfirm && at.y > quitBandTop) return confirmQuit(game);
    if (turnGuidePage(game, page) && !game.battle->pauseMenu) callPause(game, false);
}

void unpause(Game& game) {
    resumeBattle(game);
    // Some stages do without the banner, and have left no room for it.
    if (game.battle->adCover->visible) game.adService.showBanner();
}

void skipLore(Game& game, TapButton& button, const EffectPtr& panel) {
    button.but = but::Spent{};
    if (panel) panel->lifeTime = 1;
    if (!game.moveToStage) game.run.eventlineNext = 1;
    game.ship->say = SpeechQueue{.count = 45};
    holdSteering(game);
}

} // namespace

bool actsInBattle(const Game& game, const TapButton& button) {
    using namespace but;
    // The HUD has faded away over the shop, whose windows lie where its controls are.
    if (isAnyOf<Ammo, Item>(button)) return !game.eventArr.shop;
    if (button.is<Pause>()) return game.gamePause && game.hudLayer.alpha >= 1;
    // The rest would be reached through the pause menu or a guide page.
    return game.gamePause || isAnyOf<GuidePage, TechInfo, Volume, Unpause, Quit, InGameTech>(button);
}

Scan tapBattleButton(Game& game, TapButton& button, Tap tap) {
    if (isAnyOf<but::Ammo, but::Item>(button)) return tapHudControl(game, button, tap.pointer);
    if (const auto* carrier = std::get_if<but::Carrier>(&button.but)) {
        return tapCarrier(game, carrier->bonus.lock().get(), tap.pointer);
    }

    const Overloaded act{
        [&](const but::GuidePage& page) { tapGuidePage(game, button, page.guide, tap.at); },
        [&](const but::Pause&) { pauseButtonPushed(game); },
        [&](const but::Unpause&) { unpause(game); },
        [&](const but::Volume&) { switchVolume(game, *button.clip); },
        [&](const but::Quit&) { openGuide(game, Guide::quitConfirm); },
        [&](const but::InGameTech& tech) { openTechSheet(game, tech); },
        [&](const but::TechInfo&) { closeTechSheet(game); },
        [&](const but::SkipLore& skip) { skipLore(game, button, skip.panel.lock()); },
        [&](const but::GearWindow& item) { inspectItem(game, button.clip, item); },
        [&](const but::Purchase&) { buyInspectedItem(game); },
        [&](const but::TraderReturn&) { returnToShop(game); },
        [&](const but::Done&) { leaveShop(game, button); },
        [](const auto&) {},
    };
    std::visit(act, button.but);
    return Scan::ends;
}

} // namespace vw
