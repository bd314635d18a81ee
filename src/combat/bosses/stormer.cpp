// The Stormer hides behind a mirror and its raiders while it charges an orb. The orb's burst clears the field
// and leaves it open to attack for a while.

#include "combat/abilities.h"
#include "combat/bosses/boss.h"
#include "combat/bosses/fight.h"
#include "combat/enemies/kills.h"
#include "combat/enemies/spawn.h"
#include "combat/missiles/launch.h"
#include "drawing/color.h"
#include "drawing/effects.h"

namespace vw {
namespace {

// Shared by the whole mirror and the broken one, so that one appears in the other's place.
constexpr Point mirrorAt{160, 190};
constexpr int openFrames = 420;
// At 0.0035 a frame from 0, the orb takes about 858 frames to fill.
constexpr double fullOrbScale = 3;

struct Raider {
    double chance = 1; ///< Rolled only if those before it failed.
    Summons summons;
};

// Rolled in order, so the real shares are 30% elite, about 3.5% decimator, 3.3% alphaShip, 3.2%
// penetrator and 60% unstable. The last entry must keep a chance of 1, because the search result
// is dereferenced without a check for the end.
constexpr std::array<Raider, 5> raiders{{
    {0.3, {.id = EnemyId::elite, .reloaded = 60, .framesAcross = 100, .framesUp = 200}},
    {0.05, {.id = EnemyId::decimator, .reloaded = 5, .framesAcross = 200, .framesUp = 400}},
    {0.05, {.id = EnemyId::alphaShip, .reloaded = 90, .framesAcross = 200, .framesUp = 400}},
    {0.05, {.id = EnemyId::penetrator, .reloaded = 90, .framesAcross = 100}},
    {1, {.id = EnemyId::unstable, .reloaded = 120, .framesAcross = 100, .framesUp = 200}},
}};

void summonInTime(Game& game, Stormer& stormer) {
    if (--stormer.count > 0) return;
    openFight(game, stormer, 0.3);

    Random& random = game.random;
    const auto chosen =
        std::ranges::find_if(raiders, [&](const Raider& raider) { return random.chance(raider.chance); });
    const EnemyPtr raider = summon(game, chosen->summons);
    createPortal(game, *raider, 1.2 * raider->clip->scaleX, summonsPortal);

    // Now and then the count falls far below 0, and a raider comes in every frame until it has caught up.
    stormer.count += random.from(30, 59);
    // From 40 the count falls to -95. With 45 added each time, the next three frames leave it at
    // -51, -7 and 37, and each brings a raider. The test for a positive count stops a second fall
    // before the first is made up.
    if (stormer.count > 0 && random.chance(0.12)) stormer.count -= 135;
}

void chargeOrb(Game& game, Clip& orb) {
    orb.growBy(0.0035);
    if (!game.random.chance(0.05)) return;
    Clip& spark = *createEffect(game, game.missileLayer, orb.position(), 0.1 * orb.scaleX, "base_missile_18",
                                {0, 0.25, 0})
                       ->clip;
    showRandomFrame(game, spark);
    turnAtRandom(game, spark);
}

void showBurst(Game& game, Point at) {
    createEffect(game, game.missileLayer, at, 1, "explode_02", {0.2, 0.25, 0});
    createEffect(game, game.missileLayer, at, 1.5, "wave_10", {0.2, 0.2, 0});
    const auto sendArc = [&](int frame, double fade, double speed) {
        const EffectPtr arc =
            createEffect(game, game.missileLayer, at, 0.8, "base_missile_25_effect", {0.02, fade, 0});
        arc->clip->gotoAndStop(frame);
        arc->move.y = speed;
    };
    sendArc(1, 0.02, 1.5);
    sendArc(2, 0.04, 2.2);
}

void burstOrb(Game& game, EnemyUnit& unit, Stormer& stormer, Clip& orb) {
    // Shrunk rather than discarded, so the same orb can charge again.
    orb.setScale(0);
    showBurst(game, orb.position());
    missileShoot(game, {MissileId::stormerOrb, unit.clip->position() + Point{0, 40}})->move.y *= -1;
    killAllBut(game, unit);

    unit.immune = false;
    // One value opens the boss and holds back the raiders for the same time, wiping out any count
    // still below 0.
    stormer.count2 = stormer.count = openFrames;
    const EnemyPtr brokenMirror = createEnemy(game, EnemyId::mirrorWeak, mirrorAt);
    // Ends shortly before count2 runs out and the whole mirror returns.
    brokenMirror->lifeTime = openFrames - 5;
    brokenMirror->clip->scaleX = 1.6;
    setColor(*brokenMirror->clip, {200, 0, -200}, 0.3);
}

} // namespace

void stepBoss(Game& game, EnemyUnit& unit, Stormer& stormer) {
    descend(unit, 0.977);
    roar(game, unit, stormer, 210, 509);
    summonInTime(game, stormer);

    // A count2 of 0 means that the orb is charging. The frame in which it runs out only restores
    // the mirror and the immunity; growth starts in the next one. Without an orb there is no
    // charge and no burst.
    if (runsOut(stormer.count2)) {
        unit.immune = true;
        raiseStormerMirror(game);
    } else if (const ClipPtr orb = game.eventArr.stormerOrb; orb && !stormer.count2) {
        chargeOrb(game, *orb);
        if (orb->scaleX >= fullOrbScale) burstOrb(game, unit, stormer, *orb);
    }
}

void raiseStormerMirror(Game& game) {
    // Outlasts the orb's charge of about 858 frames.
    raiseMirror(game, mirrorAt, 1.7)->lifeTime = 1337;
}

void createStormerOrb(Game& game, const EnemyUnit& stormer) {
    game.eventArr.stormerOrb =
        addClip(game, game.missileLayer, "base_missile_25", stormer.clip->position() + Point{7, 43}, 0);
}

} // namespace vw
