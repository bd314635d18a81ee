/*
 * Builds the panel on which the player chooses an act, opens it and starts the chosen act.
 * createActPanel makes all cards once, hidden, from the wins and the highest open act in the
 * profile, so a later change there needs a new panel. openActPanel shows them and marks a newly
 * opened act. startAct closes the panel and hands over to the fly-by, with a loading tip while
 * there are tips left.
 */
#include "screens/menu/act_panel.h"

#include "drawing/color.h"
#include "drawing/effects.h"
#include "drawing/label.h"
#include "drawing/panels.h"
#include "screens/menu/fly_by.h"
#include "screens/menu/window.h"
#include "screens/widgets.h"
#include "state/sound.h"

namespace vw {
namespace {

// One row of the panel. The rows must stand in the order of the acts' numbers, because markNewAct
// uses difMax as an index into them.
struct ActCard {
    Act act;
    BigButton picture;
    double y;
    double scale;
    std::string_view whyLocked{};
    Tint tint{};
};

// clang-format off
constexpr std::array<ActCard, actCount> actCards{{
    {Act::starterAct,  BigButton::starterAct,   92, 0.85, "", {-30, 0, 30}},
    {Act::normalAct,   BigButton::normalAct,   190, 0.85, "Beat the First Act"},
    {Act::advancedAct, BigButton::advancedAct, 290, 0.9,  "Available On Full Version"},
    {Act::finalAct,    BigButton::finalAct,    400, 1,    "Available On Full Version"},
}};
// clang-format on

constexpr Point statusLine{0, 21};

void lockCard(Game& game, Clip& card, std::string_view reason) {
    constexpr double darkness = 90;
    card.tint = shade(-darkness);
    Clip& notice = *addContainer(game, card);
    // Offsets the card's darkening, so that the lock and the reason stay bright on the dark card.
    notice.tint = shade(darkness);
    addClip(game, notice, "stage_lock", {92, -16}, 0.55);
    createLabel(game, notice, reason, statusLine,
                {.face = Face::hobo, .size = 19, .maxWidth = 204, .color = ink::pale});
}

void createCard(Game& game, Clip& panel, const ActCard& design) {
    const SaveProfile& profile = game.gameCache;
    const ClipPtr card = addBigButton(game, panel, design.picture, {screenCentre.x, design.y}, design.scale);
    // With difMax 1 the acts numbered 0 and 1 are open. A locked card returns before it gets a
    // button, so it cannot start anything.
    if (profile.difMax < static_cast<int>(design.act)) return lockCard(game, *card, design.whyLocked);

    card->tint = design.tint;
    const int wins = profile.difCompletes[design.act];
    createLabel(game, *card, wins > 0 ? "Completes: " + std::to_string(wins) : "Undone", statusLine,
                {.size = 25, .color = wins > 0 ? ink::gold : ink::pale});
    addButton(game, card, but::Start{design.act});
}

void markNewAct(Game& game) {
    SaveProfile& profile = game.gameCache;
    // Reads and clears the flag in one step, and the profile is stored before the range check, so
    // the mark appears once at most.
    if (!std::exchange(profile.difNew, false)) return;
    storeProfile(game);
    // difMax may lie past the last card, where at() would throw.
    if (profile.difMax >= actCount) return;

    const double y = actCards.at(static_cast<std::size_t>(profile.difMax)).y;
    createEffect(game, *game.menu->actPanel, {260, y}, 1, "stage_difNew", {0, 0.05, 90});
}

void showLoadingTip(Game& game) {
    std::optional<int>& next = game.gameCache.tips;
    if (!next) return;

    Clip& tip = *createEffect(game, game.hudLayer, {160, 70}, 1, "stage_guideTips", {0, -0.05, 0})->clip;
    tip.alpha = 0;
    tip.gotoAndStop(*next);
    // `tips` holds the frame to show next. After the last frame it is unset for good: with 5
    // frames, showing 5 makes it 6, and no tip follows.
    if (++*next > tip.totalFrames()) next.reset();
    storeProfile(game);
}

} // namespace

void createActPanel(Game& game) {
    constexpr Point heading{screenCentre.x, 28};

    const ClipPtr panel = game.menu->actPanel = addContainer(game, game.hudLayer);
    panel->alpha = 0;
    togglePanel(game, panel, false).disableResize = true;

    addClip(game, *panel, "stage_textBG", heading)->scaleY = 1.5;
    createLabel(game, *panel, "Select act...", heading, {.size = 30});
    for (const ActCard& card : actCards) createCard(game, *panel, card);
}

void openActPanel(Game& game) {
    togglePanel(game, game.menu->actPanel, true);
    // The cards come up where the mode was tapped.
    holdFreshButtons<but::Start>(game);
    markNewAct(game);
    // Asks for the tip's picture now, since showLoadingTip will need it as soon as a card is
    // tapped.
    if (const std::optional<int> tip = game.gameCache.tips) game.display.expect("stage_guideTips", *tip);
}

void startAct(Game& game, Act act, const Clip& card, Pointer pointer) {
    stopMusic(game);
    togglePanel(game, game.menu->actPanel, false);
    game.run.gameDif = act;

    // The card goes away with its panel, so a copy with the same place, scale and frame fades on
    // the HUD layer instead. The place fits only while the panel itself is not moved.
    const EffectPtr afterimage =
        createEffect(game, game.hudLayer, card.position(), card.scaleX, "stage_buttonNew", {0, 0.05, 10});
    afterimage->clip->gotoAndStop(card.currentFrame());
    showLoadingTip(game);
    launchFlyBy(game, act, pointer);
}

} // namespace vw
