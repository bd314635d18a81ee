#include "core/frame.h"

#include "combat/bonuses/flight.h"
#include "combat/enemies/behaviour.h"
#include "combat/missiles/flight.h"
#include "core/animations.h"
#include "core/decor.h"
#include "core/director/director.h"
#include "core/director/stage_table.h"
#include "core/director/story.h"
#include "core/effect_list.h"
#include "drawing/backdrop.h"
#include "screens/battle/pause.h"
#include "screens/menu/ambience.h"
#include "screens/results.h"
#include "screens/screens.h"
#include "state/sound.h"

namespace vw {
namespace {

void fadeMusic(Game& game) {
    EventSlots& slots = game.eventArr;
    if (!slots.fadeOut) return;
    *slots.fadeOut -= 0.01;
    game.audio.setVolume(game.sound.soundDynamicLoop, std::max(*slots.fadeOut, 0.0));
    if (*slots.fadeOut <= 0) slots.fadeOut = slots.trackVol = std::nullopt;
}

void fadeHud(Game& game) {
    if (!game.stageFade) return;
    const bool in = *game.stageFade;
    Clip& hud = game.hudLayer;
    hud.alpha = std::clamp(hud.alpha + (in ? 0.025 : -0.025), 0.0, 1.0);
    if (hud.alpha == (in ? 1 : 0)) game.stageFade.reset();

    // The pause menu keeps the HUD hidden.
    if (in && !(game.battle && game.battle->pauseMenu)) hud.visible = true;
    if (hud.alpha == 0) hud.visible = false;
}

void countButtons(Game& game) {
    // Even a dead button keeps the first place: a guide page swaps into it, and would displace a live one.
    const ButtonPtr first = game.buttons.empty() ? nullptr : game.buttons.front();
    std::erase_if(game.buttons,
                  [&](const ButtonPtr& button) { return button != first && !button->clip->onDisplay(); });
    for (const ButtonPtr& button : game.buttons) {
        runsOut(button->pressed);
        runsOut(button->disable);
    }
}

void playSpaceSounds(Game& game) {
    if (!runsOut(game.sound.nextSpaceSound)) return;
    game.sound.nextSpaceSound = game.random.from(60, 359);
    playOneOf(game, {"spaceSound_", 0, 9}, 0.05, 0.25);
}

void startFirstFadeIn(Game& game) {
    if (!runsOut(game.firstFadeIn)) return;
    game.stageFade = true;
    if (game.gameStage == GameStage::menu) game.audio.play("menuFadeIn");
}

void stepScreen(Game& game) {
    const GameStage screen = game.gameStage;
    if (screen == GameStage::storyIntro) stepStory(game);
    if (screen == GameStage::menu) stepMenuAmbience(game);
    if (isOneOf(screen, GameStage::menu, GameStage::battle)) {
        playSpaceSounds(game);
        startFirstFadeIn(game);
    }
    if (screen == GameStage::battle && game.gamePause) stepDirector(game);
}

/// Whether the delayed switch goes back to the first sector's sky.
bool switchShowsFirstSector(const Game& game) {
    const bool gameWon = game.run.gameDif == Act::finalAct && !game.run.gameOverByDeath;
    return gameWon || game.gameStage == GameStage::results;
}

void switchScreenInTime(Game& game) {
    if (!game.moveToStage || !runsOut(game.moveToStage->frames)) return;
    if (switchShowsFirstSector(game)) changeBG(game, 0);
    changeStage(game, std::exchange(game.moveToStage, std::nullopt)->screen);
}

/// Every change of screen but the first can be foreseen: a delayed switch, the splash's end, the fleet that
/// flies over the hub before the act's battle, and the title, which leads to the battle of the run that it
/// offers to continue or to the hub, whose pictures it draws itself.
void foreseeNextScreen(Game& game) {
    if (game.moveToStage) {
        const std::optional<int> sector = switchShowsFirstSector(game) ? std::optional{0} : std::nullopt;
        return foreseeScreen(game, game.moveToStage->screen, sector);
    }
    if (game.gameStage == GameStage::splash) {
        const bool story = game.gameCache.intro;
        return foreseeScreen(game, story ? GameStage::storyIntro : GameStage::menu,
                             story ? std::optional{1} : std::nullopt);
    }
    if (game.gameStage != GameStage::menu) return;
    if (std::ranges::any_of(game.effectArr,
                            [](const EffectPtr& effect) { return effect->changeStage.has_value(); })) {
        foreseeScreen(game, GameStage::battle);
    } else if (game.menu && game.menu->continueButton) {
        foreseeScreen(game, GameStage::battle, game.gameCache.continueRun.sector);
    }
}

/// What can be foreseen is loaded over the frames before it is drawn, so that no frame of play waits for it.
void expectWhatComes(Game& game) {
    if (game.gameStage != GameStage::battle) return;
    expectPauseMenu(game);
    expectStagePictures(game);
    const bool shipDies = game.ship && game.ship->dying;
    if (shipDies || (game.moveToStage && game.moveToStage->screen == GameStage::results)) expectResults(game);
}

void checkPressure(Game& game) {
    using enum Timeline;
    constexpr std::size_t mostEnemiesInCalm = 5;
    RunState& run = game.run;
    if (!runsOut(run.pressureModeTimer)) return;
    run.pressureModeTimer = 90;
    const bool holds = isOneOf(run.timeline, galaRage, titanBattle, stormerBattle, ancientBattle);
    run.pressureMode = game.enemyArr.size() > mostEnemiesInCalm || (holds && run.pressureMode);
}

void playQueuedSound(Game& game) {
    if (const auto queued = std::exchange(game.sound.soundPerFrame, std::nullopt))
        game.audio.play(queued->sound, queued->volume);
}

} // namespace

void stageHandler(Game& game) {
    fadeMusic(game);
    fadeHud(game);
    countButtons(game);
    stepScreen(game);
    stepDecor(game);
    switchScreenInTime(game);
    expectWhatComes(game);
    foreseeNextScreen(game);
    if (game.gamePause) stepMissiles(game);
    if (game.gamePause) stepEnemies(game);
    stepEffects(game);
    stepColorPlans(game);
    if (game.gamePause) stepBonuses(game);
    stepAnimations(game);
    checkPressure(game);
    playQueuedSound(game);
}

} // namespace vw
