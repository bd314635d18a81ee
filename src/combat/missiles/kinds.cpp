/*
 * Gives each kind of missile its own look and motion, one frame at a time. A switch on the
 * missile's ID picks the step, and kinds that it doesn't list simply fly on. The steps leave
 * trails and change the missile's speed, clip or damage, mostly by random rolls made anew each
 * frame. The flight pass calls this before it moves the missile, so a changed speed counts in the
 * same frame. Only the kinds that shrink can ask to leave.
 */
#include "combat/missiles/kinds.h"

#include "combat/enemies/looks.h"
#include "drawing/color.h"
#include "drawing/effects.h"
#include "state/sound.h"

namespace vw {
namespace {

/// An effect under the shots, at the missile.
EffectPtr trail(Game& game, const Missile& missile, ClipName type, double scale, EffectCurve curve,
                Point offset = {}) {
    return createEffect(game, game.missileLayer, missile.clip->position() + offset, scale, type, curve);
}

/// An effect among the ships, at the missile.
EffectPtr plume(Game& game, const Missile& missile, ClipName type, double scale, EffectCurve curve,
                Point offset = {}) {
    return createEffect(game, game.shipLayer, missile.clip->position() + offset, scale, type, curve);
}

/// A trail that is `scale` times the missile's own scale on each axis.
EffectPtr scaledTrail(Game& game, const Missile& missile, ClipName type, double scale, EffectCurve curve) {
    EffectPtr effect = trail(game, missile, type, scale, curve);
    // Multiplying keeps the signs, so a flipped missile leaves a flipped trail.
    effect->clip->scaleX *= missile.clip->scaleX;
    effect->clip->scaleY *= missile.clip->scaleY;
    return effect;
}

void showAnyhow(Game& game, const EffectPtr& effect) {
    showRandomFrame(game, *effect->clip);
    turnAtRandom(game, *effect->clip);
}

void tumble(VisualEffect& effect, double spin, double kick) {
    effect.rotating = spin;
    effect.movingSpeed = kick;
}

/// A point in the missile's tail, at most `spread` of its width to either side.
Point inTail(Game& game, const Clip& clip, double spread) {
    const Rect size = clip.bounds();
    return {game.random.spread(size.width * spread), game.random.upTo(size.height / 2) * clip.scaleX};
}

void shedFilament(Game& game, const Missile& missile, double chance) {
    if (!game.random.chance(chance)) return;
    // The pointer that trail returns is gone after this line, so the reference relies on the game
    // keeping the effect alive.
    Clip& filament = *trail(game, missile, "spark_11", 0.3, {0, 0.2, 0})->clip;
    turnAtRandom(game, filament);
    filament.alpha = 0.7;
}

void shedGlow(Game& game, const Missile& missile) {
    if (game.random.chance(0.5)) trail(game, missile, "effect_07", 0.15, {0.03, 0.2, 0});
    if (game.random.chance(0.03)) trail(game, missile, "effect_07", 0.5, {0.05, 0.1, 0});
}

// Sideways drift fades by 5% a frame while the climb or fall grows by 3%, which doubles it in
// about 24 frames. The rocket thus fans out at first and then straightens.
void flyRocket(Game& game, Missile& missile) {
    Random& random = game.random;
    missile.move = {missile.move.x * 0.95, missile.move.y * 1.03};
    // The fuller the sky, the less smoke each rocket leaves.
    if (!random.chance(0.8 / static_cast<double>(game.missileArr.size()))) return;
    // The sign of `scaleY` puts the tail below a shot that flies up and above one that is flipped
    // to fly down.
    const Point tail{0, missile.clip->height() * missile.clip->scaleY / 2};
    const EffectPtr smoke = trail(game, missile, "spark_00", 0.5, {0, random.between(0.05, 0.35), 0}, tail);
    showRandomFrame(game, *smoke->clip);
    tumble(*smoke, random.upTo(30), 8);
}

void flyPlasma(Game& game, const Missile& missile) {
    if (!game.random.chance(0.3)) return;
    scaledTrail(game, missile, "base_missile_02", 1, {-0.07, 0.25, 2})->rotating = game.random.upTo(120);
}

void flyMote(Game& game, Missile& missile) {
    // `matched` makes this happen on the first step only; repeated each frame, the factors would
    // pile up. The sideways factor lies between -2.5 and 4.5, so it may reverse the drift, but a
    // mote with no drift gets none.
    if (!std::exchange(missile.matched, true)) {
        missile.move.x *= 1 + game.random.spread(3.5);
        missile.move.y *= 1 + game.random.spread(0.3);
    }
    shedFilament(game, missile, 0.2);
}

void flyOrb(Game& game, const Missile& missile) {
    missile.clip->rotation += 5;
    if (game.random.chance(0.2))
        showAnyhow(game, scaledTrail(game, missile, "base_missile_18", 0.1, {0, 0.25, 0}));
    if (game.random.chance(0.03)) trail(game, missile, "effect_07", 1.3, {0.05, 0.2, 0});
}

void flyDarkMeteor(Game& game, const Missile& missile) {
    if (game.random.chance(0.1))
        showRandomFrame(game, *scaledTrail(game, missile, "base_missile_32", 1, {-0.02, 0.05, 0})->clip);
    if (game.random.chance(0.05)) trail(game, missile, "effect_07", 0.3, {0.05, 0.15, 0});
}

// The new picture goes into the same clip, so the bird keeps its place and size. It then shoots
// upward at 5 to 10 pixels a frame.
void igniteBird(Game& game, Missile& bird) {
    bird.clip->removeChildren();
    addClip(game, *bird.clip, "event5_firebird");
    plume(game, bird, "explode_00", 2, {0.1, 0.1, 0});
    plume(game, bird, "wave_00", 4, {3, 0.2, 0});
    bird.player = true;
    bird.move.y = -game.random.between(5, 10);
    playBirdCry(game, /*burning=*/true);
}

void flyBird(Game& game, Missile& bird) {
    if (runsOut(bird.enrage)) igniteBird(game, bird);
    // Read after the countdown, so a bird that ignites in this frame already counts as burning.
    const bool burning = bird.enrage <= 0;
    const Clip& clip = *bird.clip;

    if (game.random.chance(0.02)) {
        const ClipName type = burning ? ClipName{"event5_firebird"} : ClipName{"event5_bird"};
        // The afterimage copies the bird's current frame and angle, and is a tenth wider so that
        // it shows around the edges.
        Clip& image = *plume(game, bird, type, clip.scaleX, {0, 0.1, 0})->clip;
        image.gotoAndStop(clip.currentFrame());
        image.alpha = 0.5;
        image.rotation = clip.rotation;
        image.scaleX *= 1.1;
        playBirdCry(game, burning);
    }
    if (burning && game.random.chance(0.15)) shedEmber(game, clip);
}

// `dir` is a sideways push that builds up in `dirSpeed`, and the push reverses each time `dirTime`
// ends. At 0.2, fifty frames change the side speed by 10 pixels a frame, which gives a smooth
// swing.
void weave(Missile& missile) {
    Weave& swing = missile.weave;
    missile.clip->rotation -= 25;
    missile.move.y *= 1.015;
    if (runsOut(swing.dirTime)) {
        swing.dir = -swing.dir;
        swing.dirTime = 50;
    }
    swing.dirSpeed -= swing.dir;
    // The swing moves the clip directly and leaves `move.x` alone, so any drift set at launch is
    // added on top.
    missile.clip->x += swing.dirSpeed;
}

// The launcher must have set `fire`, which is used here unchecked. The fall gains 0.2 a frame, and
// the flame stretches with it: half length at 7, full at 14. While the alien rises, the flame
// keeps its last length.
void flyHurledAlien(Game& game, Missile& missile) {
    missile.move.y += 0.2;
    if (missile.move.y > 0) missile.fire->scaleY = missile.move.y / 14;
    missile.fire->scaleX = game.random.between(0.8, 1.2);
    if (game.random.chance(0.05)) plume(game, missile, "explode_27", 0.4, {0.05, 0.1, 10});
    if (game.random.chance(0.05))
        plume(game, missile, "explode_04", 0.2, {0.025, 0.2, 10})->clip->alpha = 0.6;
}

void flyPellet(Game& game, const Missile& missile) {
    if (game.random.chance(0.2))
        tumble(*trail(game, missile, "base_missile_15", 1, {-0.1, 0.3, 6}), game.random.upTo(250), 2);
}

void flyFireball(Game& game, Missile& missile) {
    missile.move.x += game.random.spread(0.05);
    if (!game.random.chance(0.5)) return;

    const EffectPtr smoke =
        plume(game, missile, "spark_00", 2, {0, 0.05, 10}, inTail(game, *missile.clip, 1.0 / 3));
    // The smoke follows at 0.3 of the fireball's speed, so it falls behind without standing still.
    smoke->move.y = 0.3 * missile.move.y;
    const EffectPtr flame = plume(game, missile, "spark_17", 1.3, {0, 0.2, 5},
                                  {game.random.spread(missile.clip->width() / 3), 0});
    for (const EffectPtr& effect : {smoke, flame}) {
        showRandomFrame(game, *effect->clip);
        effect->clip->alpha = 0.4;
    }
}

void flyRock(Game& game, Missile& rock) {
    // A count of 10 gives nine random nudges, after which the rock holds its course.
    if (--rock.changeTimes > 0) rock.move += randomOffset(game, 0.5);
    rock.clip->rotation += rock.rotateSpeed;
}

void flyBomb(Game& game, const Missile& missile) {
    if (game.random.chance(0.1)) trail(game, missile, "base_missile_05", missile.clip->scaleX, {0, 0.1, 0});
    if (game.random.chance(0.3)) scaledTrail(game, missile, "shoot_05", 0.5, {0, 0.2, 0});
    if (game.random.chance(0.1)) showAnyhow(game, scaledTrail(game, missile, "spark_05", 0.75, {0, 0.2, 5}));
}

// The ember loses 0.025 of its scale each frame, so one that starts at 1 lasts about 40 frames.
Fate flyEmber(Game& game, const Missile& missile) {
    missile.clip->growBy(-0.025);
    scaledTrail(game, missile, "base_missile_11_mini", 1.2, {0, 0.2, 0});
    return missile.clip->scaleX <= 0 ? Fate::leaves : Fate::stays;
}

Fate flyHail(Game& game, Missile& missile) {
    // Half of the shots are chosen to shrink, once, on their first step. The others keep their
    // size and damage.
    if (!std::exchange(missile.matched, true)) missile.shrinks = game.random.chance(0.5);
    if (!missile.shrinks) return Fate::stays;

    Clip& clip = *missile.clip;
    clip.scaleX -= 0.015;
    clip.scaleY -= 0.03;
    // Damage follows the mean of the two scales. From 1 and 1, ten frames leave 0.85 and 0.7, so a
    // `dmgMax` of 40 gives about 31. It is worked out from `dmgMax` each time, so rounding errors
    // don't add up.
    missile.dmg = whole(missile.dmgMax * (clip.scaleX + clip.scaleY) / 2);
    // Height shrinks twice as fast as width, so from equal scales it runs out first, after about
    // 34 frames. A negative scale also counts as gone.
    return clip.scaleX <= 0 || clip.scaleY <= 0 ? Fate::leaves : Fate::stays;
}

// Speed grows by 2% and length by 3% a frame, so the bird stretches as it dives. Speed doubles in
// about 35 frames.
void flyDivingFirebird(Game& game, Missile& missile) {
    missile.move.y *= 1.02;
    missile.clip->scaleY *= 1.03;
    if (game.random.chance(0.1)) {
        const EffectPtr ring =
            plume(game, missile, "wave_00", 3, {0.1, 0.2, 6}, inTail(game, *missile.clip, 0.25));
        ring->clip->alpha = 0.4;
        ring->move.y = 0.4 * missile.move.y;
    }
    if (game.random.chance(0.25)) {
        createEffect(game, game.shipLayer, pointOnWings(game, *missile.clip), 0.3, "explode_04",
                     {0.05, 0.1, 0});
    }
}

void flyEnergyBall(Game& game, const Missile& missile) {
    const EffectCurve curve{0.15 * game.random.between(0.5, 1.5), 0.3, 0};
    // The missile has yet to move in this frame, so the offset of `move.y` puts the effect at the
    // height it is about to reach.
    trail(game, missile, "explode_02", missile.clip->scaleX, curve, {0, missile.move.y})->rotating = 60;
}

void flyFlame(Game& game, Missile& missile) {
    Random& random = game.random;
    // The nudges add up from frame to frame, so the flame wanders instead of shaking about one
    // line.
    missile.move.x += random.spread(0.4);
    const Rect size = missile.clip->bounds();
    const Point offset{random.spread(size.width / 2), random.spread(size.height / 2)};
    const EffectPtr lick =
        trail(game, missile, "spark_17", 0.6, {0.03, random.between(0.15, 0.45), 5}, offset);
    showAnyhow(game, lick);
    tumble(*lick, random.upTo(90), 1.2);
}

void flyBead(Game& game, const Missile& missile) {
    trail(game, missile, "base_missile_14_mini", 0.5, {0, 0.1, 0},
          {game.random.between(-5, 5), game.random.between(-5, 5)});
}

void throb(Clip& clip) {
    // Only the part from the "reset" label on repeats; the frames before it play once.
    if (clip.currentFrame() == clip.totalFrames()) clip.gotoAndPlay("reset");
}

/// A fiftieth of the way, but at least 3 pixels.
double homingStep(double gap) {
    // A gap of 500 gives 10, and a gap of -40 gives -3. Zero needs its own case, as the minimum
    // would otherwise push the spark off its mark. A gap under 3 is overshot.
    return gap == 0 ? 0 : std::copysign(std::max(std::abs(gap) / 50, 3.0), gap);
}

void flySalvage(Game& game, Missile& spark) {
    Random& random = game.random;
    if (random.chance(0.3)) {
        const EffectPtr twinkle =
            trail(game, spark, "spark_03", 0.45 * 1.5, {0.03, random.between(0.1, 0.3), 6});
        showAnyhow(game, twinkle);
        tumble(*twinkle, random.upTo(90), 1.3);
        setColor(*twinkle->clip, {150, 150, 0});
    }
    const Point gap = game.ship->clip->position() - spark.clip->position();
    spark.clip->moveBy({homingStep(gap.x), homingStep(gap.y)});
    // The launch speed fades by 3% a frame, about half of it in 23 frames, so the pull toward the
    // ship takes over.
    spark.move = spark.move * 0.97;
}

} // namespace

Fate stepMissileKind(Game& game, Missile& missile) {
    using enum MissileId;
    switch (missile.ID()) {
    case warlordFragment: return flyEmber(game, missile);
    case hailTracer: return flyHail(game, missile);
    case hellRocket: flyRocket(game, missile); break;
    case trooperPlasma:
    case elitePlasma:
    case strayPlasma: flyPlasma(game, missile); break;
    case unstableMote: flyMote(game, missile); break;
    case stormerOrb: flyOrb(game, missile); break;
    case ancientMeteor: flyDarkMeteor(game, missile); break;
    case swarmBird: flyBird(game, missile); break;
    case titanStar: weave(missile); break;
    // The blade both swings and glows, so it goes on into the next case.
    case energyBlade: weave(missile); [[fallthrough]];
    case ghostWisp:
    case spiritBolt: shedGlow(game, missile); break;
    case hurledAlien: flyHurledAlien(game, missile); break;
    case warriorPellet: flyPellet(game, missile); break;
    case meteor:
    case fireball: flyFireball(game, missile); break;
    case vortexRock: flyRock(game, missile); break;
    case nuke:
    case alphaBomb: flyBomb(game, missile); break;
    case firebirdDive: flyDivingFirebird(game, missile); break;
    case lightning: shedFilament(game, missile, 0.25); break;
    case chargerBall:
    case commandBall: flyEnergyBall(game, missile); break;
    case decimatorFlame: flyFlame(game, missile); break;
    case fighterBead: flyBead(game, missile); break;
    case titanTorpedo:
    case titanGlobe: throb(*missile.clip); break;
    case salvX: flySalvage(game, missile); break;
    default: break;
    }
    return Fate::stays;
}

} // namespace vw
