/*
 * Plays the splash and sets up the story screen. The splash is a small state machine kept in its
 * clip's animation rule: stepSplash counts down the present wait, and once that is over
 * takeSplashStep acts and names the next step and its wait. A tap only shortens the wait, so no
 * step is ever left out. The last step changes the stage.
 */
#include "screens/opening.h"

#include "drawing/backdrop.h"
#include "drawing/effects.h"
#include "screens/screens.h"
#include "screens/widgets.h"
#include "state/flow.h"
#include "state/sound.h"

namespace vw {
namespace {

constexpr Point splashStarSpeed{13, 11};

/// The stars start up to `depth` beyond the left edge.
void addSplashStars(Game& game, int count, double depth, double alpha) {
    for (int star = 0; star < count; ++star) {
        // Streaks fly right and down, so they start left of the screen and up to 100 above it.
        const Point at{-game.random.upTo(depth), game.random.upTo(screenHeight) - 100};
        addStarStreak(game, game.overlayLayer, at, splashStarSpeed)->alpha = alpha;
    }
}

void takeSplashStep(Game& game, ani::SplashSequence& splash) {
    using enum ani::SplashSequence::Step;
    const auto next = [&](ani::SplashSequence::Step step, int frames) {
        splash.aniType = step;
        splash.count = frames;
    };
    switch (splash.aniType) {
    case firstStar:
        game.audio.play("starShower", 0.35);
        addStarStreak(game, game.overlayLayer, {0, 150}, splashStarSpeed)->alpha = 0.3;
        return next(fewStars, 6);
    case fewStars: addSplashStars(game, 6, 300, 0.5); return next(manyStars, 6);
    case manyStars: addSplashStars(game, 15, 450, 0.7); return next(shower, 6);
    case shower: createCover(game, game.hudLayer, 0.01, -0.1); return next(leave, 30);
    // The story comes first for as long as the profile's intro flag is set.
    case leave: return changeStage(game, game.gameCache.intro ? GameStage::storyIntro : GameStage::menu);
    }
}

void addSkipButton(Game& game) {
    const EffectPtr holder = createEmptyEffect(game, game.overlayLayer, {250, 30}, 1, {0, 0.05, -1});
    addButton(game, addExitTab(game, *holder->clip, "Skip", {}), but::Skip{});
}

void addWhiteStar(Game& game) {
    const double scale = game.random.between(0.6, 0.7);
    const ClipPtr star = addClip(game, game.backdropLayer, "bg_whiteStar", {}, scale);
    // The start depends on the scaled width, so the star is placed only once it exists.
    star->moveTo({-star->width() / 2, 350});
    star->alpha = game.random.between(0.75, 0.85);
    // A bigger star drifts a little faster: scale 0.6 gives a move of (1.02, 0.46), and 0.7 gives
    // (1.04, 0.47).
    animate(game, star, ani::DecorDrift{.move = Point{0.9, 0.4} + Point{0.2, 0.1} * scale});
}

} // namespace

void buildSplash(Game& game) {
    game.eventArr.openingClip =
        animate(game, addClip(game, game.overlayLayer, "openingScreen"), ani::SplashSequence{});
    createCover(game, game.hudLayer, 1, 0.007, 15);
    // On the music channel, so that the story's music takes over from it when the splash is hurried.
    playMusicOnce(game, "Basic_Intro", 0.8);
}

void stepSplash(Game& game, ani::SplashSequence& splash) {
    countDown(splash.skipBlock);
    // A wait of 6 takes six frames to count down, and the seventh frame takes the step.
    if (splash.count == 0) {
        takeSplashStep(game, splash);
    } else {
        countDown(splash.count);
    }
    if (splash.aniType == ani::SplashSequence::Step::leave) addSplashStars(game, 3, 200, 1);
}

void hurrySplash(Game& game) {
    // Needs the clip that buildSplash made, with its splash rule still on it.
    auto& splash = std::get<ani::SplashSequence>(game.eventArr.openingClip->rule);
    // The block is tested first, so a tap during it does not use up the one tap that counts.
    if (splash.skipBlock > 0 || std::exchange(splash.countDone, true)) return;
    // One frame counts this down and the one after takes the step, whatever was left of the wait.
    splash.count = 1;
}

void buildStory(Game& game) {
    game.run.timelineCount = -1;
    game.run.eventlineNext = 45;
    changeBG(game, 1);

    addSkipButton(game);
    createCover(game, game.overlayLayer, 1, 0.01, 60);
    createCover(game, game.overlayLayer, 1, 0.02);
    addStarShower(game);
    addWhiteStar(game);
    addCloud(game, ani::CloudType::darkCloud, {0, 300});
    loopMusic(game, "Voice_Track", 1);
}

void skipStory(Game& game, TapButton& button) {
    createCover(game, game.hudLayer, 0, -0.015);
    quitGame(game, 90, GameStage::battle);
    game.audio.play("Basic_pass");
    button.clip->visible = false;
}

} // namespace vw
