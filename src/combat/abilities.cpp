/*
 * Carries out the special abilities of the player and of enemies. The two castAbility overloads
 * choose by switch; an ability then spawns units or missiles at once, or leaves a timed record on
 * the ship or on enemies. Ghosting is split in two: applyGhost tints the unit and sets ghostDur in
 * frames, and stepGhost counts that down and takes the tint off again. A ghosted unit therefore
 * needs stepGhost once per frame, or it keeps its tint.
 */
#include "combat/abilities.h"

#include "combat/enemies/spawn.h"
#include "combat/missiles/launch.h"
#include "combat/ship/perks.h"
#include "drawing/color.h"
#include "drawing/effects.h"

namespace vw {
namespace {

// stepGhost adds the exact negative of this tint and of ghostAlpha, so a unit gets its former
// colours back without their being stored.
constexpr Tint ghostTint{-100, -100, 100};
constexpr double ghostAlpha = -0.5;
constexpr EffectCurve mirrorFlash{0.05, 0.1, 0};

/// A fading copy of a mirror or a shield that has just appeared, at its catalogue size.
Clip& flashOf(Game& game, Clip& layer, const EnemyUnit& unit, EffectCurve curve) {
    // The model is dereferenced, so the unit's entry must have one.
    return *createEffect(game, layer, unit.clip->position(), unit.entry.size, *unit.entry.model, curve)->clip;
}

void createGhostBurst(Game& game, const Unit& unit) {
    createEffect(game, game.shipLayer, unit.clip->position(), 1, "explode_21", {0.2, 0.2, 0});
}

// The player's mirror is an ordinary enemy mirror with its player flag set and a lifetime of 180.
// The negative scaleY turns it upside down as well as stretching it by 1.3.
void castMirrorShield(Game& game) {
    const EnemyPtr mirror = createEnemy(game, EnemyId::mirror, Point{screenCentre.x, 380});
    mirror->player = true;
    mirror->lifeTime = 180;
    mirror->clip->scaleX *= 2;
    mirror->clip->scaleY *= -1.3;

    // flashOf works from the catalogue size and knows nothing of the stretch above, so both scales
    // are copied over, the flipped sign included.
    Clip& flash = flashOf(game, game.shipLayer, *mirror, mirrorFlash);
    flash.scaleX = mirror->clip->scaleX;
    flash.scaleY = mirror->clip->scaleY;
}

void castGalaSwarm(Game& game) {
    game.ship->galaSwarm = Barrage{.time = game.random.from(70, 114), .interval = 20};
    createEffect(game, game.overlayLayer, {screenCentre.x, screenHeight}, 0.1, "stage_gameoverNova",
                 {0.1, 0.05, 0});
}

void castThunderChain(Game& game) {
    createCover(game, game.hudLayer, 0.3, 0.05);
    createEffect(game, game.shipLayer, game.ship->nose(), 0.5, "wave_10", {0.4, 0.15, 0});
    game.audio.play("gun_shock1", 0.12);
    // Enemies are drawn one by one, so of 20 about 7 are hit on average, but it may be none. The
    // random countdown keeps the charges from all falling due together, and a new charge replaces
    // one the enemy already carries.
    for (const EnemyPtr& enemy : game.enemyArr) {
        if (!game.random.chance(0.35)) continue;
        enemy->chain = ChainCharge{.countdown = game.random.from(1, 60), .stacks = game.random.from(1, 6)};
    }
}

/// Turns a unit into a burning missile that leaps up and falls.
void hurl(Game& game, EnemyUnit& unit) {
    // The missile takes its place and scale from this clip, so the unit is cleared last, once
    // everything has been read from it.
    const Clip& body = *unit.clip;
    const MissilePtr shot = missileShoot(game, {MissileId::hurledAlien, body.position()});
    if (unit.entry.model) addColor(*addClip(game, *shot->clip, *unit.entry.model), {50, 0, 0});
    shot->fire = addClip(game, *shot->clip, "base_missile_28", {0, body.height() / 2});
    shot->fire->alpha = 0.75;
    shot->fire->scaleX = 0.7;
    shot->fire->scaleY = 0;
    shot->move.y = -4;
    shot->clip->scaleX = body.scaleX * 1.05;
    shot->clip->scaleY *= body.scaleY * 1.2;

    createGhostBurst(game, unit);
    clearTarget(game, unit);
}

void castRage(Game& game, const EnemyUnit& caster) {
    createEffect(game, game.shipLayer, caster.clip->position(), 2, "enemy_17", {0.3, 0.2, 0});
    // The unit that moves up into a hurled one's place is passed over, so that neighbours are not both taken.
    int hurled = 0;
    for (std::size_t index = 0; index < game.enemyArr.size() && hurled < 3; ++index) {
        // A copy of the pointer, not a reference into the list, because hurl takes the unit out of
        // enemyArr while it is still in use.
        const EnemyPtr unit = game.enemyArr[index];
        // Units still arriving, those of level 0 and large ones cannot be hurled. They do not
        // count towards the three, so the search goes on past them.
        if (unit->arrival || !unit->entry.level || unit->isLarge()) continue;
        hurl(game, *unit);
        ++hurled;
    }
}

// Ward and shield point at each other, so either can be found from the other. The shield copies
// the ward's movement to keep pace with it, and is sized a tenth larger than the ward's bounds: a
// ward 100 wide gets a shield of 110.
void giveShield(Game& game, const EnemyPtr& ward) {
    const Rect size = ward->clip->bounds();
    const EnemyPtr shield = createEnemy(game, EnemyId::shields, ward->clip->position());
    ward->absorbLink = shield;
    shield->absorbLinkTar = ward;
    shield->move = ward->move;
    shield->changeMove = ward->changeMove;
    shield->clip->setSize(size.width * 1.1, size.height * 1.1);
    flashOf(game, game.overlayLayer, *shield, {0, 0.1, 0}).setSize(size.width * 1.2, size.height);
}

void castShields(Game& game, const EnemyUnit& caster) {
    int given = 0;
    for (const EnemyPtr& unit : hitableEnemies(game)) {
        // The caster shields other aliens but not itself, and skipped units do not use up one of
        // the five shields.
        if (!unit->entry.alien || unit.get() == &caster) continue;
        giveShield(game, unit);
        if (++given == 5) return;
    }
}

void castNuke(Game& game, const EnemyUnit& caster) {
    const MissilePtr bomb = missileShoot(game, {MissileId::nuke, caster.clip->position()});
    turnDown(*bomb);
    bomb->move.x = game.random.spread(2);
}

} // namespace

void castAbility(Game& game, PlayerAbility ability) {
    switch (ability) {
    case PlayerAbility::mirrorShield: return castMirrorShield(game);
    case PlayerAbility::cannonBoost: return addBoost(*game.ship, 240);
    case PlayerAbility::galaSwarm: return castGalaSwarm(game);
    case PlayerAbility::thunderChain: return castThunderChain(game);
    case PlayerAbility::fireSpray:
        // Starting a barrage overwrites the record of one still running, so the times do not add
        // up. The same holds for galaSwarm.
        game.ship->fireSpray = Barrage{.time = game.random.from(60, 89), .interval = 3};
    }
}

void castAbility(Game& game, EnemyUnit& caster, EnemyAbility ability) {
    switch (ability) {
    case EnemyAbility::rage: return castRage(game, caster);
    case EnemyAbility::shields: return castShields(game, caster);
    case EnemyAbility::nuke: return castNuke(game, caster);
    case EnemyAbility::ghost: createGhostBurst(game, caster); return applyGhost(caster, 5);
    case EnemyAbility::mirror:
        // Slightly more than half the caster's height below its position: a clip 95 high puts the
        // mirror 50 lower.
        raiseMirror(game, caster.clip->position() + Point{0, caster.clip->height() / 1.9});
    }
}

void applyGhost(EnemyUnit& target, int seconds) {
    // A ghost that is one already only lasts longer: the tint comes off just once.
    if (!target.ghostDur) addColor(*target.clip, ghostTint, ghostAlpha);
    // The time is set anew rather than added, so a second ghosting with fewer seconds than are
    // left would shorten it.
    target.ghostDur = seconds * framesPerSecond;
}

void stepGhost(EnemyUnit& unit) {
    if (runsOut(unit.ghostDur)) addColor(*unit.clip, -ghostTint, -ghostAlpha);
}

EnemyPtr raiseMirror(Game& game, Point at, std::optional<double> scaleX) {
    EnemyPtr mirror = createEnemy(game, EnemyId::mirror, at);
    Clip& flash = flashOf(game, game.overlayLayer, *mirror, mirrorFlash);
    // Without a scaleX, mirror and flash both keep their catalogue width.
    if (scaleX) flash.scaleX = mirror->clip->scaleX = *scaleX;
    return mirror;
}

} // namespace vw
