#include "screens/taps.h"

#include "combat/bonuses/flight.h"
#include "drawing/effects.h"
#include "drawing/panels.h"
#include "screens/battle/taps.h"
#include "screens/menu/taps.h"
#include "screens/opening.h"
#include "state/flow.h"
#include "state/sound.h"

namespace vw {
namespace {

void advertise(AdService& ads) {
    if (ads.interstitialReady()) {
        ads.showInterstitial();
    } else {
        ads.cacheInterstitial();
    }
}

void leaveResults(Game& game, TapButton& button) {
    button.but = but::Spent{};
    createCover(game, game.hudLayer, 0, -0.1);
    quitGame(game, 10, GameStage::menu);
    game.run.endgameVictory = false;
    game.run.gameOverByDeath = true;
    game.audio.play("GameOver_FadeOut");
    stopMusic(game);
    advertise(game.adService);
}

Scan tapButton(Game& game, TapButton& button, Tap tap) {
    if (const auto* info = std::get_if<but::Info>(&button.but)) {
        openGuide(game, info->guide);
    } else if (button.is<but::Skip>()) {
        skipStory(game, button);
    } else if (button.is<but::Finish>()) {
        leaveResults(game, button);
    } else {
        return game.menu ? tapMenuButton(game, button, tap) : tapBattleButton(game, button, tap);
    }
    return Scan::ends;
}

/// Whether the clip and all that holds it are drawn, however faintly.
bool isSeen(const Clip& clip) {
    for (const Clip* each = &clip; each; each = each->parent()) {
        if (each->opacity() <= 0) return false;
    }
    return clip.onDisplay();
}

/// A page or window on its way out covers, for as long as it is drawn, all that it covered when it began to
/// fade, though it shrinks as it fades: the taps that land there stop on it and do nothing.
bool isUnderClosingPanel(const Game& game, Point at) {
    return std::ranges::any_of(game.aniArr, [&](const AnimationPtr& entry) {
        const auto* toggle = std::get_if<ani::Toggle>(&entry->rule);
        return toggle && !toggle->inOut && isSeen(*entry->clip) &&
               entry->clip->hitsPointFrom(toggle->closingFrom, at);
    });
}

/// A page that is not ready to turn, a button that has done its part: on the screen, they keep the taps that
/// land on them from the buttons beneath, and do nothing with them.
bool isInertOnScreen(const Game& game, const TapButton& button) {
    const Clip& clip = *button.clip;
    if (!isSeen(clip)) return false;
    return button.is<but::Spent>() ||
           (button.is<but::GuidePage>() && !isClosing(game, clip) && !takesTaps(game, button));
}

void offerToButtons(Game& game, Tap tap) {
    if (isUnderClosingPanel(game, tap.at)) return;
    // A tap may add buttons, or replace them all.
    for (std::size_t index = 0; index < game.buttons.size(); ++index) {
        const ButtonPtr button = game.buttons[index];
        if (!button->clip->hitsPoint(tap.at)) continue;
        if (isInertOnScreen(game, *button)) return;
        if (!takesTaps(game, *button)) continue;
        if (tapButton(game, *button, tap) == Scan::ends) return;
    }
}

void hurryFadeIn(Game& game) {
    if (game.firstFadeIn) game.firstFadeIn = 1;
}

void tapMenu(Game& game, Tap tap) {
    hurryFadeIn(game);
    if (game.random.chance(0.2)) game.backdrop.thunderTouch = tap.at;
    offerToButtons(game, tap);
}

void tapBattle(Game& game, Tap tap) {
    if (tap.pointer == Pointer::finger) hurryFadeIn(game);
    offerToButtons(game, tap);
    if (tap.pointer == Pointer::mouse && game.gamePause) tapBonuses(game, tap.at);
}

} // namespace

void touchBegin(Game& game, Tap tap) {
    switch (game.gameStage) {
    case GameStage::splash: return hurrySplash(game);
    case GameStage::storyIntro:
    case GameStage::results: return offerToButtons(game, tap);
    case GameStage::menu: tapMenu(game, tap); break;
    case GameStage::battle: break;
    }
    // "continue" builds the battle at once, and the battle then gets the same tap.
    if (game.gameStage == GameStage::battle) tapBattle(game, tap);
}

bool takesTaps(const Game& game, const TapButton& button) {
    const Clip& clip = *button.clip;
    if (button.is<but::Spent>() || !clip.onDisplay() || !clip.parent()->visible || isClosing(game, clip))
        return false;
    // A page acts only once the player can read it.
    if (button.is<but::GuidePage>() && clip.alpha < 1) return false;
    if (game.gameStage == GameStage::menu) return actsOnMenu(game, button) && isOpaqueEnough(clip);
    if (game.gameStage == GameStage::battle && !actsInBattle(game, button)) return false;
    return clip.visible && !button.disable && (!button.is<but::GuidePage>() || isOpaqueEnough(clip));
}

bool isOpaqueEnough(const Clip& button) {
    const Clip& parent = *button.parent();
    return button.alpha > 0 && parent.alpha > 0 && (!parent.parent() || parent.parent()->alpha > 0);
}

ButtonPtr findGuidePage(const Game& game, Guide guide) {
    const auto found = std::ranges::find_if(game.buttons, [&](const ButtonPtr& button) {
        const auto* page = std::get_if<but::GuidePage>(&button->but);
        return page && page->guide == guide && button->clip->onDisplay() && !isClosing(game, *button->clip);
    });
    return found == game.buttons.end() ? nullptr : *found;
}

void openGuide(Game& game, Guide guide) {
    // For its first frames a page lets taps through to the button that opened it.
    if (findGuidePage(game, guide)) return;
    if (const ButtonPtr page = createGuide(game, guide, 1)) page->disable = 1;
}

bool turnGuidePage(Game& game, TapButton& page) {
    Clip& clip = *page.clip;
    if (clip.currentFrame() == clip.totalFrames()) {
        closeGuidePage(game, page);
        game.audio.play("Basic_Tech_Out");
        return true;
    }
    clip.gotoAndStop(clip.currentFrame() + 1);
    expectGuide(game, std::get<but::GuidePage>(page.but).guide, clip.currentFrame() + 1);
    page.disable = 5;
    game.audio.play("Basic_Click");
    return false;
}

void closeGuidePage(Game& game, TapButton& page) {
    ani::Toggle& fade = togglePanel(game, page.clip, false);
    fade.removeOnEnd = fade.disableResize = true;
}

} // namespace vw
