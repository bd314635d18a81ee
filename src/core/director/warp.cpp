/*
 * Carries the ship to another sector: it takes off and vanishes, the backdrop changes behind a
 * cover, and it arrives from below. callWarp stores the sector and schedules the first phase, and
 * stepWarp moves through the rest, each scheduling the next.
 */
#include "core/director/warp.h"

#include "combat/ship/motion.h"
#include "drawing/backdrop.h"
#include "drawing/effects.h"
#include "drawing/speech.h"
#include "state/flow.h"

namespace vw {
namespace {

enum WarpPhase { leaving = 1, vanishing, inTheDark, arriving, arrived };

void revealSector(Game& game) {
    // The backdrop has to change while the cover still hides it; only then does the cover get a
    // curve that fades it.
    changeBG(game, game.run.sector);
    const EffectPtr& cover = game.eventArr.warpCover;
    cover->arr = EffectCurve{0, 0.1, 0};
    relistEffect(game, cover);
}

void arrive(Game& game) {
    PlayerShip& ship = *game.ship;
    ship.clip->visible = true;
    ship.clip->moveTo({screenCentre.x, 540});
    glideTo(ship, {screenCentre.x, 420}, 15);
    createWarpArrival(game);
    game.audio.play("alien_alpha_rwar", 0.5);
    // Restarts the countdown to the next stage, which callWarp had set to 0.
    game.run.eventlineNext = 30;
}

} // namespace

void callWarp(Game& game, int sector) {
    RunState& run = game.run;
    say(game, CrewTalkId::warp);
    run.eventlineNext = 0;
    run.sector = sector;
    run.timeline = Timeline::warp;
    schedule(run, leaving, 60);
    expectSector(game, sector);
}

void stepWarp(Game& game) {
    RunState& run = game.run;
    if (!runsOut(run.timelineCount)) return;

    switch (run.timelinePhase) {
    case leaving:
        // Tells the next transition that this warp is done. The stage was not counted yet, so the
        // same sector would otherwise open again.
        run.warped = true;
        takeOff(game);
        return schedule(run, vanishing, takeOffFrames);
    case vanishing:
        vanish(game);
        game.eventArr.warpCover = createCover(game, game.overlayLayer, 0.01, -0.15, 15);
        return schedule(run, inTheDark, 45);
    case inTheDark: revealSector(game); return schedule(run, arriving, 45);
    case arriving: arrive(game); return schedule(run, arrived, 0);
    }
}

void takeOff(Game& game) {
    PlayerShip& ship = *game.ship;
    const Point at = ship.clip->position();
    ship.clickLoc.reset();
    // 260 up in 4 frames is 65 a frame.
    glideTo(ship, at - Point{0, 260}, takeOffFrames);
    createEffect(game, game.shipLayer, at, 1, "warp_portal", {});
    game.audio.play("warpStart", 0.5);
}

void vanish(Game& game) {
    Clip& ship = *game.ship->clip;
    ship.visible = false;
    createEffect(game, game.shipLayer, ship.position(), 1, "warp_explosion", {0.08, 0.05, 0});
    createWarpRings(game, ship.position());
}

} // namespace vw
