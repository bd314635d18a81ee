/*
 * Runs the missile pass, in which a missile first takes the step peculiar to its kind, then moves,
 * and only then may hit.
 */
#include "combat/missiles/flight.h"

#include "combat/missiles/hits.h"
#include "combat/missiles/kinds.h"

namespace vw {
namespace {

constexpr Rect airspace{-64, -48, screenWidth + 2 * 64, screenHeight + 2 * 48};

void poolMissile(Game& game, const MissilePtr& missile) {
    Clip& clip = *missile->clip;
    clip.visible = false;
    clip.stop();
    // takeMissile reuses the clip without emptying it, so old pictures would show again.
    if (missile->ID() == MissileId::hurledAlien) clip.removeChildren();
    game.storeMissiles.push_back(missile);
}

Fate fly(Game& game, Missile& missile) {
    if (runsOut(missile.lifetime)) return Fate::leaves;

    Clip& clip = *missile.clip;
    clip.moveBy(missile.move);
    if (clip.playing() && clip.currentLabel() == "stop") clip.stop();
    if (!airspace.contains(clip.position())) return Fate::leaves;

    // A shot armed with 3 flies three frames without a scan and can first hit on the fourth.
    if (missile.disable == 0) return scanHits(game, missile);
    --missile.disable;
    return Fate::stays;
}

} // namespace

void stepMissiles(Game& game) {
    stepEach(game.missileArr, [&](const MissilePtr& missile) {
        runsOut(missile->reflected);
        // A missile that its kind ends is dropped for good, not pooled, and neither moves nor hits
        // in this frame.
        if (stepMissileKind(game, *missile) == Fate::leaves) {
            missile->clip->remove();
            return Fate::leaves;
        }
        const Fate fate = fly(game, *missile);
        if (fate == Fate::leaves) poolMissile(game, missile);
        return fate;
    });
}

} // namespace vw
