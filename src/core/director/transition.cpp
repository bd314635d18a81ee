#include "core/director/transition.h"

#include "combat/rewards.h"
#include "core/director/lore.h"
#include "core/director/stage_table.h"
#include "core/director/warp.h"
#include "drawing/effects.h"
#include "drawing/panels.h"
#include "state/flow.h"
#include "state/sound.h"

namespace vw {
namespace {

void settleMission(Game& game) {
    if (missionRuns(game.run, MissionKind::avoidDamage)) winMission(game);
    if (missionRuns(game.run, MissionKind::gatherFeathers)) failMission(game);
    game.run.eventTracker.reset();
}

void endStage(Game& game) {
    RunState& run = game.run;
    run.timelineCount2 = 0;
    run.squads.clear();
    run.alienCount = 0;
    run.alienCountCheck = 0;
    run.shootTimer = shootTimerMemory;
    settleMission(game);

    if (game.eventArr.vortex) game.eventArr.vortex->fade = true;
    discard(game.eventArr.vortexDepth);
}

/// Starts what is due between two stages. A talk comes first, and a warp at the transition after it.
bool startInterlude(Game& game, int stage) {
    const bool justWarped = std::exchange(game.run.warped, false);
    if (callLoreTalk(game, stage)) return true;

    const std::optional<int> sector = sectorOpenedBy(stage);
    if (!sector || justWarped) return false;
    callWarp(game, *sector);
    return true;
}

/// Frames until a beaten boss has said its last words, whose bubble lies where the banner goes.
int bossTalkLeft(const Game& game) {
    const EnemyPtr& boss = game.eventArr.boss;
    if (!boss || !boss->say) return 0;
    int left = boss->say->count;
    for (const TalkLine& line : boss->say->lines) left += line.frames;
    return left;
}

void showBanner(Game& game, const StageKind& kind) {
    const ClipPtr banner = addClip(game, game.overlayLayer, "stage_num", {0, screenCentre.y}, 0.8);
    banner->child("timeline")->textField()->setText("Timeline " + std::to_string(game.run.eventCount));
    banner->x = -180 + 1.15 * banner->width();
    banner->alpha = 0;
    if (kind.badge) addFrame(game, *banner, "stage_num_extend", static_cast<int>(*kind.badge), {10, 0});
    const AnimationPtr entrance = animate(game, banner, ani::EventBanner{});
    if (const int wait = bossTalkLeft(game); wait > 0) {
        banner->visible = false;
        entrance->delayAni = wait;
    }
    game.audio.play("newWave");
}

void hintAtPausing(Game& game) {
    if (game.gameCache.pauseGuide || game.run.eventCount != 2) return;
    game.gameCache.pauseGuide = true;
    storeProfile(game);
    createEffect(game, game.hudLayer, {80, 80}, 1, "stage_guide_pause", {0, 0.1, 150});
}

/// The whirlpool that blinks behind every change of stage, the larger the deeper the run has come.
void flashCosmic(Game& game) {
    const double depth = static_cast<int>(game.run.gameDif) * game.run.eventCount / 60.0;
    const double scale = std::max(0.1 + depth, 0.4);
    const ClipPtr cosmic = addClip(game, game.backdropLayer, "cosmic", screenCentre, scale);
    cosmic->alpha = game.random.between(0.3, 0.6);
    animate(game, cosmic, ani::FlashFade{.flashTimes = game.random.from(1, 3), .cosmicVortex = true});
    game.backdrop.thunderTouch = screenCentre;
    playOneOf(game, thunderSounds, scale / 10 + cosmic->alpha / 3);
}

/// Counts and announces the next stage. Null, and not counted, if a talk or a warp comes first.
const StageKind* announceStage(Game& game) {
    RunState& run = game.run;
    if (!game.gameCache.toured) {
        run.eventCount = 0;
        return &tutorialStage();
    }

    // A run that was recorded in the tutorial resumes at -1.
    const int stage = std::max(run.eventCount + 1, 1);
    if (startInterlude(game, stage)) return nullptr;

    run.eventCount = stage;
    const StageKind& kind = stageAt(stage, run.gameDif);
    showBanner(game, kind);
    return &kind;
}

} // namespace

void nextStage(Game& game) {
    endStage(game);
    const StageKind* kind = announceStage(game);
    hintAtPausing(game);
    if (!game.battle->adCover->visible) bannerVis(game, true);
    flashCosmic(game);
    if (kind) startStage(game, *kind);
}

} // namespace vw
