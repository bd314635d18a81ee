/*
 * Fires beams, which hit at once instead of flying. fireBeam looks for a target, draws the beam as
 * an effect, and turns the missile it was given into a hidden marker at the place of the hit.
 * Drawing goes in a fixed order: createBeam copies the marker's place and scale, reachFor sets
 * direction and length, and a dress function adds the glow. Moving the marker earlier would shift
 * the beam's start. An enemy's burst changes the aim, the direction and how long the effects stay.
 */
#include "combat/missiles/beams.h"

#include "combat/missiles/hits.h"
#include "drawing/color.h"
#include "drawing/effects.h"

namespace vw {
namespace {

/// Half the length of a beam's picture.
constexpr double beamUnit = 175;

/// An enemy's burst is aimed at the ship, and hits nothing else.
const Burst* burstOf(const Shooter& shooter) {
    return shooter.unit && shooter.unit->burst ? &*shooter.unit->burst : nullptr;
}

/// Whether the unit's box reaches into the column of the beam.
bool inColumn(const Game& game, const Shooter& shooter, const Missile& marker, const Unit& unit) {
    const double side = *marker.entry.instantHit;
    // The square is centred on the unit's own height, so it always meets the unit vertically and
    // only x decides. With a side of 20 at x 100 it covers 90 to 110. A cannon's column follows
    // the ship rather than the point of the shot.
    const Point centre{shooter.cannon ? game.ship->clip->x : shooter.at.x, unit.clip->y};
    return Rect{centre.x - side / 2, centre.y - side / 2, side, side}.overlaps(unit.clip->bounds());
}

const Unit* nearestInColumn(const Game& game, const Shooter& shooter, const Missile& marker) {
    // Distance counts upwards and downwards alike, from where the marker starts.
    const auto gap = [&](const Unit& unit) { return std::abs(unit.clip->y - marker.clip->y); };
    const Unit* nearest = nullptr;
    for (const UnitPtr& unit : game.hitable) {
        // Units on the shooter's own side and units still arriving let the beam through.
        if (unit->player == shooter.player || isArriving(*unit)) continue;
        if (inColumn(game, shooter, marker, *unit) && (!nearest || gap(*unit) < gap(*nearest)))
            nearest = unit.get();
    }
    return nearest;
}

const Unit* findTarget(const Game& game, const Shooter& shooter, const Missile& marker) {
    // For a burst, a ship outside the column means no target at all, even if the shooter names
    // one. Without a burst a named target is taken with no column test, and null means that the
    // beam hits nothing.
    if (burstOf(shooter)) return inColumn(game, shooter, marker, *game.ship) ? game.ship.get() : nullptr;
    return shooter.tar ? shooter.tar : nearestInColumn(game, shooter, marker);
}

EffectPtr createBeam(Game& game, const Missile& marker) {
    Clip& layer = marker.entry.streight ? game.farLayer : game.shipLayer;
    EffectPtr beam = createEffect(game, layer, marker.clip->position(), 1, *marker.entry.model, {0, 0.25, 0});
    Clip& clip = *beam->clip;
    // Mirrored at random for variety. The marker's own signs are dropped, as direction comes from
    // rotation.
    clip.scaleX = std::abs(marker.clip->scaleX) * (game.random.chance(0.5) ? -1 : 1);
    clip.scaleY = std::abs(marker.clip->scaleY);
    showRandomFrame(game, clip);
    return beam;
}

void reachFor(Clip& beam, Point target, bool streight) {
    const Point way = target - beam.position();
    // The added 90 fits a picture that stands upright: a target straight above has an angle of -90
    // and gives a rotation of 0. Straight beams are left unturned here, and fireBeam flips them if
    // needed.
    if (!streight) beam.rotation = toDegrees(std::atan2(way.y, way.x)) + 90;
    // At scale 1 the picture is 350 long, so a target 700 straight above gives a scale of 2. Short
    // beams are kept at 0.3 or more, but a way of zero gives no beam.
    const double scale = std::abs(way.x + way.y) / 2 / beamUnit;
    beam.setScale(scale > 0 ? std::max(scale, 0.3) : 0);
}

EffectPtr createGlow(Game& game, const Clip& beam, ClipName type, EffectCurve curve, double alpha) {
    EffectPtr glow = createEffect(game, game.farLayer, beam.position(), 1, type, curve);
    glow->clip->alpha = alpha;
    glow->clip->rotation = beam.rotation;
    return glow;
}

/// These two finish the beam's look, and give the last effect that they made for it.
EffectPtr dressForkedBolt(Game& game, Clip& beam, const MissileEntry& entry) {
    // The glow copies the beam's frame, turn and 110% of its scale, so it outlines the same fork.
    // The cap must come first, or the glow would be made for the longer beam.
    beam.scaleY = std::min(beam.scaleY, 0.9);
    EffectPtr glow = createGlow(game, beam, *entry.model, {0.001, 0.05, 0}, 0.5);
    glow->clip->scaleX = beam.scaleX * 1.1;
    glow->clip->scaleY = beam.scaleY * 1.1;
    glow->clip->gotoAndStop(beam.currentFrame());
    return glow;
}

EffectPtr dressStraightBeam(Game& game, VisualEffect& effect, const MissileEntry& entry, const Unit* target,
                            const Burst* burst) {
    Random& random = game.random;
    Clip& beam = *effect.clip;
    effect.arr = {0, 0.1, 0};
    beam.scaleX = 0.2;
    if (target) {
        // Replaces the length from reachFor with the plain vertical distance, without its lower
        // limit: 350 away is a scale of 1.
        beam.scaleY = std::abs(target->clip->y - beam.y) / (2 * beamUnit);
    } else if (entry.id != MissileId::smiteRay) {
        beam.scaleY *= 1.5;
    }
    // Catches a beam still at its entry's plain size, as a smiteRay without a target can be, since
    // nothing above has changed its length.
    if (beam.scaleY == entry.size) beam.scaleY = 1.2;

    EffectPtr glow = createGlow(game, beam, *entry.model, {0.05, 0.05, 0}, 0.3);
    glow->clip->scaleX = beam.scaleX * 2 * random.between(1, 1.6);
    glow->clip->scaleY = beam.scaleY;
    // During a burst a muzzle flash is added when the countdown is a multiple of three, so shots
    // in consecutive frames do not all flash.
    if (!burst || burst->repeate % 3 != 0) return glow;

    EffectPtr flash = createGlow(game, beam, "shoot_06", {0, 0.3, 0}, random.between(0.3, 0.8));
    flash->clip->scaleX = 0.5 * random.between(0.75, 1.25);
    flash->clip->scaleY = 0.5 * random.between(0.75, 1.25);
    return flash;
}

void makeMarker(Missile& marker, Point at) {
    marker.lifetime = 10;
    marker.clip->stop();
    marker.clip->moveTo(at);
    marker.clip->visible = false;
}

} // namespace

void fireBeam(Game& game, const Shooter& shooter, Missile& marker) {
    const MissileEntry& entry = marker.entry;
    const Burst* burst = burstOf(shooter);
    const Unit* target = findTarget(game, shooter, marker);
    const EffectPtr effect = createBeam(game, marker);
    Clip& beam = *effect->clip;

    if (target) {
        reachFor(beam, target->clip->position(), entry.streight);
        // The explosion sits in the shooter's column at the target's height, so it meets the beam
        // even if the target's centre is off to one side.
        missileExplode(game, entry, {shooter.at.x, target->clip->y});
    }
    // Turns the beam downwards: for a missile that flies down and found nothing, or for a burst
    // with the ship below. It has to happen before dressing, since the glow copies the rotation.
    if ((!target && marker.move.y > 0) || (burst && game.ship->clip->y > shooter.at.y)) beam.rotation += 180;
    // Without a target, a burst's marker goes to the bottom edge of the screen and another one
    // stays at the beam's start.
    makeMarker(marker, target ? target->clip->position() : Point{beam.x, burst ? screenHeight : beam.y});

    const EffectPtr last = entry.streight ? dressStraightBeam(game, *effect, entry, target, burst)
                                          : dressForkedBolt(game, beam, entry);
    // Comes after dressing, so the glow keeps the beam's former length and is not reddened.
    if (shooter.unit && shooter.unit->ID() == EnemyId::ancientLaser) {
        marker.dmg *= 2;
        addColor(beam, {500, 0, 0}, 2);
        beam.scaleY *= 1.3;
    }
    // The burst's last frame is left out: no beam follows it, so it fades along its normal curve.
    if (burst && burst->repeate > 1) {
        // The next frame's beam takes its place.
        for (const EffectPtr& brief : {effect, last}) brief->arr = {brief->arr->grow, 1, 1};
    }
}

} // namespace vw
