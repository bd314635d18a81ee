/*
 * Runs the life of bonuses on the field, from drifting to being broken, lost or collected. Taps do
 * not finish anything themselves: hitCarrier lowers the hit count and tapBonuses moves a bonus
 * onto the ship, and the next stepBonuses acts on what it finds. A bonus that leaves is taken off
 * the screen, out of bonusArr and out of bonusHandler in the same step, so that it can no longer
 * be tapped.
 */
#include "combat/bonuses/flight.h"

#include "combat/bonuses/pickups.h"
#include "combat/bonuses/spawn.h"
#include "combat/enemies/kills.h"
#include "combat/rewards.h"
#include "drawing/color.h"
#include "drawing/effects.h"
#include "state/flow.h"
#include "state/sound.h"

namespace vw {
namespace {

constexpr Tint tapFlash = shade(100);

void move(BonusPickup& bonus) {
    Clip& clip = *bonus.clip;
    clip.moveBy(bonus.move);
    clip.rotation += bonus.rotating;
    if (runsOut(bonus.Flash)) addColor(clip, -tapFlash);
    // The first half of the pop-in grows the clip and the second half shrinks it by as many steps.
    // If popInFrames were 10, counts 10 to 6 would grow it and 5 to 1 shrink it.
    if (bonus.popIn > 0) clip.growBy(bonus.popIn-- > BonusPickup::popInFrames / 2 ? 0.1 : -0.1);
}

void showEnd(Game& game, const BonusPickup& bonus) {
    createOnDeathEffects(game, bonus.entry.onDeath, bonus.entry.model, *bonus.clip, bonus.move);
}

void releaseDrop(Game& game, const BonusPickup& carrier, BonusId id) {
    Random& random = game.random;
    const Rect size = carrier.clip->bounds();
    const Point at =
        carrier.clip->position() + Point{random.spread(0.3 * size.width), random.spread(0.3 * size.height)};
    // Drops are the reverse of an untouchable carrier: from one of those they get no ring and
    // cannot be tapped, so they are sent towards the ship's height instead. Y grows downwards, so
    // a ship at 400 and a drop at 150 give a downward speed of 1 to 7.
    const BonusPtr drop = createBonus(game, id, at, !carrier.UNtouchable);
    if (carrier.UNtouchable) {
        const double towardShip = game.ship->clip->y < at.y ? -1 : 1;
        drop->move = {random.spread(4), towardShip * random.between(1, 7)};
    } else {
        drop->move = randomOffset(game, carrier.entry.dropMotion);
    }
}

void breakOpen(Game& game, const BonusPickup& carrier) {
    game.audio.play("explosion_1", 0.6);
    if (carrier.tours) schedule(game.run, tourPraise, 75);
    showEnd(game, carrier);
    for (const Drop& drop : carrier.drop) {
        // Chances are percentages, and each drop is rolled by itself, so a carrier may release all
        // of them or none.
        if (game.random.chance(drop.chance / 100)) releaseDrop(game, carrier, drop.bonus);
    }
}

void escape(Game& game, const BonusPickup& bonus) {
    if (bonus.ID() == BonusId::tinyPlanet && missionRuns(game.run, MissionKind::catchPlanet))
        failMission(game);
    if (bonus.tours) schedule(game.run, tourReady, 30);
}

void collect(Game& game, const BonusPickup& bonus) {
    queueSound(game, game.random.pick(SoundFamily{"bonus_pick", 1, 3}), 0.75);
    if (bonus.tours) schedule(game.run, tourBigAlienNear, 75);
    game.ship->disableMovement = 5;
    applyBonus(game, bonus);
    // A bonus with a ring gets no end effect here; if it was tapped, tapBonuses has already shown
    // a burst where it was.
    if (!bonus.untouched) showEnd(game, bonus);
}

Fate stepBonus(Game& game, BonusPickup& bonus) {
    move(bonus);
    // Expiry comes first and skips the branches below, so an expired bonus neither drops anything
    // nor counts as escaped.
    if (runsOut(bonus.lifeTime)) return Fate::leaves;

    // The hit count has three states: empty for a plain pickup, above zero for a whole carrier,
    // zero for one that breaks now. An empty count does not equal 0, and the ship can collect a
    // bonus only while the count is empty.
    if (bonus.hits == 0) {
        breakOpen(game, bonus);
    } else if (hasLeftScreen(*bonus.clip)) {
        escape(game, bonus);
    } else if (!bonus.hits && !bonus.ghost && bonus.clip->overlaps(*game.ship->clip)) {
        collect(game, bonus);
    } else {
        return Fate::stays;
    }
    return Fate::leaves;
}

} // namespace

void stepBonuses(Game& game) {
    stepEach(game.bonusArr, [&](const BonusPtr& bonus) {
        const Fate fate = stepBonus(game, *bonus);
        if (fate == Fate::leaves) {
            bonus->clip->remove();
            takeOut(game.bonusHandler, *bonus);
        }
        return fate;
    });
}

void hitCarrier(Game& game, BonusPickup& carrier) {
    // Needs a bonus with a hit count, which makeCarrier sets.
    countDown(*carrier.hits);
    game.audio.play("carrierHit");
    // The tint goes on only when no flash is running, since move takes it off once. Further taps
    // just restart the five frames.
    if (!carrier.Flash) addColor(*carrier.clip, tapFlash);
    carrier.Flash = 5;
}

void tapBonuses(Game& game, Point at) {
    for (const BonusPtr& bonus : game.bonusHandler) {
        Clip& clip = *bonus->clip;
        if (!clip.hitsPoint(at)) continue;
        // The burst must come before the move, as it is placed at the clip's present position.
        createEffect(game, game.shipLayer, clip.position(), 0.4, "explode_04", {0.15, 0.26, 0});
        clip.moveTo(game.ship->clip->position());
        clip.alpha = 0;
        // A ghost is passed over by the ship's overlap test, so without this the bonus would sit
        // on the ship uncollected.
        bonus->ghost = false;
    }
}

} // namespace vw
