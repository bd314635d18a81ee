/*
 * Opens and closes the battle's pause menu, the tech sheet reached from it, and the way out of a
 * run. Opening pauses the battle, hides the HUD and builds the menu anew from the present state,
 * so nothing in it needs updating later except the volume button. resumeBattle undoes all of this
 * and is also the first step of quitting. The two windows are held in game.battle, where other
 * code can tell whether they are open.
 */
#include "screens/battle/pause.h"

#include "drawing/effects.h"
#include "drawing/label.h"
#include "drawing/panels.h"
#include "screens/payout.h"
#include "screens/stat_row.h"
#include "screens/steering.h"
#include "screens/taps.h"
#include "screens/tech_views.h"
#include "screens/widgets.h"
#include "state/flow.h"

namespace vw {
namespace {

// Measured from the middle of the screen.
constexpr Point volumeAt{130, -210};
constexpr Point resumeAt{0, -88};
constexpr Point techHeadingAt{0, -42};
// Indexed by tier: 0 and 1 form the upper row, 2 and 3 the lower.
constexpr std::array<Point, techTierCount> techSlotsAt{{{-35, 12}, {35, 12}, {-35, 76}, {35, 76}}};
// Wholly above the quit confirmation's answer band, so that a double tap on Quit cannot answer it.
constexpr Point quitAt{0, 134};
constexpr Point statRowAt{0, 210};

constexpr double buttonScale = 0.85;

// Used both when the button is built and when it is switched, so that the two agree on the frames.
int volumeFrame(const Game& game) {
    return game.gameCache.volumeOn ? 1 : 2;
}

void addMenuButtons(Game& game, Clip& menu) {
    addButton(game, addBigButton(game, menu, BigButton::resume, resumeAt, buttonScale), but::Unpause{});
    const ClipPtr quit = addBigButton(game, menu, BigButton::quit, quitAt, buttonScale);
    quit->tint.red = 50;
    addButton(game, quit, but::Quit{});
    addButton(game, addFrame(game, menu, "stage_volume", volumeFrame(game), volumeAt, 0.5), but::Volume{});
}

void addDeployedTech(Game& game, Clip& menu) {
    createLabel(game, menu, "Active Tech:", techHeadingAt, {.size = 24, .color = ink::pale});
    for (int tier = 0; tier < techTierCount; ++tier) {
        const auto index = static_cast<std::size_t>(tier);
        const ClipPtr slot = createLabelledTechSlot(game, menu, tier, techSlotsAt[index], 0.88).plate;
        // A filled slot gets a button that carries its tech and tier. An empty one is dimmed and
        // does not react to taps.
        if (const std::optional<TechId> id = game.gameCache.tech[index]) {
            addButton(game, slot, but::InGameTech{*id, tier});
        } else {
            slot->alpha = 0.6;
        }
    }
}

void addShipStats(Game& game, Clip& menu) {
    createStatRow(game, menu, statRowAt, [&](Stat stat) {
        const double amount = game.ship->stats[stat];
        return StatFigures{.amount = wholeText(amount),
                           .percent = signedPercent(game.bonusStats.percents()[stat]),
                           .percentTone = toneOf(amount)};
    });
}

} // namespace

void expectPauseMenu(Game& game) {
    game.display.expect("stage_pauseMenu");
    game.display.expect("stage_volume"); // On the sheet of its buttons and the tech's icons.
}

void pauseButtonPushed(Game& game) {
    game.adService.hideBanner();
    game.audio.play("menuClickOut");
    callPause(game, true);
    game.hudLayer.visible = false;

    // While this is set, closing a guide page does not set the battle going again; see
    // tapGuidePage.
    game.battle->pauseMenu = addClip(game, game.overlayLayer, "stage_pauseMenu", screenCentre);
    Clip& menu = *game.battle->pauseMenu;
    addMenuButtons(game, menu);
    addDeployedTech(game, menu);
    addShipStats(game, menu);
    expectGuide(game, Guide::quitConfirm);
}

void resumeBattle(Game& game) {
    // The quit confirmation may lie over the menu and is not part of it, so it has to be closed
    // separately.
    if (const ButtonPtr page = findGuidePage(game, Guide::quitConfirm)) closeGuidePage(game, *page);
    discard(game.battle->techInfoWindow);
    discard(game.battle->pauseMenu);

    game.audio.play("menuClickIn");
    callPause(game, false);
    game.hudLayer.visible = true;
    holdSteering(game);
}

void switchVolume(Game& game, Clip& button) {
    // A reference into the profile: the flip has to come before volumeFrame and storeProfile,
    // which both read the new value from there.
    bool& volumeOn = game.gameCache.volumeOn;
    volumeOn = !volumeOn;
    button.gotoAndStop(volumeFrame(game));
    game.audio.setMasterVolume(volumeOn ? 1 : 0);
    storeProfile(game);
}

void openTechSheet(Game& game, const but::InGameTech& tech) {
    game.audio.play("Basic_Click");
    // Only hidden, not discarded, so that closeTechSheet can show the same menu again.
    game.battle->pauseMenu->visible = false;
    game.battle->techInfoWindow = createTechInfo(game, game.overlayLayer, tech.ID, tech.tier);
    addButton(game, game.battle->techInfoWindow, but::TechInfo{});
}

void closeTechSheet(Game& game) {
    game.audio.play("Basic_Click");
    game.battle->pauseMenu->visible = true;
    discard(game.battle->techInfoWindow);
}

void confirmQuit(Game& game) {
    // Comes before the check, so a run that is already ending still loses its menu and goes on to
    // its own end.
    resumeBattle(game);
    // The results screen will pay for a run that is over.
    if (game.moveToStage || game.ship->dying) return;

    createCover(game, game.overlayLayer, 0, -0.1);
    quitGame(game, 10, GameStage::menu);
    game.gameCache.continueExist = false;
    // The reward is worked out from game.run after quitGame has been called, so quitGame must
    // leave the run's figures in place.
    payOut(game, planetReward(game.run) + scoreReward(game.run));
}

} // namespace vw
