/*
 * Builds the ship's HUD and keeps its ammo bar, special-cannon button and item slots in line with
 * the ship. The clips hold part of the state themselves: the frame of the button and of the
 * ability slot says what condition each is in. Ammo changes go through ammoHandler, which caps
 * them, redraws, and drops back to the base cannons at zero. Changes to an item slot show once
 * updateEffectBar has rebuilt the icons.
 */
#include "combat/ship/hud.h"

#include "combat/ship/cannons.h"
#include "drawing/effects.h"
#include "drawing/text.h"

namespace vw {
namespace {

ItemSlot createItemSlot(Game& game, int frame, double y, but::Item kind) {
    ItemSlot slot{.clip = addFrame(game, game.hudLayer, "stage_useableBG", frame, {screenWidth, y})};
    addButton(game, slot.clip, kind);
    return slot;
}

// The slot must have an ID. Clip frames count from 1, so ID 0 shows frame 1.
ClipPtr addAbilityIcon(Game& game, const ItemSlot& slot) {
    return addFrame(game, *slot.clip, "bonus_effect_icon", static_cast<int>(*slot.ID) + 1, {-12, -23}, 1.2);
}

ClipPtr addPlusIcon(Game& game, const ItemSlot& slot) {
    ClipPtr icon = addClip(game, *slot.clip, "stage_useableBG_icon", {0, 2});
    icon->setSize(30, 30);
    return icon;
}

void addPlate(Game& game, PlayerShip& ship, ShipHud& hud) {
    hud.plate = addClip(game, game.hudLayer, "base_UI_main", {screenCentre.x, screenHeight});
    hud.plate->setWidth(screenWidth);
    ship.hpBar = hud.plate->child("armorBar");
    hud.ammoBar = hud.plate->child("ammoBar");
    hud.ammoBar->scaleY = ship.ammo / PlayerShip::ammoMax;
    constexpr TextStyle figures{.face = Face::hobo, .size = 13};
    hud.salvTxt = createText(game, *hud.plate, std::to_string(ship.salv), {-56, -18.5}, figures);
    hud.stariumTxt =
        createText(game, *hud.plate, std::to_string(game.gameCache.starium), {30, -18.5}, figures);
}

void addAmmoButton(Game& game, const PlayerShip& ship, ShipHud& hud) {
    hud.ammoBG = addClip(game, game.hudLayer, "stage_ammoBG", {0, ammoButtonCentre.y});
    hud.ammoBG->scaleX = -1;
    setAmmoButton(hud, idleAmmoButton(ship));
    addButton(game, hud.ammoBG, but::Ammo{});
}

void addItemSlots(Game& game, const PlayerShip& ship, ShipHud& hud) {
    const SaveProfile& profile = game.gameCache;
    hud.useBG = createItemSlot(game, ItemSlot::useFrame, 470, {.ability = false});
    hud.abiBG = createItemSlot(game, ItemSlot::readyFrame, 385, {.ability = true});
    // A cooldown comes back only with the ability that it belongs to.
    if (profile.continueExist && profile.continueRun.specialAbility) {
        hud.abiBG.ID = profile.continueRun.specialAbility;
        hud.abiBG.cd = profile.continueRun.specialAbilityCD;
    }
    // Without the special stat the slot is still built but stays hidden, which also stops its
    // cooldown in rechargeAbility.
    hud.abiBG.clip->visible = ship.stats.special != 0;
}

// Setting the ammo to 0 also clears an overdraft, as when a shot costing 5 is paid from 3. The
// level has to change before updateCannons, which picks the set by it, and the block keeps the
// fresh guns from firing for 30 frames.
void runOutOfAmmo(Game& game, PlayerShip& ship) {
    ship.ammo = 0;
    ship.cannonLevel = CannonLevel::baseCannons;
    ship.blockShooting = 30;
    setAmmoButton(*ship.hud, AmmoButtonState::unavailable);
    updateCannons(game);
}

} // namespace

// `ship` must be the game's own ship, because updateEffectBar looks it up through `game`. That
// call goes last, since it needs both item slots in place.
void createShipHud(Game& game, PlayerShip& ship) {
    ShipHud& hud = ship.hud.emplace();

    addPlate(game, ship, hud);
    addAmmoButton(game, ship, hud);
    addItemSlots(game, ship, hud);
    updateEffectBar(game);
}

void ammoHandler(Game& game, bool flashes) {
    PlayerShip& ship = *game.ship;
    // Without a HUD the new amount is kept as it is: no cap and no fallback on the base cannons.
    if (!ship.hud) return;
    ShipHud& hud = *ship.hud;

    ship.ammo = std::min(ship.ammo, PlayerShip::ammoMax);
    hud.ammoBar->scaleY = std::max(ship.ammo, 0.0) / PlayerShip::ammoMax;
    // Leaves before the flash and the button update, as the button has already been set to
    // unavailable.
    if (ship.ammo <= 0) return runOutOfAmmo(game, ship);

    if (flashes) {
        const Point at = hud.ammoBar->toScreen({}) - Point{10, 40};
        createEffect(game, game.hudLayer, at, 1, "base_UI_ammoFlash", {-0.01, 0.05, 0});
    }
    if (ammoButtonState(hud) != AmmoButtonState::on && ship.ammo != ammoForSpecial) {
        setAmmoButton(hud, idleAmmoButton(ship));
    }
}

void addAmmo(Game& game, double amount, bool flashes) {
    game.ship->ammo += amount;
    ammoHandler(game, flashes);
}

// The button's frame number is the state itself, so the enum's values must match the clip's
// frames.
AmmoButtonState ammoButtonState(const ShipHud& hud) {
    return static_cast<AmmoButtonState>(hud.ammoBG->currentFrame());
}

void setAmmoButton(ShipHud& hud, AmmoButtonState state) {
    hud.ammoBG->gotoAndStop(static_cast<int>(state));
}

AmmoButtonState idleAmmoButton(const PlayerShip& ship) {
    return ship.ammo >= ammoForSpecial ? AmmoButtonState::ready : AmmoButtonState::unavailable;
}

// Both icons are thrown away and rebuilt, so it can be called after any change. An empty use slot
// disappears, while an empty ability slot shows a plus.
void updateEffectBar(Game& game) {
    ItemSlot& use = game.ship->hud->useBG;
    discard(use.model);
    use.clip->visible = use.ID.has_value();
    if (use.ID) use.model = addAbilityIcon(game, use);

    ItemSlot& ability = game.ship->hud->abiBG;
    discard(ability.model);
    ability.model = ability.ID ? addAbilityIcon(game, ability) : addPlusIcon(game, ability);
    // Dimming follows the slot's frame and not its cooldown, so the frame has to be changed before
    // this function is called.
    if (ability.clip->currentFrame() == ItemSlot::coolingFrame) ability.model->alpha = 0.5;
}

void rechargeAbility(Game& game) {
    ItemSlot& slot = game.ship->hud->abiBG;
    // Visibility is tested first: a hidden slot does not count its cooldown down.
    if (!slot.clip->visible || !runsOutIfSet(slot.cd)) return;
    slot.clip->gotoAndStop(ItemSlot::readyFrame);
    updateEffectBar(game);
    createEffect(game, game.hudLayer, slot.clip->position(), 0.1, "wave_05", {0.2, 0.2, 0});
}

// There is one glow, kept on the ship and rewound for each hit, so hits in quick succession
// restart it instead of piling up.
void playHitFlash(Game& game, double scaleY) {
    const EffectPtr& flash = game.ship->hitf;
    flash->clip->scaleY = scaleY;
    flash->clip->gotoAndPlay(1);
    relistEffect(game, flash);
}

} // namespace vw
