/*
 * Ends a won run with a timed departure. startRunComplete marks the victory and sets up the
 * timeline through changeEvent, which leaves the phase at 0. In each frame stepRunComplete first
 * keeps the cover on top of the HUD, then, when the wait runs out, plays one phase and schedules
 * the next. After the ship has vanished come eight showers, 30 frames apart, and the last one
 * quits to the results.
 */
#include "core/director/run_complete.h"

#include "core/director/stage_setup.h"
#include "core/director/warp.h"
#include "drawing/effects.h"
#include "drawing/speech.h"
#include "state/flow.h"
#include "state/sound.h"

namespace vw {
namespace {

/// Every phase from `firstShower` to `lastShower` is one more shower.
enum CompletePhase { firstMeteors, leaving, vanishing, firstShower, lastShower = firstShower + 7 };

struct Shower {
    int meteors = 0;
    double spin = 0;     ///< The most degrees per frame, either way.
    double maxAlpha = 1; ///< Above 1, some are opaque.
};

constexpr Shower forerunners{.meteors = 3, .spin = 20, .maxAlpha = 1.3};
constexpr Shower fullShower{.meteors = 6, .spin = 10};

// Half of the draws give frame 0, three in ten frame 1 and two in ten frame 2; a draw of 0.65, for
// instance, gives 1.
ClipName pickMeteor(Random& random) {
    const double draw = random.next();
    return ClipFamily{"bg_meteor_", 0, 2}[draw > 0.8 ? 2 : draw > 0.5 ? 1 : 0];
}

/// Large meteors are near, and cross fast.
void rain(Game& game, const Shower& shower) {
    Random& random = game.random;
    for (int made = 0; made < shower.meteors; ++made) {
        const double scale = random.chance(0.2) ? random.between(1.2, 2) : random.between(0.1, 1.1);
        const ClipPtr meteor = addClip(game, game.overlayLayer, pickMeteor(random), {}, scale);
        // Starts wholly beyond the left edge, by up to 300 more, so that the meteors of one shower
        // do not enter in line.
        meteor->moveTo({-random.upTo(300) - meteor->width() / 2, random.upTo(screenHeight) - 100});
        // With a maxAlpha of 1.3 the draw spans 0.5 to 1.3, so about three in eight reach 1 or
        // more.
        meteor->alpha = random.between(0.5, shower.maxAlpha);
        // A scale of 2 moves 15 across and 4.5 down, a scale of 0.1 only 1.7 and 0.7.
        animate(game, meteor,
                ani::DecorDrift{.move = {1 + 7 * scale, 0.5 + 2 * scale},
                                .rotating = random.spread(shower.spin)});
    }
}

} // namespace

void startRunComplete(Game& game) {
    markVictory(game);
    say(game, CrewTalkId::complete);
    changeEvent(game, {.timeline = Timeline::runComplete, .delay = 90});
}

// The parent is checked first so that a cover that has left the HUD layer is not put back. The
// pointer is null until the leaving phase sets it.
void stepRunComplete(Game& game) {
    // A notice or a bubble that comes up as the ship leaves goes under the dark, not over it.
    if (const EffectPtr& cover = game.eventArr.leavingCover; cover && cover->clip->parent() == &game.hudLayer)
        game.hudLayer.addChild(cover->clip);

    RunState& run = game.run;
    if (!runsOut(run.timelineCount)) return;

    switch (run.timelinePhase) {
    // changeEvent schedules phase 0, so firstMeteors must stay the first of the enum.
    case firstMeteors: rain(game, forerunners); return schedule(run, leaving, 60);
    case leaving:
        takeOff(game);
        game.eventArr.leavingCover = createCover(game, game.hudLayer, 0, -0.006);
        game.eventArr.leavingCover->wtf = true;
        rain(game, fullShower);
        // Waiting for takeOffFrames lets the take-off play out before the ship vanishes.
        return schedule(run, vanishing, takeOffFrames);
    case vanishing: vanish(game); return schedule(run, firstShower, 26);
    // Takes the phases from firstShower to lastShower, 3 to 10. The last returns without a new
    // schedule.
    default:
        rain(game, fullShower);
        playOneOf(game, {"meteorShoot", 1, 3}, 0.1, 0.4);
        if (run.timelinePhase == lastShower) return quitGame(game, 30, GameStage::results);
        return schedule(run, run.timelinePhase + 1, 30);
    }
}

void markVictory(Game& game) {
    game.run.gameOverByDeath = false;
    dropResumableRun(game);
}

} // namespace vw
