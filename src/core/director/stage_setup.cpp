/*
 * Moves the run from one stage to the next: it resets the clocks and event objects, sets the sky,
 * and clears the field.
 */
#include "core/director/stage_setup.h"

#include "combat/enemies/kills.h"
#include "combat/enemies/spawn.h"
#include "drawing/backdrop.h"
#include "state/flow.h"

namespace vw {
namespace {

void breakShields(Game& game) {
    for (const EnemyPtr& enemy : hitableEnemies(game)) {
        const EnemyPtr shield = enemy->absorbLink.lock();
        // The link is weak, so lock gives null once the shield is gone. inPlay keeps a shield that
        // is already out of play from being killed again.
        if (shield && shield->inPlay) killTarget(game, *shield);
    }
}

} // namespace

void changeEvent(Game& game, const StageSetUp& stage) {
    RunState& run = game.run;
    // Drops the last stage's event objects, so a script must store its own after this call.
    game.eventArr = {};
    run.timeline = stage.timeline;
    run.eventlineNext = stage.length;
    schedule(run, 0, stage.delay);
    if (stage.sky) {
        startColorPlan(game, *stage.sky);
    } else {
        undoBackdropTint(game);
    }

    breakShields(game);
    sendEnemiesAway(game);
}

void sendEnemiesAway(Game& game) {
    constexpr double leavingSpeed = 1.8;
    for (const EnemyPtr& enemy : hitableEnemies(game)) {
        // Aliens leave the way they already head; one without sideways motion goes left. They are
        // not removed here.
        if (enemy->entry.alien) enemy->move.x = enemy->move.x > 0 ? leavingSpeed : -leavingSpeed;
        if (enemy->entry.effUnit && enemy->inPlay) killTarget(game, *enemy);
    }
}

EnemyPtr warpIn(Game& game, EnemyId id, Point at) {
    EnemyPtr enemy = createEnemy(game, id, at);
    createPortal(game, *enemy, 1, {0.2, 0.1, 3});
    return enemy;
}

} // namespace vw
