/*
 * Turns key events, and the app's going to and from the background, into actions of the game.
 * Steering keys are gathered in the ship's heldKeys in the order of pressing, and from them
 * aimByKeys sets the point the ship heads for. The other keys act at once. Presses count in battle
 * and, for the back key, in the menu; releases count in battle only.
 */
#include "screens/keys.h"

#include <utility>

#include "combat/ship/cannons.h"
#include "screens/battle/pause.h"
#include "screens/menu/menu.h"
#include "screens/steering.h"
#include "state/flow.h"

namespace vw {
namespace {

/// How far ahead of the ship a held key aims.
constexpr Point keyReach{100, 70};
constexpr int tourDelay = 45;

/// Of two opposite keys, the one pressed last counts.
Point keyOffset(const std::vector<Key>& held) {
    Point offset;
    // Later keys overwrite earlier ones on the same axis: a, w, d gives (100, -70), and letting go
    // of d brings back -100.
    for (const Key key : held) {
        if (isOneOf(key, Key::a, Key::d)) offset.x = key == Key::a ? -keyReach.x : keyReach.x;
        if (isOneOf(key, Key::w, Key::s)) offset.y = key == Key::w ? -keyReach.y : keyReach.y;
    }
    return offset;
}

void aimByKeys(Game& game) {
    PlayerShip& ship = *game.ship;
    // With no key held, a target set by other means stays as it is.
    if (ship.heldKeys.empty() || !steeringAllowed(game)) return;
    ship.clickLoc = withinFingerReach(ship.clip->position() + keyOffset(ship.heldKeys));
}

void releaseSteeringKey(Game& game, Key key) {
    PlayerShip& ship = *game.ship;
    // A key that was not held must not cancel the present target.
    if (std::erase(ship.heldKeys, key) == 0) return;
    // Stops the ship first; aimByKeys then sets a new target if other keys are still down.
    ship.clickLoc.reset();
    ship.move = {};
    aimByKeys(game);
}

void togglePause(Game& game) {
    // The flag is true while the battle runs, so this branch is the one that pauses.
    if (game.gamePause) {
        pauseButtonPushed(game);
    } else {
        resumeBattle(game);
    }
}

void pressBattleKey(Game& game, Key key) {
    PlayerShip& ship = *game.ship;
    switch (key) {
    case Key::menu: togglePause(game); break;
    case Key::back:
        if (!game.gamePause && game.run.timeline != Timeline::traderVisit) resumeBattle(game);
        break;
    case Key::space:
        if (stageAllowsFire(game)) ship.fireIn = 1;
        break;
    case Key::e:
        // Letting go of the key switches cannons too, so this makes releaseKey skip that once.
        ship.hud->disableOnce = true;
        switchCannons(game, tourDelay);
        break;
    case Key::w:
    case Key::a:
    case Key::s:
    case Key::d:
        // A repeated press keeps the key's place, so the list holds each key once and one erase
        // clears it.
        if (!contains(ship.heldKeys, key)) ship.heldKeys.push_back(key);
        break;
    }
    aimByKeys(game);
}

} // namespace

void pressKey(Game& game, Key key) {
    if (game.gameStage == GameStage::battle) pressBattleKey(game, key);
    if (game.gameStage == GameStage::menu && key == Key::back) stepBackInMenu(game);
}

void releaseKey(Game& game, Key key) {
    if (game.gameStage != GameStage::battle) return;
    PlayerShip& ship = *game.ship;
    if (isSteeringKey(key)) releaseSteeringKey(game, key);
    if (key == Key::space) {
        ship.fire = false;
        ship.fireIn = 0;
    }
    if (key == Key::e && !std::exchange(ship.hud->disableOnce, false)) switchCannons(game, tourDelay);
}

void onAppIn(Game& game) {
    if (game.gameCache.volumeOn && !game.switches.blockSound) game.audio.setMasterVolume(1);
}

void onAppOut(Game& game) {
    // Leaves volumeOn alone, so that onAppIn knows whether to bring the sound back.
    if (game.gameCache.volumeOn) game.audio.setMasterVolume(0);
    const bool fighting = game.gameStage == GameStage::battle && game.run.timeline != Timeline::traderVisit;
    // A battle that is already paused is left alone, or a second menu would be opened over the
    // first.
    if (fighting && game.gamePause) pauseButtonPushed(game);
}

} // namespace vw
