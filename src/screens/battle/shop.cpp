/*
 * Builds the trader's shop, handles its purchases and takes it down again. openShop creates the
 * state in game.eventArr.shop; the other entry points dereference it unchecked, so they may run
 * only between openShop and removeShop. Taps switch between the shop and the inspect page, which
 * remembers the chosen item for buyInspectedItem. The offers are drawn once for a visit, while the
 * stats and owned gear are redrawn after each purchase. leaveShop only starts the fade, and the
 * state has to outlast it until removeShop.
 */
#include "screens/battle/shop.h"

#include "combat/rewards.h"
#include "combat/ship/ship.h"
#include "combat/status.h"
#include "drawing/color.h"
#include "drawing/effects.h"
#include "drawing/label.h"
#include "drawing/panels.h"
#include "drawing/symbols.h"
#include "screens/battle/inspect_page.h"
#include "screens/battle/item_view.h"
#include "screens/battle/offers.h"
#include "screens/stat_row.h"
#include "screens/steering.h"
#include "screens/widgets.h"
#include "state/sound.h"

namespace vw {
namespace {

constexpr Point helpAt{21, 28};
constexpr Point counterAt{70, 28};
constexpr Point doneAt{268, 28};
constexpr Point backingAt{160, 270};
constexpr Point tipAt{160, 220};
constexpr Point statRowAt{160, 297};

constexpr Point firstOfferAt{82, 81};
// The step from one column and row to the next. Eight offers fill two columns and four rows, the
// last at 82 + 156 = 238 and 81 + 3 * 55 = 246.
constexpr Point offerPitch{156, 55};
constexpr double offerScale = 0.9;
constexpr ItemLayout offerLayout{.icon = {-52, 0}, .name = {-24, -26, 105, 33}, .slotSymbol = {66, 15}};
constexpr Point priceAt{-14, 17};

struct OwnedWindow {
    GearSlot slot{};
    Point at;
};

/// Two by two, round the ship.
constexpr std::array<OwnedWindow, 4> ownedWindows{{
    {GearSlot::armor, {251, 447}},
    {GearSlot::core, {69, 371}},
    {GearSlot::booster, {69, 447}},
    {GearSlot::wings, {251, 371}},
}};
constexpr ItemLayout ownedLayout{.icon = {-39, 0}, .name = {-12, -25, 80, 50}, .slotSymbol = {-55, -41}};
constexpr Point slotLabelAt{-41, -41};

constexpr int soldFrame = 1;
constexpr int soldFlashFrame = 5;

void addShipStats(Game& game, Clip& holder) {
    createStatRow(game, holder, statRowAt, [&](Stat stat) {
        const double amount = game.ship->stats[stat];
        const double percent = game.bonusStats.percents()[stat];
        // A percentage of zero or less is left blank, unlike in the pause menu, which shows each
        // one.
        return StatFigures{wholeText(amount), percent > 0 ? signedPercent(percent) : "", toneOf(amount)};
    });
}

void addOwnedWindow(Game& game, Clip& holder, const OwnedWindow& place, bool flashes) {
    const GearId gear = game.ship->gear[place.slot];
    const ClipPtr window = addShopPlate(game, holder, ShopPlate::owned, place.at, offerScale);
    addItemView(game, *window, gear, ownedLayout);
    createLabel(game, *window, slotLabel(place.slot), slotLabelAt,
                {.face = Face::hobo, .size = 13, .align = Align::left, .color = ink::pale});
    // Carries no price, since the player has the item already.
    addButton(game, window, but::GearWindow{.gear = gear});

    if (!flashes) return;
    // A second, brightened plate over the window makes the flash, so the window and its button
    // stay as they are.
    const ClipPtr flash = addShopPlate(game, holder, ShopPlate::owned, place.at, offerScale);
    flash->tint = shade(200);
    makeEffect(game, flash, EffectCurve{0.005, 0.05, 15});
}

/// Draws the ship's stats and gear afresh, and flashes the slot `effectLoc`.
void createGearList(Game& game, Shop& shop, std::optional<GearSlot> effectLoc = {}) {
    // Everything in the holder is thrown away, so nothing that should outlast a purchase belongs
    // in it.
    shop.holder->removeChildren();
    addShipStats(game, *shop.holder);
    for (const OwnedWindow& place : ownedWindows) {
        // An unset `effectLoc` equals no slot, so nothing flashes when the shop opens.
        addOwnedWindow(game, *shop.holder, place, place.slot == effectLoc);
    }
}

void addOffers(Game& game, Clip& panel) {
    std::vector<std::optional<GearId>> offers =
        drawOffers(game.random, game.run.merchantTier, game.run.gameDif);
    // Pads a shorter stock with unset offers, so that the grid has eight plates in every case.
    offers.resize(maxOffers);
    for (int index = 0; const std::optional<GearId> offer : offers) {
        // Index 5 gives row 2, column 1, and so the point (82 + 156, 81 + 110) = (238, 191).
        const auto [row, column] = std::div(index++, 2);
        const Point at = firstOfferAt + Point{offerPitch.x * column, offerPitch.y * row};
        const ClipPtr window = addShopPlate(game, panel, ShopPlate::offer, at, offerScale);
        // An unset offer leaves a faint plate without a button.
        if (!offer) {
            window->alpha = 0.25;
            continue;
        }
        // Drawn once, against the gear fitted when the shop opens. The price stays in the button,
        // so buying something for the same slot does not change the other offers' prices.
        const int price = drawPrice(game.random, *offer, game.ship->gear);
        addItemView(game, *window, *offer, offerLayout);
        addPriceTag(game, *window, price, priceAt, 0.62);
        addButton(game, window, but::GearWindow{*offer, price});
    }
}

// Starts from alpha 0, so that the panel fades in instead of standing there at once.
ClipPtr addFadingPanel(Game& game, Clip& layer) {
    ClipPtr panel = addContainer(game, layer);
    panel->alpha = 0;
    togglePanel(game, panel, true).disableResize = true;
    return panel;
}

/// The offers lie on the ships' layer, over the trader's ship, which stops behind the top row; the rest of
/// the shop lies under both ships.
void addShopFrame(Game& game, Shop& shop) {
    shop.shopFrame = addFadingPanel(game, game.missileLayer);
    Clip& frame = *shop.shopFrame;
    addClip(game, frame, "stage_gearBGBig", backingAt);
    addClip(game, frame, "stage_gearBGStar", shopBerth)->alpha = 0.4;

    addInfoButton(game, frame, Guide::trader, helpAt, 0.65);
    createEffect(game, frame, helpAt, 2, "stage_gearFlash", {-0.045, 0.08, 20});

    shop.holder = addContainer(game, frame);
    createGearList(game, shop);

    // A panel of its own, as it lies on another layer than the frame. Showing, fading and removing
    // the shop must therefore deal with both.
    shop.offers = addFadingPanel(game, game.shipLayer);
    addOffers(game, *shop.offers);
    if (game.run.gameDif == Act::starterAct) addClip(game, *shop.offers, "stage_guide_trader_tip", tipAt);
}

/// The counter and Done! stay in sight over the inspect page.
void addHeader(Game& game, Shop& shop) {
    shop.salvageCounter = addShopPlate(game, game.shipLayer, ShopPlate::label, counterAt);
    addSalvageSymbol(game, *shop.salvageCounter, {-20, 0}, 0.7);
    // Seven digits still fit the plate.
    shop.salvageTxt = createLabel(game, *shop.salvageCounter, std::to_string(game.ship->salv), {-9, 0},
                                  {.face = Face::hobo, .size = 15, .align = Align::left, .maxWidth = 37});

    shop.traderDone = addExitTab(game, game.shipLayer, "Done!", doneAt);
    addButton(game, shop.traderDone, but::Done{});
}

// The only place that switches between the two views, so that one is hidden whenever the other
// shows.
void showInspectPage(Shop& shop, bool shown) {
    shop.inspectPage.clip->visible = shown;
    shop.shopFrame->visible = shop.holder->visible = shop.offers->visible = !shown;
}

void markSold(Game& game, Clip& offers, const ClipPtr& window) {
    // Without its button the window can be neither inspected nor bought again.
    std::erase_if(game.buttons, [&](const ButtonPtr& button) { return button->clip == window; });
    setColor(*window, {-20, -20, 30}, 0.4);
    // This mark stays on the window; the next one lies over it as a passing flash.
    addFrame(game, offers, "stage_gearMark", soldFrame, window->position());
    makeEffect(game, addFrame(game, offers, "stage_gearMark", soldFlashFrame, window->position()),
               EffectCurve{0.15, 0.2, 0});
}

} // namespace

void openShop(Game& game) {
    Shop& shop = game.eventArr.shop.emplace();
    addShopFrame(game, shop);
    shop.inspectPage = createInspectPage(game);
    addHeader(game, shop);
    addButton(game, shop.inspectPage.BG, but::TraderReturn{});
    game.audio.play("Basic_NameFadeIn");
}

void inspectItem(Game& game, const ClipPtr& window, const but::GearWindow& item) {
    Shop& shop = *game.eventArr.shop;
    shop.inspectPage.item = item;
    // Kept with the item because a purchase has to mark this very window as sold.
    shop.inspectPage.MC = window;
    updateInspectPage(game, shop.inspectPage);
    showInspectPage(shop, true);
    // The page comes up under the finger that opened it, and would close again at once.
    holdFreshButtons<but::TraderReturn>(game);
    game.audio.play("Basic_Click");
}

void returnToShop(Game& game) {
    showInspectPage(*game.eventArr.shop, false);
    game.audio.play("Basic_Click");
}

void buyInspectedItem(Game& game) {
    Shop& shop = *game.eventArr.shop;
    const auto [gear, price] = shop.inspectPage.item;
    // The old gear's share must come out of the stats while that gear is still fitted, and the new
    // gear's go in after the fitting. In another order the stats would be changed by the wrong
    // item.
    updatePlayerStats(game, /*add=*/false);
    game.ship->gear.fit(gear);
    updatePlayerStats(game, /*add=*/true);
    // Needs a price. Owned gear is inspected without one, so a purchase may start only from an
    // offer.
    game.ship->salv -= *price;
    updateSalv(game);

    markSold(game, *shop.offers, shop.inspectPage.MC);
    // Comes after the fitting and the stats update, since the list reads both from the ship.
    createGearList(game, shop, slotOf(gear));
    showInspectPage(shop, false);
    game.audio.play(generateGear(gear).grade == Grade::normalGrade ? SoundName{"purchase"}
                                                                   : SoundName{"upgrade"});
}

void leaveShop(Game& game, TapButton& done) {
    constexpr double repairedShare = 0.2;
    // A second tap during the fade finds a spent button and does nothing.
    done.but = but::Spent{};
    Shop& shop = *game.eventArr.shop;
    // Done! can be tapped over the inspect page, so the shop is brought back first, to be what
    // fades out.
    showInspectPage(shop, false);
    togglePanel(game, shop.shopFrame, false).eventRemove = true;
    togglePanel(game, shop.offers, false);
    // A frame that has not begun to fade in would have no fade to end.
    shop.shopFrame->alpha = shop.offers->alpha = 1;
    game.run.timelineCount = 30;
    holdSteering(game);

    // A fifth of the maximum, not of the damage: with hpMax 500 the ship gets 100 whatever it has
    // lost.
    game.ship->hp += repairedShare * game.ship->hpMax;
    updateStatus(game, *game.ship);

    stopMusic(game);
    game.audio.play("Basic_NameFadeIn");
    game.audio.play("Basic_Menu_FadeIn");
}

// The holder and the salvage text are not listed, since they go with the frame and the counter
// that contain them.
void removeShop(Game& game) {
    const Shop& shop = *game.eventArr.shop;
    for (const ClipPtr& part :
         {shop.shopFrame, shop.offers, shop.inspectPage.clip, shop.salvageCounter, shop.traderDone}) {
        part->remove();
    }
    // Must follow the loop, because `shop` refers to the object destroyed here.
    game.eventArr.shop.reset();
    discard(game.eventArr.gearStar);
}

} // namespace vw
