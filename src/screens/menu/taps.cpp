/*
 * Turns a tap on one of the menu's buttons into its effect. actsOnMenu tells whether a button may
 * act at present, and tapMenuButton then chooses a handler by the kind of button. Handlers that
 * change the Starium, the tech or the crew do so in the profile first, and then go through
 * commitProfile, which stores it and redraws what depends on it. Handlers for purchases stop early
 * when the purchase is refused, so that nothing is stored or played.
 */
#include "screens/menu/taps.h"

#include "drawing/backdrop.h"
#include "drawing/effects.h"
#include "drawing/panels.h"
#include "screens/menu/act_panel.h"
#include "screens/menu/crew_training.h"
#include "screens/menu/crew_window.h"
#include "screens/menu/hub.h"
#include "screens/menu/menu.h"
#include "screens/menu/tech_window.h"
#include "screens/menu/window.h"
#include "screens/screens.h"
#include "state/flow.h"

namespace vw {
namespace {

/// A guide page that asks something is answered with yes below this line.
constexpr double confirmBandTop = 350;

const StoreLinks& storeLinks(const Game& game) {
    return game.switches.targetSite == TargetSite::google ? game.settings.google : game.settings.slideme;
}

void playDeparture(Game& game) {
    game.audio.play("Basic_Menu_FadeIn");
    game.audio.play("Basic_NameFadeIn");
}

void commitProfile(Game& game) {
    storeProfile(game);
    // Starium spent in one window also changes what can be paid for in the other, so the redraw
    // covers the hub and both windows.
    refreshMenu(game);
}

void confirmGuide(Game& game, Guide guide) {
    if (guide == Guide::purify) game.browser.open(storeLinks(game).fullEdition);
    if (guide == Guide::crewReset) {
        resetCrew(game.gameCache);
        // The new candidates must be in place before commitProfile, whose redraw lists them.
        drawCandidates(game);
        commitProfile(game);
    }
}

void tapGuidePage(Game& game, TapButton& page, Guide guide, Point at) {
    // A tap at exactly 350 does not confirm. The page turns either way, so a tap higher up serves
    // as a no.
    if (at.y > confirmBandTop) confirmGuide(game, guide);
    turnGuidePage(game, page);
}

void continueRun(Game& game) {
    playDeparture(game);
    // The run has to be restored first, because the backdrop is chosen from its sector.
    restoreRun(game);
    changeStage(game, GameStage::battle);
    changeBG(game, game.run.sector);
}

void chooseMode(Game& game, GameMode mode) {
    game.run.gameMode = mode;
    leaveHub(game);
    openActPanel(game);
}

void chooseAct(Game& game, Act act, const Clip& card, Pointer pointer) {
    playDeparture(game);
    startAct(game, act, card, pointer);
}

void rate(Game& game, Clip& button) {
    game.browser.open(storeLinks(game).thisEdition);
    button.remove();
    // The button is also one of the hub's panels. Left in the list, it would be toggled again each
    // time the hub comes or goes.
    std::erase(game.menu->hubPanels, button.shared_from_this());
    game.gameCache.rated = true;
    storeProfile(game);
}

void openTechWindow(Game& game) {
    openWindow(game, game.menu->techWindow);
    game.display.expect("stage_techInfoWindow");
    if (game.gameCache.isDue(Guide::techDetails)) expectGuide(game, Guide::techDetails);
    if (game.gameCache.isDue(Guide::techInfo)) createGuide(game, Guide::techInfo, 1);
}

void dismissTechInfo(Game& game) {
    game.audio.play("Basic_Click");
    closeTechInfo(game);
}

void deploy(Game& game, TechId id) {
    // A tech that cannot be paid for leaves the description open and the profile as it was.
    if (!deployTech(game, id)) return;
    closeTechInfo(game);
    commitProfile(game);
    game.audio.play("upgrade");
    game.audio.play("purchase");
}

void recruit(Game& game, const StatBlock& points, Pointer pointer) {
    if (!trainCrew(game.gameCache, points)) return;
    drawCandidates(game);
    commitProfile(game);
    // Must follow commitProfile, which has just built the new recruit buttons. actsOnMenu turns
    // down a button that is held, so the second half of a double tap does not buy another rank.
    holdFreshButtons<but::Recruit>(game);

    game.audio.play("Basic_Crew_Up");
    Clip& lit = pointer == Pointer::mouse ? *game.menu->crewWindow.sheet : game.hudLayer;
    createEffect(game, lit, {}, 1, "stage_crewRecruitEffBG", {0, 0.02, 0});
    createEffect(game, game.hudLayer, {200, 180}, 0.8, "effect_15", {0.15, 0.1, 0})->clip->alpha = 0.5;
}

} // namespace

bool actsOnMenu(const Game& game, const TapButton& button) {
    // A guide page turns at any tap once it has come in; other buttons may be held back while they are new.
    if (button.disable && !button.is<but::GuidePage>()) return false;
    const Clip& modePanel = *game.menu->modePanel->clip;
    // The mode button acts only while its panel stands still on the resting frame. Once a mode is
    // chosen, leaveHub sets the panel moving, and a second tap is ignored.
    return !button.is<but::Mode>() ||
           (modePanel.currentFrame() == modePanelFrame::resting && !modePanel.playing());
}

Scan tapMenuButton(Game& game, TapButton& button, Tap tap) {
    // An act button lets the buttons after it have the tap too.
    if (const auto* start = std::get_if<but::Start>(&button.but)) {
        chooseAct(game, start->dif, *button.clip, tap.pointer);
        return Scan::goesOn;
    }
    // A kind without a line of its own, such as but::Info, falls to the last handler. It does
    // nothing here, yet it still ends the scan.
    const Overloaded act{
        [&](const but::GuidePage& page) { tapGuidePage(game, button, page.guide, tap.at); },
        [&](const but::New&) { callNewGame(game); },
        [&](const but::Continue&) { continueRun(game); },
        [&](const but::Mode& mode) { chooseMode(game, mode.gameMode); },
        [&](const but::RateUs&) { rate(game, *button.clip); },
        [&](const but::Tech&) { openTechWindow(game); },
        [&](const but::Crew&) { openWindow(game, game.menu->crewWindow); },
        [&](const but::TechDone&) { callTechReturn(game); },
        [&](const but::Tier& tab) { tapTier(game, tab.tier); },
        [&](const but::TechCell& cell) { tapTechCell(game, cell); },
        [&](const but::TechInfo&) { dismissTechInfo(game); },
        [&](const but::Deploy& order) { deploy(game, order.ID); },
        [&](const but::Recruit& candidate) { recruit(game, candidate.stats, tap.pointer); },
        [](const auto&) {},
    };
    std::visit(act, button.but);
    return Scan::ends;
}

} // namespace vw
