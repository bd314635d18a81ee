/*
 * Turns touches in battle into steering, shooting and button presses. One finger owns the ship at
 * a time, and a second can stand by to take over when the first lifts. touchHandler sets where the
 * ship should go and starts the wait before firing; touchEnder ends both and acts on the buttons.
 * The ability cards open on a release and close on the next touch, so the tap that opens them does
 * not close them.
 */
#include "screens/steering.h"

#include "combat/abilities.h"
#include "combat/bonuses/flight.h"
#include "combat/ship/cannons.h"
#include "combat/ship/hud.h"
#include "drawing/effects.h"
#include "state/flow.h"

namespace vw {
namespace {

/// The ship flies this far above the finger, which would hide it otherwise.
constexpr Point fingerOffset{0, -20};
/// Long enough that a tap never fires.
constexpr int framesToOpenFire = 7;

void followFinger(PlayerShip& ship, Point at) {
    ship.clickLoc = at + fingerOffset;
    ship.moving = true;
    ship.idleTime = 0;
    discard(ship.idle);
    // Starts the wait only if none is running and the ship is not firing, so further touch events
    // do not put the first shot off.
    if (ship.fireIn == 0 && !ship.fire) ship.fireIn = framesToOpenFire;
}

void steer(Game& game, const TouchEvent& touch) {
    PlayerShip& ship = *game.ship;
    TouchField& field = ship.field;
    if (!steeringAllowed(game) || !field.clip->hitsPoint(touch.at)) return;

    if (game.run.timeline == Timeline::squadWave) ship.glide.reset();
    // Claimed before the comparison below, so the touch that takes the field also moves the ship.
    if (!field.touched) field.touched = touch.id;
    if (field.touched == touch.id) {
        // Another finger becomes the stand-by only while the ship is not shooting.
        followFinger(ship, touch.at);
    } else if (!ship.fire && !ship.fireSpray) {
        field.secondID = touch.id;
    }
}

void releaseFinger(PlayerShip& ship, int finger) {
    // Any lifted finger clears the stand-by. If it was the steering finger, the stand-by inherits
    // the field, but the ship stops until that finger sends its next touch.
    const std::optional<int> standBy = std::exchange(ship.field.secondID, std::nullopt);
    if (ship.field.touched != finger) return;

    ship.field.touched = standBy;
    ship.clickLoc.reset();
    ship.disableMovement = 0;
    ship.move.x = 0;
    ship.moving = ship.fire = false;
    ship.fireIn = 0;
}

void offerAbilities(Game& game, const ItemSlot& slot) {
    if (!game.offButtons.empty()) return;
    Point at = slot.clip->position() + Point{35, -80};
    for (const PlayerAbility ability : {PlayerAbility::mirrorShield, PlayerAbility::cannonBoost}) {
        // The picture's frames count from 1 and the abilities from 0.
        const ClipPtr card =
            addFrame(game, game.hudLayer, "stage_offWindow", static_cast<int>(ability) + 1, at);
        game.offButtons.push_back({card, ability});
        at.y += card->height() + 2;
    }
}

/// Any touch closes the choice; one on a card picks it.
void clearOffButtons(Game& game, Point touchedAt) {
    // The list is emptied first, and the loop runs over the old one.
    for (const AbilityOption& option : std::exchange(game.offButtons, {})) {
        if (!option.clip->hitsPoint(touchedAt)) {
            makeEffect(game, option.clip, EffectCurve{-0.1, 0.2, 0});
            continue;
        }
        makeEffect(game, option.clip, EffectCurve{-0.05, 0.05, 0})->move.x = -2;
        // Picking a card only fills the slot; casting takes another tap on it.
        game.ship->hud->abiBG.ID = option.ability;
        updateEffectBar(game);
    }
}

void releaseButton(Game& game, const TapButton& button) {
    if (const auto* item = std::get_if<but::Item>(&button.but)) {
        useItemSlot(game, *item);
    } else if (button.is<but::Ammo>() && ammoButtonState(*game.ship->hud) != AmmoButtonState::unavailable) {
        switchCannons(game, 15);
    }
}

} // namespace

void touchHandler(Game& game, const TouchEvent& touch) {
    if (game.gameStage != GameStage::battle) return;
    steer(game, touch);
    if (game.gamePause) tapBonuses(game, touch.at);
    clearOffButtons(game, touch.at);
}

void touchEnder(Game& game, const TouchEvent& touch) {
    if (game.gameStage != GameStage::battle) return;
    releaseFinger(*game.ship, touch.id);
    // Loops over a copy, which stays valid and keeps its buttons alive if a handler changes
    // game.buttons.
    for (const ButtonPtr& button : std::vector{game.buttons}) {
        const Clip& clip = *button->clip;
        if (button->pressed && clip.hitsPoint(touch.at) && clip.parent()->visible)
            releaseButton(game, *button);
    }
}

void useItemSlot(Game& game, const but::Item& item) {
    PlayerShip& ship = *game.ship;
    ItemSlot& slot = item.ability ? ship.hud->abiBG : ship.hud->useBG;
    // A slot that is cooling down ignores the tap, so nothing is cast twice within one cooldown.
    if (slot.clip->currentFrame() == ItemSlot::coolingFrame) return;
    if (!slot.ID) {
        if (item.ability) offerAbilities(game, slot);
        return;
    }

    // Cast while the slot still holds its ID, since a used item is cleared below.
    castAbility(game, *slot.ID);
    // An ability stays in its slot and cools down, while an item is spent. specialCD is a
    // percentage off: 25 leaves three quarters of cdMax.
    if (item.ability) {
        // A cooldown of no frames would never run out.
        slot.cd = std::max(whole(ItemSlot::cdMax - ItemSlot::cdMax * ship.stats.specialCD / 100), 1);
        slot.clip->gotoAndStop(ItemSlot::coolingFrame);
    } else {
        slot.ID.reset();
    }
    updateEffectBar(game);
}

Point withinFingerReach(Point aim) {
    // A finger at the bottom edge still holds the ship above it, clear of the bottom bar.
    return {std::clamp(aim.x, 0.0, screenWidth), std::clamp(aim.y, 0.0, screenHeight + fingerOffset.y)};
}

void holdSteering(Game& game) {
    // releaseFinger sets this back to 0, so lifting the steering finger ends the hold at once.
    game.ship->disableMovement = 3;
}

} // namespace vw
