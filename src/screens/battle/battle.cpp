/*
 * Sets up the battle screen and the state of its run. `buildBattle` creates the screen first,
 * since the helpers write into it, then opens the run, and only then adds the player and the score
 * plate that shows the run's score. Whether the profile has toured decides between an introductory
 * caption and a warp arrival.
 */
#include "screens/battle/battle.h"

#include "combat/rewards.h"
#include "combat/ship/ship.h"
#include "drawing/backdrop.h"
#include "drawing/effects.h"
#include "drawing/panels.h"
#include "drawing/text.h"
#include "state/flow.h"
#include "state/sound.h"

namespace vw {
namespace {

void openRun(Game& game) {
    RunState& run = game.run;
    const SaveProfile& profile = game.gameCache;
    run.gameOverByDeath = true;
    run.endgameVictory = false;
    run.eventlineNext = game.switches.test ? 1 : 90;
    // Until the first stage starts, no script may be counting.
    schedule(run, 0, 0);
    run.score = profile.continueExist ? profile.continueRun.score : 0;
    // A fresh run gets an explicitly empty list, so planets from an earlier run do not carry over.
    run.planetsCatched =
        profile.continueExist ? profile.continueRun.planetsCatched : std::vector<TinyPlanet>{};
    game.random.shuffle(run.squadTotal);
    updateBonusStats(game);
}

void addScorePlate(Game& game) {
    BattleScreen& screen = *game.battle;
    screen.adCover = addClip(game, game.hudLayer, "stage_scoreBG_adCover", {screenCentre.x, 0});
    screen.adCover->setSize(1.1 * screenWidth, 45);

    // Above the cover, which would hide the pause sign on the plate's top edge.
    screen.scoreMC = addClip(game, game.hudLayer, "stage_scoreBG", {screenCentre.x, 0});
    addButton(game, screen.scoreMC, but::Pause{});
    redrawScore(game);
    bannerVis(game, true);
}

} // namespace

void buildBattle(Game& game) {
    // Replaces any earlier screen state; `addScorePlate` dereferences it.
    game.battle.emplace();
    openRun(game);
    loopMusic(game, "basic_soundtrack", 0.5);
    game.sound.lastTrack = Track::squad;
    // Reads and clears the flag in one step, so the profile is stored here only when the flag was
    // set.
    if (std::exchange(game.gameCache.intro, false)) storeProfile(game);

    const bool toured = game.gameCache.toured;
    if (!toured) {
        createCover(game, game.overlayLayer, 1, 0.05);
        createSpecialText(game, game.hudLayer, "Some while later...", {160, 160}, 1, 120);
    }
    // The HUD starts invisible, so the caption and the score plate stay unseen until the layer's
    // alpha is raised.
    game.hudLayer.alpha = 0;
    game.firstFadeIn = 15;

    createPlayer(game);
    addLightning(game, screenCentre, 4, 1.8, 4);
    addScorePlate(game);
    if (toured) createWarpArrival(game);
    game.audio.play("thunder_3");
}

} // namespace vw
