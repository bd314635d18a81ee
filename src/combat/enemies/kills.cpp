/*
 * Carries out the death of an enemy, from its rewards to its last effects. killTarget is the way
 * in: it pays out first, then either hands a retreating boss to endBossFight or shows the effects
 * and retires the unit. endBossFight calls back through killAllBut to kill the minions, so
 * killTarget can run inside itself. A death in the Galacticon flock can also turn the remaining
 * birds into raging ones.
 */
#include "combat/enemies/kills.h"

#include <cmath>

#include "combat/bosses/boss.h"
#include "combat/enemies/loot.h"
#include "combat/enemies/spawn.h"
#include "combat/rewards.h"
#include "combat/status.h"
#include "drawing/backdrop.h"
#include "drawing/effects.h"
#include "drawing/speech.h"
#include "state/flow.h"

namespace vw {
namespace {

constexpr auto smallCries = std::to_array<SoundName>(
    {"alienSmall1", "alienSmall2", "alienSmall4", "alienB13", "alienB1", "alienB4", "alienB5", "alienB6"});
constexpr auto largeCries =
    std::to_array<SoundName>({"alienBig1", "alienBig2", "alienBig3", "alienBig4", "alienB2", "alienB3",
                              "alienB4", "alienB13", "alienA1", "alienA2"});

void cryOut(Game& game, const EnemyUnit& unit) {
    // Units without a level or a normal sound die silently.
    if (!unit.entry.level || !unit.entry.normalSound) return;
    if (unit.isLarge()) {
        game.audio.play(game.random.pick(largeCries), 0.45);
    } else {
        game.audio.play(game.random.pick(smallCries), 0.2);
    }
}

void creditShip(Game& game, const EnemyUnit& target) {
    paySalvage(game, target);
    if (target.tours) schedule(game.run, tourAmmoDrop, 45);
    if (target.tours2) schedule(game.run, tourCache, 30);
}

// Swaps the bird for a raging one at its height and size. The bird goes through clearTarget, not
// killTarget, so it skips the score, drop and cry there.
void setAblaze(Game& game, EnemyUnit& bird) {
    const EnemyPtr raging = createRagingGalacticon(game, Side::left, bird.clip->y);
    Clip& clip = *raging->clip;
    raging->move.x *= game.random.between(0.8, 1.4);
    clip.setScale(bird.clip->scaleX);
    // Needs the scale set first, since the shift depends on the clip's width.
    clip.x += bird.clip->x + 1.1 * clip.width();
    clearTarget(game, bird);
}

void enrageFlock(Game& game, const EnemyUnit& victim) {
    startColorPlan(game, {.colorTarget = {10, 0, -25}, .interval = {2, 2}, .returnTo = Tint{35, 0, 0}});
    createCover(game, game.hudLayer, 1, 0.05, 6);
    game.audio.play("birdEnrage", 0.3);
    // setAblaze adds and removes units during this walk, so the list must not be a live view of
    // the enemies. The victim is still in play here and has to be left out.
    for (const EnemyPtr& bird : hitableEnemies(game)) {
        if (bird->ID() == EnemyId::galacticon && bird.get() != &victim) setAblaze(game, *bird);
    }

    RunState& run = game.run;
    // Leaving galaFlock keeps later deaths in the flock from setting off the rage again.
    run.timeline = Timeline::galaRage;
    run.timelineCount = 5;
    run.eventlineNext = 500;
    if (run.gameDif == Act::starterAct) say(game, CrewTalkId::galaRage);
}

void scatterShards(Game& game, const ShardsStep& shards, const Clip& target) {
    Random& random = game.random;
    // The limit is rolled anew on each pass. With a count of 4, the first four shards are certain,
    // a fifth nearly so, and a sixth needs a roll above 1.25; there is never a seventh.
    for (int made = 0; made < shards.count * random.between(1, 1.5); ++made) {
        const Point offset{random.spread(target.width() / 2), random.spread(target.height() / 2)};
        // A mirrored target has a negative scaleX, hence the absolute value.
        const EffectPtr shard = createEffect(game, game.shipLayer, target.position() + offset,
                                             std::abs(target.scaleX) / 2, shards.clip, shards.curve);
        showRandomFrame(game, *shard->clip);
        shard->move = randomOffset(game, 1.8);
        shard->rotating = random.spread(20);
        shard->rotatingMatched = true;
    }
}

void leaveFadingCopy(Game& game, const FadeStep& fade, ClipName model, const Clip& target, Point move) {
    const EffectPtr copy =
        createEffect(game, game.missileLayer, target.position(), 1, model, {-fade.shrink, fade.fade, 0});
    copy->clip->gotoAndStop(target.currentFrame());
    copy->clip->scaleX = target.scaleX;
    copy->clip->scaleY = target.scaleY;
    copy->clip->rotation = target.rotation;
    copy->move = move;
    if (fade.spin != 0) copy->rotating = fade.spin;
}

} // namespace

void killTarget(Game& game, EnemyUnit& target) {
    // Turns away units already gone and bosses already withdrawn, so nothing is paid twice.
    if (!target.inPlay || target.cancelNormalDeath) return;

    // Only salvage and the tour drops depend on lastHit; the score and the drop roll follow either
    // way.
    if (target.lastHit) creditShip(game, target);
    cryOut(game, target);
    rollDrop(game, target);
    payScore(game, target);
    if (target.ID() == EnemyId::galacticon) countForMission(game, MissionKind::enrageGalacticons);
    // Comes after the rewards, so a boss pays like the others, but before the retirement, so it
    // stays in play to withdraw and isn't taken off alienCount.
    if (target.entry.retreatOnDeath) return endBossFight(game, target);

    endFlash(target);
    // Has to run before retireTarget, while the unit's clip still shows where and how it died.
    createOnDeathEffects(game, target);
    if (target.entry.special == EnemySpecial::trails && game.run.timeline == Timeline::galaFlock)
        enrageFlock(game, target);
    countDown(game.run.alienCount);
    retireTarget(game, target);
}

void killAllBut(Game& game, const EnemyUnit& survivor) {
    for (const EnemyPtr& unit : hitableEnemies(game)) {
        if (!unit->player && unit.get() != &survivor) killTarget(game, *unit);
    }
}

void createOnDeathEffects(Game& game, const DeathProgram& onDeath, std::optional<ClipName> model,
                          const Clip& target, Point move) {
    for (const EffectStep& step : onDeath.effects) {
        // The chance is a percentage: 25 shows the effect in a quarter of deaths. A step without
        // one is shown every time.
        if (step.chance && !game.random.chance(*step.chance / 100.0)) continue;
        const EffectPtr effect =
            createEffect(game, game.overlayLayer, target.position(), step.scale, step.clip, step.curve);
        turnAtRandom(game, *effect->clip);
    }
    if (onDeath.shards) scatterShards(game, *onDeath.shards, target);
    if (onDeath.fade && model) leaveFadingCopy(game, *onDeath.fade, *model, target, move);
}

void createOnDeathEffects(Game& game, const EnemyUnit& target) {
    createOnDeathEffects(game, target.entry.onDeath, target.entry.model, *target.clip, target.move);
}

} // namespace vw
