#pragma once

#include "state/game.h"

namespace vw {

/// The special cannons can be switched on from this much ammo.
inline constexpr double ammoForSpecial = 100;
/// The middle of the special-cannon button.
inline constexpr Point ammoButtonCentre{20, 370};

void createShipHud(Game& game, PlayerShip& ship);

/// Call after changing the ship's ammo: caps it, redraws its bar and button, and falls back on the base
/// cannons when it is gone. `flashes` marks a gain.
void ammoHandler(Game& game, bool flashes);
/// Changes the ammo by `amount`, and does the same.
void addAmmo(Game& game, double amount, bool flashes);

AmmoButtonState ammoButtonState(const ShipHud& hud);
void setAmmoButton(ShipHud& hud, AmmoButtonState state);
/// Ready or unavailable, by the ammo left.
AmmoButtonState idleAmmoButton(const PlayerShip& ship);

/// Redraws the icons of both item slots.
void updateEffectBar(Game& game);
void rechargeAbility(Game& game);

/// Shows the ship's red glow along the bottom edge at this height scale.
void playHitFlash(Game& game, double scaleY);

} // namespace vw
