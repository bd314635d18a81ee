/*
 * Runs the menu's main view: the tiles, links, score, purse and mode panel, and the changes
 * between title, hub, windows and act choice. The panels are built hidden, and most of them go
 * into one list, hubPanels, so that they come and go together. The purse and the mode panel are
 * moved on their own, as they follow other rules. fillHub writes the profile's figures into panels
 * that must already exist, and it can be called again after each purchase.
 */
#include "screens/menu/hub.h"

#include "drawing/color.h"
#include "drawing/effects.h"
#include "drawing/label.h"
#include "drawing/panels.h"
#include "drawing/text.h"
#include "screens/menu/tiles.h"
#include "screens/menu/window.h"
#include "screens/widgets.h"
#include "state/sound.h"

namespace vw {
namespace {

constexpr double tileY = 196;
constexpr double tileScale = 0.85;
constexpr double storeButtonX = 290;
constexpr double storeButtonScale = 0.6;

/// The frames of the hub's picture buttons.
enum class Emblem { purify = 1, rate = 2, hunt = 4, survive = 6 };

/// In order of precedence: each entry into the hub shows one of those that are due.
constexpr std::array hubGuides{Guide::opening, Guide::starterDone, Guide::normalDone, Guide::advancedDone,
                               Guide::finalDone};

// Both hides the panel and enters it in hubPanels. A panel made without this would not follow
// showHubPanels.
ClipPtr addHubPanel(Game& game, ClipPtr panel, double scale) {
    return game.menu->hubPanels.emplace_back(tuckAway(game, std::move(panel), scale));
}

ClipPtr addEmblem(Game& game, Clip& parent, Emblem emblem, Point at, double scale = 1) {
    return addFrame(game, parent, "stage_button", static_cast<int>(emblem), at, scale);
}

ClipPtr addModeRow(Game& game, Clip& frame, Emblem emblem, std::string_view caption, double y) {
    ClipPtr row = addContainer(game, frame, {0, y});
    addClip(game, *row, "stage_crewBlackBG")->setSize(308, 70);
    addEmblem(game, *row, emblem, {-116, 0}, 0.74);
    createLabel(game, *row, caption, {-78, 0}, {.size = 21, .align = Align::left, .maxWidth = 222});
    return row;
}

void createModePanel(Game& game) {

    const ClipPtr panel =
        addFrame(game, game.hudLayer, "stage_buttonBG", modePanelFrame::away, {screenCentre.x, 384}, 0.85);
    // The panel starts on its away frame. Its rule stays reachable through menu.modePanel, where
    // leaveHub marks it as started.
    game.menu->modePanel = animate(game, panel, ani::ModeButton{});

    Clip& frame = *panel->child("frame");
    createLabel(game, frame, "Start...", {0, -79}, {.face = Face::hobo, .size = 20, .color = ink::gold});
    // This row is darkened and gets no button, so only the survive row below answers a tap.
    setColor(*addModeRow(game, frame, Emblem::hunt, "Hunt endless stocks of aliens.", -25), shade(-60), 0.6);
    addButton(game, addModeRow(game, frame, Emblem::survive, "Survive through dynamic stages.", 51),
              but::Mode{GameMode::survive});
}

void createLinks(Game& game) {
    Clip& hud = game.hudLayer;
    addButton(game, addHubPanel(game, addClip(game, hud, "stage_credits", {60, windowHeaderY}), 0.9),
              but::Info{Guide::credits});

    const auto addStoreButton = [&](Emblem emblem, double y, but::Kind kind) {
        const ClipPtr button = addEmblem(game, hud, emblem, {storeButtonX, y});
        addButton(game, addHubPanel(game, button, storeButtonScale), std::move(kind));
    };
    // A profile that has already rated gets no such button when the menu is next built. The tap
    // itself takes the present one away.
    if (!game.gameCache.rated) addStoreButton(Emblem::rate, 68, but::RateUs{});
    addStoreButton(Emblem::purify, 119, but::Info{Guide::purify});
}

void createTiles(Game& game) {
    MenuScreen& menu = *game.menu;
    Clip& hud = game.hudLayer;
    menu.alterPanel = addHubPanel(game, addClip(game, hud, "stage_alterWindow", {screenCentre.x, 244}), 0.62);
    menu.techTile.clip = addHubPanel(game, addClip(game, hud, "stage_techMainBG", {84, tileY}), tileScale);
    menu.crewTile.clip =
        addHubPanel(game, addClip(game, hud, "stage_crewMiniWindow", {236, tileY}), tileScale);
    // A tile is there in any case, but it becomes a button only once its window is open to this
    // profile.
    if (techIsOpen(game.gameCache)) addButton(game, menu.techTile.clip, but::Tech{});
    if (crewIsOpen(game.gameCache)) addButton(game, menu.crewTile.clip, but::Crew{});
}

void createTopScorePanel(Game& game) {
    Clip& panel =
        *addHubPanel(game, addClip(game, game.hudLayer, "stage_topScoreBG", {screenCentre.x, 94}), 1);
    createLabel(game, panel, "Highest Score", {0, -16}, {.size = 18, .color = ink::pale});
    writeText(game, panel, std::to_string(game.gameCache.topScore), {0, 10},
              {.size = 80, .centerize = true, .maxWidth = 96});
}

void showHubPanels(Game& game, bool shown) {
    for (const ClipPtr& panel : game.menu->hubPanels) togglePanel(game, panel, shown);
}

void dismissTitle(Game& game) {
    MenuScreen& menu = *game.menu;
    discard(menu.continueButton);
    togglePanel(game, menu.newButton, false);
    togglePanel(game, menu.titleLogo, false);
}

void showPendingGuide(Game& game) {
    // The search stops at the first guide that is due. If starterDone and normalDone both are,
    // starterDone shows now and the other is left for a later entry.
    const auto due =
        std::ranges::find_if(hubGuides, [&](Guide guide) { return game.gameCache.isDue(guide); });
    if (due != hubGuides.end()) createGuide(game, *due, 15);
}

void markNewTech(Game& game) {
    // Reading the flag also clears it, and the profile is stored below, so the badge appears once
    // and does not come back after a restart.
    if (!std::exchange(game.gameCache.techNew, false)) return;
    createEffect(game, *game.menu->techTile.clip, {}, 1.1, "stage_techNew", {0, 0.2, 150});
    storeProfile(game);
}

} // namespace

void createHub(Game& game) {
    createModePanel(game);
    createLinks(game);
    createTiles(game);
    createTopScorePanel(game);
}

void createStariumPanel(Game& game) {
    game.menu->stariumPanel.clip =
        tuckAway(game, addClip(game, game.hudLayer, "stage_stariumBG", {screenWidth, windowHeaderY}), 0.85);
}

void fillHub(Game& game) {
    MenuPanel& purse = game.menu->stariumPanel;
    // Seven digits still fit the purse's dark well.
    writeText(game, renew(game, *purse.clip, purse.content), std::to_string(game.gameCache.starium), {-40, 0},
              {.size = 50, .centerize = true, .maxWidth = 60});
    fillTechTile(game);
    fillCrewTile(game);
}

// Besides the button for a new game, buildMenu calls this when the menu does not open on the
// title. The BACK key on the act panel comes here too, after it has set justLaunched so that the
// new menu does not enter the hub by itself.
void callNewGame(Game& game) {
    dropResumableRun(game);
    game.audio.play("Basic_Menu_FadeIn");
    loopMusic(game, "Basic_Menu_Loop", 0.5);
    game.audio.play("Basic_NameFadeIn");

    dismissTitle(game);
    showHubPanels(game, true);
    togglePanel(game, game.menu->stariumPanel.clip, true);
    // Plays the panel in from its away frame. Its button takes no tap until the panel has stopped
    // on the resting frame.
    game.menu->modePanel->clip->play();

    showPendingGuide(game);
    markNewTech(game);
}

void openWindow(Game& game, MenuWindow& window) {
    game.audio.play("Basic_Menu_In");
    // The purse is left alone, so the Starium stays in sight next to the prices in the window.
    showHubPanels(game, false);
    togglePanel(game, game.menu->modePanel->clip, false);
    togglePanel(game, window.clip, true);
    game.display.expect(*window.sheet);
    // The content starts out invisible, and the menu's frame step brings it in once the window has
    // fully appeared.
    window.holder2->alpha = 0;
}

void callTechReturn(Game& game) {
    MenuScreen& menu = *game.menu;
    game.audio.play("Basic_Menu_Out");
    showHubPanels(game, true);
    togglePanel(game, menu.modePanel->clip, true);
    // The caller does not say which window is open, so both are sent away, and the content of both
    // is made invisible at once.
    for (MenuWindow* window : {&menu.techWindow, &menu.crewWindow}) {
        togglePanel(game, window->clip, false);
        window->holder2->alpha = 0;
    }
}

void leaveHub(Game& game) {
    MenuScreen& menu = *game.menu;
    showHubPanels(game, false);
    togglePanel(game, menu.stariumPanel.clip, false);
    // The panel leaves by playing on, not through togglePanel, and started is set before it does.
    // std::get would throw if the rule were of another kind, but createModePanel gave it this one.
    std::get<ani::ModeButton>(menu.modePanel->rule).started = true;
    menu.modePanel->clip->play();
}

} // namespace vw
