/*
 * Creates the dangers that belong to a stage rather than to an enemy: meteors, spirit bolts, stray
 * shots, the vortex and the bomb. Meteors and bolts begin as a warning clip whose handler waits,
 * releases the missile from the clip's place and removes it. The vortex and the bomb are objects
 * shared by their frame handler and a slot in eventArr, and their handlers drive them to their
 * end. The bomb also decides the mission: a burnt fuse wins it, and a touch fails it.
 */
#include "combat/hazards.h"

#include "combat/bonuses/spawn.h"
#include "combat/missiles/hits.h"
#include "combat/missiles/launch.h"
#include "combat/rewards.h"
#include "combat/ship/hud.h"
#include "combat/status.h"
#include "drawing/color.h"
#include "drawing/effects.h"
#include "state/sound.h"

namespace vw {
namespace {

// The handler goes before the clip, so that no frame step runs for a clip that has been removed.
void endHazard(Game& game, Clip& clip) {
    game.display.detachHandler(clip);
    clip.remove();
}

/// Lets a warning act after one to two seconds, paused or not, and then end.
void armWarning(Game& game, const ClipPtr& warning, void (*act)(Game&, const Clip&)) {
    // The handler owns the countdown and a share of the clip. `act` runs before the clip is
    // removed, because it reads its position and scale.
    game.display.attachHandler(*warning,
                               [&game, warning, act, lifeTime = game.random.from(30, 59)]() mutable {
                                   if (!runsOut(lifeTime)) return;
                                   act(game, *warning);
                                   endHazard(game, *warning);
                               });
}

void releaseMeteor(Game& game, const Clip& warning) {
    // The warning's scaleY carries the direction: warnOfMeteor leaves it positive at the bottom
    // edge and negates it at the top. Changing that sign there would send the meteor from the
    // wrong side.
    const bool fromBelow = warning.scaleY > 0;
    const Point at{warning.x, fromBelow ? screenHeight + 30 : -30};
    // One warning in twenty brings ammo instead, drifting in at 2.5 a step from the same edge.
    if (game.random.chance(0.05)) {
        createBonus(game, BonusId::ammo, at, /*touchable=*/false)->move.y = fromBelow ? -2.5 : 2.5;
    } else {
        missileShoot(game, {MissileId::meteor, at, {warning.scaleX, warning.scaleY}})->dmg *=
            hazardDamageFactor(game);
    }
}

void warnOfMeteor(Game& game, bool fromBelow) {
    const ClipPtr warning = addClip(game, game.overlayLayer, "miniWarning", {}, 0.6);
    // Half the height keeps the whole sign on the screen: at a height of 40 it sits 20 from its
    // edge. It is measured before the flip.
    const double inset = warning->height() / 2;
    warning->moveTo({game.random.between(5, screenWidth - 5), fromBelow ? screenHeight - inset : inset});
    if (!fromBelow) warning->scaleY = -warning->scaleY;
    armWarning(game, warning, releaseMeteor);
}

void releaseSpirit(Game& game, const Clip& marker) {
    // The side follows from the half of the screen in which the marker lies, and the bolt starts
    // 15 beyond that edge.
    const Point at{marker.x > screenCentre.x ? screenWidth + 15 : -15, marker.y};
    const MissilePtr bolt =
        missileShoot(game, {.missile = MissileId::spiritBolt, .at = at, .tar = game.ship.get()});
    bolt->dmg *= hazardDamageFactor(game);
    // Set rather than added, or a bolt would be redder each time that it left the pool.
    bolt->clip->tint = {150, 0, 0};
}

BonusPtr dropRelief(Game& game, Point at, bool touchable) {
    return createBonus(game, game.random.chance(0.2) ? BonusId::ammo : BonusId::energyRestore, at, touchable);
}

void throwRock(Game& game, Point from, double moveY) {
    Random& random = game.random;
    const MissilePtr rock = missileShoot(game, {MissileId::vortexRock, from});
    Clip& clip = *rock->clip;
    rock->changeTimes = 60;
    rock->rotateSpeed = random.spread(30);
    clip.scaleX *= random.between(0.5, 1.5);
    clip.scaleY *= random.between(0.5, 1.5);
    // Damage follows the mean of both scales, so a rock of base 20 with scales 1.5 and 1.5 deals
    // 30. At stage 4 the factor 1.2 makes that 36. Rounding comes before the factor, so the result
    // may have a fraction.
    rock->dmg = whole(rock->dmg * (clip.scaleX + clip.scaleY) / 2) * hazardDamageFactor(game);
    rock->move = {random.spread(8), moveY};
    showRandomFrame(game, clip);
}

void vortexHandler(Game& game, VortexHazard& vortex) {
    Clip& clip = *vortex.clip;
    Random& random = game.random;
    clip.rotation += 1;
    // The vortex turns in any case, but the rest of the step runs only while gamePause is true.
    // bombHandler has the same test, so check the flag's sense before using it elsewhere.
    if (!game.gamePause) return;

    // A fading vortex throws nothing more; it shrinks until its scale reaches zero and then ends
    // itself.
    if (vortex.fade) {
        clip.growBy(-0.01);
        if (clip.scaleX <= 0) endHazard(game, clip);
    } else if (runsOut(vortex.shootInterval)) {
        vortex.shootInterval = random.from(5, 10);
        // Rocks leave in pairs, one down and one up, every 5 to 10 steps.
        throwRock(game, clip.position(), random.between(2, 5));
        throwRock(game, clip.position(), -random.between(2, 6));
        if (random.chance(0.02))
            scatterBonus(game, *dropRelief(game, clip.position(), /*touchable=*/false), 2, 4);
    }
}

/// One axis of the bomb's flight: it bounces off both edges and speeds up.
void bounce(double& position, double& speed, double radius, double screenSize, double speedUp) {
    position += 1.5 * speed;
    // Take a radius of 20, a position of 21 and a speed of -2. The step leads to 18, the speed
    // turns to 2, and the position becomes 20, on the edge again. The speed then grows in its new
    // direction.
    if (position < radius || position > screenSize - radius) {
        speed = -speed;
        position += speed;
    }
    speed += speed > 0 ? speedUp : -speedUp;
}

// Ends the bomb for both outcomes. Its position is needed for the explosion, so the clip goes
// after it. The handler and the slot let go of the bomb here, and burnFuse reads nothing of it
// afterwards.
void blowUp(Game& game, FuseBomb& bomb) {
    game.run.eventlineNext = 150;
    missileExplode(game, generateMissileDetails(MissileId::bomb), bomb.clip->position());
    bomb.border->remove();
    endHazard(game, *bomb.clip);
    game.eventArr.bomb.reset();
}

void strike(Game& game, Unit& victim) {
    constexpr ByAct<double> shareOfHitPoints{0.2, 0.25, 0.45, 0.45};
    if (&victim == game.ship.get()) playHitFlash(game, 1.25);
    // A share of the maximum, not of what is left: with 200 hit points the loss is 40, 50, 90 or
    // 90 by act. It can therefore take hp below zero, and updateStatus follows at once.
    victim.hp -= victim.hpMax * shareOfHitPoints[game.run.gameDif];
    updateStatus(game, victim);
}

void burnFuse(Game& game, FuseBomb& bomb) {
    Clip& clip = *bomb.clip;
    Clip& fuse = *clip.child("fuse");
    clip.stop();
    // A fuse of full length 1 burns for about 334 steps.
    fuse.scaleY -= 0.003;
    if (runsOut(bomb.colorInterval)) {
        bomb.colorInterval = 10;
        addColor(clip, {3, 0, 0});
    }

    // Tested before the touch, so a fuse that burns out in the same step as a collision still
    // wins.
    if (fuse.scaleY <= 0) {
        blowUp(game, bomb);
        return winMission(game);
    }
    // Only the bomb's centre counts as touching. Any unit in hitable can set it off, an enemy as
    // well as the ship, and the mission fails either way.
    const auto touched = std::ranges::find_if(
        game.hitable, [&](const UnitPtr& unit) { return unit->clip->hitsPoint(clip.position()); });
    if (touched == game.hitable.end()) return;
    // Copied out of the list because the explosion can change hitable, which would leave the
    // iterator pointing nowhere.
    const UnitPtr victim = *touched;
    blowUp(game, bomb);
    strike(game, *victim);
    failMission(game);
}

void bombHandler(Game& game, FuseBomb& bomb) {
    if (!game.gamePause) return;

    Clip& clip = *bomb.clip;
    // A taller picture turns more slowly: 2 degrees a step at a height of 80.
    clip.rotation += 160 / clip.height();
    const Rect size = clip.bounds();
    bounce(clip.x, bomb.move.x, size.width / 2, screenWidth, 0.01);
    // The vertical speed grows three times as fast as the horizontal one, so the flight gets
    // steeper with time.
    bounce(clip.y, bomb.move.y, size.height / 2, screenHeight, 0.03);
    if (game.random.chance(0.005))
        scatterBonus(game, *dropRelief(game, screenCentre, /*touchable=*/true), 0.4, 0.8);
    // The fuse waits for the clip to play to its "active" label. burnFuse then stops the clip
    // there, so this stays true in later steps.
    if (clip.currentLabel() == "active") burnFuse(game, bomb);
}

} // namespace

double hazardDamageFactor(const Game& game) {
    // Stage 10 gives a factor of 1.5.
    return 1 + game.run.eventCount * 0.05;
}

void createMeteor(Game& game) {
    if (game.run.timeline == Timeline::squadWave) return warnOfMeteor(game, game.random.chance(0.5));
    warnOfMeteor(game, /*fromBelow=*/true);
    warnOfMeteor(game, /*fromBelow=*/false);
}

void createSpirit(Game& game) {
    // The marker is an empty container, so nothing is seen before the bolt; the sound is the only
    // warning.
    const Point at{game.random.chance(0.5) ? screenWidth - 5 : 15, game.random.between(15, 295)};
    armWarning(game, addContainer(game, game.overlayLayer, at), releaseSpirit);
    playOneOf(game, {"gun_electric_", 0, 3}, 0.03, 0.11);
}

void createStrayShot(Game& game) {
    Random& random = game.random;
    // One shot in five drops from above without a target; the others come from the left and are
    // aimed at the ship.
    const bool falls = random.chance(0.2);
    const Point at = falls ? Point{random.between(30, 290), -20} : Point{-10, random.between(15, 195)};
    const MissilePtr shot = missileShoot(
        game, {.missile = MissileId::strayPlasma, .at = at, .tar = falls ? nullptr : game.ship.get()});
    shot->clip->alpha = 0.8;
    shot->clip->scaleX *= random.between(0.5, 0.8);
    shot->clip->scaleY *= random.between(0.5, 0.8);
    shot->dmg *= hazardDamageFactor(game);
    // Turns the vertical speed of the launch round and slows it: -10 becomes 4 to 7.
    if (falls) shot->move = {random.spread(1), -shot->move.y * random.between(0.4, 0.7)};
    shot->rotateSpeed = random.spread(30);
}

void createVortex(Game& game) {
    const auto vortex = std::make_shared<VortexHazard>();
    vortex->clip = addClip(game, game.missileLayer, "event3_vortex", screenCentre);
    game.display.attachHandler(*vortex->clip, [&game, vortex] { vortexHandler(game, *vortex); });
    game.eventArr.vortex = vortex;
    game.eventArr.vortexDepth = addClip(game, game.overlayLayer, "event3_depth", screenCentre);
}

void createBomb(Game& game) {
    const EffectPtr border =
        makeEffect(game, addClip(game, game.missileLayer, "event2_border", screenCentre), {});
    // Starts invisible and fades in. The bomb keeps the border's clip, so that blowUp can remove
    // both together.
    border->clip->alpha = 0;
    border->fadeIn = 0.1;

    const auto bomb = std::make_shared<FuseBomb>();
    bomb->border = border->clip;
    bomb->clip = addClip(game, game.shipLayer, "event2_bomb", screenCentre);
    bomb->move = game.random.chance(0.5) ? Point{-1, 2} : Point{1, -2};
    game.display.attachHandler(*bomb->clip, [&game, bomb] { bombHandler(game, *bomb); });
    game.eventArr.bomb = bomb;
}

} // namespace vw
