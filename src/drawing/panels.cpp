/*
 * Fades panels and guide pages by way of the toggle entries in `game.aniArr`, which hold the
 * state. `togglePanel` sets an entry's direction and `isClosing` reads it back, so a panel counts
 * as closing from the call that turns it. A guide page is such a panel with a button on it; the
 * banner switch stands apart.
 */
#include "drawing/panels.h"

namespace vw {
namespace {

/// In the order of `Guide`.
constexpr auto guidePages = std::to_array<ClipName>({
    "stage_guide_opening",
    "stage_guide_starterDone",
    "stage_guide_normalDone",
    "stage_guide_advancedDone",
    "stage_guide_finalDone",
    "stage_guide_quitConfirm",
    "stage_guide_techInfo",
    "stage_guide_techDetails",
    "stage_guide_trader",
    "stage_guide_stats",
    "stage_guide_credits",
    "stage_guide_purify",
    "stage_guide_crewInfo",
    "stage_guide_crewReset",
});

ani::Toggle* findToggle(const Game& game, const Clip& panel) {
    for (const AnimationPtr& entry : game.aniArr) {
        if (entry->clip.get() != &panel) continue;
        if (auto* toggle = std::get_if<ani::Toggle>(&entry->rule)) return toggle;
    }
    return nullptr;
}

} // namespace

ani::Toggle& togglePanel(Game& game, const ClipPtr& panel, bool inOut) {
    ani::Toggle* toggle = findToggle(game, *panel);
    if (!toggle) toggle = &std::get<ani::Toggle>(animate(game, panel, ani::Toggle{})->rule);
    // Taken as the direction turns to out, so a second call to close keeps the matrix of the
    // first.
    if (toggle->inOut && !inOut) toggle->closingFrom = panel->screenMatrix();
    toggle->inOut = inOut;
    return *toggle;
}

bool isClosing(const Game& game, const Clip& clip) {
    const ani::Toggle* toggle = findToggle(game, clip);
    if (toggle && !toggle->inOut) return true;
    return clip.parent() && isClosing(game, *clip.parent());
}

ButtonPtr createGuide(Game& game, Guide guide, int wait) {
    // Comes before the check of the switch, so a blocked guide is no longer due either.
    game.gameCache.setDue(guide, false);
    if (game.switches.blockGuides) return nullptr;

    const ClipName type = guidePages.at(static_cast<std::size_t>(guide));
    const ClipPtr page = addFrame(game, game.guideLayer, type, 1, screenCentre);
    page->setSize(screenWidth, screenHeight);
    page->alpha = 0;
    expectGuide(game, guide, 2);
    const AnimationPtr fade = animate(game, page, ani::Toggle{.guide = true});
    if (wait > 0) fade->delayAni = wait;

    ButtonPtr button = addButton(game, page, but::GuidePage{guide});
    button->disable = wait + 30;
    // Buttons A, B and the new G become G, B, A: the new one comes first, and the former first
    // goes last.
    std::swap(game.buttons.front(), game.buttons.back());
    game.audio.play("Basic_Tech_In");
    return button;
}

void expectGuide(Game& game, Guide guide, int page) {
    game.display.expect(guidePages.at(static_cast<std::size_t>(guide)), page);
}

void bannerVis(Game& game, bool vis) {
    if (vis) {
        game.adService.showBanner();
    } else {
        game.adService.hideBanner();
    }
    game.battle->scoreMC->y = vis ? AdService::bannerHeight : 0;
    game.battle->adCover->visible = vis;
}

} // namespace vw
