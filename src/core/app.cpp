/*
 * Connects the surrounding program to the game: start, input, frames and end each have one entry
 * point. Starting opens the profile before all else, because the bonuses and the volume depend on
 * it, and enters the first stage last. Input events are sorted by their type into one of the
 * handle overloads. The profile is stored when the app loses focus and again at shutdown.
 */
#include "core/app.h"

#include "core/frame.h"
#include "drawing/backdrop.h"
#include "screens/keys.h"
#include "screens/screens.h"
#include "screens/steering.h"
#include "screens/taps.h"
#include "state/flow.h"
#include "state/sound.h"

namespace vw {
namespace {

void prepareFirstRun(RunState& run, Random& random) {
    run.nextTiny = random.from(2000, 3499);
    run.nextMeteor = random.from(3500, 13499);
    run.squadTotal = freshSquadLine(random);
    run.eventline = freshHazardLine(random);
}

void handle(Game& game, const TouchEvent& touch) {
    // A beginning touch goes to both touchBegin and touchHandler, an ending one to touchEnder
    // alone, and the rest to touchHandler alone.
    if (touch.phase == TouchPhase::begin) touchBegin(game, {touch.at});
    if (touch.phase == TouchPhase::end) {
        touchEnder(game, touch);
    } else {
        touchHandler(game, touch);
    }
}

void handle(Game& game, const MousePress& press) {
    // Mouse presses count only with the dis switch on.
    if (game.switches.dis) touchBegin(game, {press.at, Pointer::mouse});
}

void handle(Game& game, const KeyEvent& event) {
    if (event.down) {
        pressKey(game, event.key);
    } else {
        releaseKey(game, event.key);
    }
}

void handle(Game& game, const FocusEvent& focus) {
    if (focus.gained) return onAppIn(game);
    onAppOut(game);
    // A game in the background may be ended without notice.
    storeProfile(game);
}

} // namespace

void startUp(Game& game) {
    const Switches& switches = game.switches;
    game.gameCache = switches.test ? installTestProfile(game.storage) : openProfile(game.storage);
    prepareFirstRun(game.run, game.random);
    updateBonusStats(game);

    if (switches.blockSound || !game.gameCache.volumeOn) game.audio.setMasterVolume(0);
    game.sound.nextSpaceSound = game.random.from(15, 164);
    game.adService.configure(game.settings.bannerUnit, game.settings.interstitialUnit);
    game.adService.cacheInterstitial();

    createBackdrop(game);
    // The test switch skips the splash and goes straight into battle.
    changeStage(game, switches.test ? GameStage::battle : GameStage::splash);
}

void handleInput(Game& game, const InputEvent& event) {
    std::visit([&](const auto& happening) { handle(game, happening); }, event);
}

void runFrame(Game& game) {
    ++game.frameNumber;
    if (game.sound.loopTimer.tick()) playLoopSound(game);
    game.display.advance();
    // The stage handler runs before the handlers attached to clips, so playerHandler sees the
    // stage as this frame left it.
    stageHandler(game);
    game.display.runHandlers();
}

void shutDown(Game& game) {
    storeProfile(game);
}

} // namespace vw
