/*
 * Brings enemies into play and takes them out again. createEnemy reuses a pooled unit of the same
 * id or builds a new one, and both paths meet in readyForPlay, which resets what a fight changes.
 * A unit in play stands in enemyArr and, unless immune, in hitable. storeTarget and clearTarget
 * both leave through leavePlay, which undoes those entries and the shield links; the first then
 * keeps the unit in storeEnemy for revive. Those lists own the units, so a unit on its way out
 * needs another owner.
 */
#include "combat/enemies/spawn.h"

#include "drawing/effects.h"

namespace vw {
namespace {

// An entry with 100 hit points gets 45, 66, 89 or 130, depending on the act.
constexpr ByAct<double> hitPointFactor{0.45, 0.66, 0.89, 1.3};

EnemyPtr buildUnit(Game& game, const EnemyEntry& entry) {
    auto unit = std::make_shared<EnemyUnit>(entry);
    unit->clip =
        entry.model ? addClip(game, game.shipLayer, *entry.model) : addContainer(game, game.shipLayer);
    unit->clip->setScale((entry.boss ? 0.8 : 0.6) * entry.size);
    unit->clip->alpha = entry.alpha;
    unit->reflects = entry.reflects;
    unit->weakFlash = entry.weakFlash;
    // The glow is a second copy of the model inside the unit's own clip, so it moves and scales
    // with it. It stays invisible until showWarming raises its alpha.
    if (entry.warming && entry.model) {
        unit->warmingMC = addClip(game, *unit->clip, *entry.model);
        unit->warmingMC->alpha = 0;
        unit->warmingMC->gotoAndPlay(4);
    }
    return unit;
}

/// An alien that is used again comes back a little larger.
void revive(EnemyUnit& unit) {
    unit.clip->visible = true;
    unit.clip->play();
    // Setting the scale anew also clears what the last life left in it: the drift from breathing,
    // and the mirrored scaleX of a unit that came from the right.
    unit.clip->setScale((unit.entry.boss ? 0.8 : 0.65) * unit.entry.size);
    unit.chain.reset();
    unit.burst.reset();
    unit.tours = unit.tours2 = false;
}

// Runs for new and pooled units alike. State that must not survive from one life to the next has
// to be reset here or in revive.
void readyForPlay(Game& game, EnemyUnit& unit) {
    const EnemyEntry& entry = unit.entry;
    unit.move = {};
    unit.changeMove.reset();
    unit.stops = false;
    unit.baseMove.reset();
    unit.lifeTime = entry.lifeTime;
    if (entry.normalSound) unit.soundStandTimer = game.random.below(300);
    unit.immune = entry.immune;
    // No reload is pending, so a unit can fire as soon as its other conditions allow.
    unit.reloaded = 0;
    setHitPoints(unit, entry.hp * hitPointFactor[game.run.gameDif]);

    unit.abiList.clear();
    for (const AbilityUse& use : entry.ability) unit.abiList.push_back({use});
    unit.abiRefresh = 90;
}

double randomEntryHeight(Random& random, EnemyId id) {
    return id == EnemyId::trooper ? random.upTo(0.6 * screenHeight) : screenCentre.y + random.spread(48);
}

void leavePlay(Game& game, EnemyUnit& target) {
    // The shield goes first. Its own pass through here finds this unit as its ward and empties
    // absorbLink, so the link is gone before the unit itself leaves.
    if (const EnemyPtr shield = target.absorbLink.lock()) clearTarget(game, *shield);
    // The ward may have got another shield by now; its link is cut only if it still points to this
    // unit.
    if (const EnemyPtr ward = target.absorbLinkTar.lock(); ward && ward->absorbLink.lock().get() == &target) {
        ward->absorbLink.reset();
    }
    target.absorbLinkTar.reset();

    game.display.detachHandler(*target.clip);
    target.say.reset();
    discard(target.sayMC);
    target.inPlay = false;
    takeOut(game.hitable, target);
    takeOut(game.enemyArr, target);
}

} // namespace

EnemyPtr createEnemy(Game& game, EnemyId id, Point at) {
    // takeFirst also removes the unit from the pool, so it cannot be handed out twice.
    EnemyPtr unit = takeFirst(game.storeEnemy, [id](const EnemyUnit& pooled) { return pooled.ID() == id; });
    if (unit) {
        revive(*unit);
    } else {
        unit = buildUnit(game, generateEnemyDetails(id));
    }
    unit->clip->moveTo(at);
    // Must come before the lists are filled, because it sets the `immune` that decides about
    // hitable.
    readyForPlay(game, *unit);

    unit->inPlay = true;
    if (!unit->immune) game.hitable.push_back(unit);
    game.enemyArr.push_back(unit);
    return unit;
}

EnemyPtr createEnemy(Game& game, EnemyId id, Side side, std::optional<double> y) {
    const bool fromLeft = side == Side::random ? game.random.chance(0.5) : side == Side::left;
    // The unit is created at x 0 and moved afterwards, because the margin depends on the width of
    // its clip.
    EnemyPtr unit = createEnemy(game, id, Point{0, y ? *y : randomEntryHeight(game.random, id)});

    Clip& clip = *unit->clip;
    const double margin = 0.9 * clip.width();
    clip.x = fromLeft ? -margin : screenWidth + margin;
    if (!fromLeft) clip.scaleX = -clip.scaleX;
    // A speed of 16 gives 2 to the right from the left edge, or -2 from the right edge.
    unit->move.x = unit->entry.speed / (fromLeft ? 8 : -8);
    return unit;
}

EffectPtr createPortal(Game& game, const EnemyUnit& unit, double scale, EffectCurve curve) {
    return createEffect(game, game.shipLayer, unit.clip->position(), scale, "effect_08", curve);
}

void setHitPoints(EnemyUnit& unit, double hp) {
    unit.hp = unit.hpMax = hp;
}

void setAcceleration(EnemyUnit& unit, Point changeMove) {
    unit.changeMove = std::make_shared<Point>(changeMove);
}

EnemyPtr createGalacticon(Game& game) {
    EnemyPtr bird = createEnemy(game, EnemyId::galacticon, Side::left);
    Clip& clip = *bird->clip;
    bird->move.x *= game.random.between(0.7, 1.5);
    clip.setScale(clip.scaleX * game.random.between(0.5, 1.4));
    // The width has changed with the scale, so the start is worked out again; the margin from
    // createEnemy would fit only the old size.
    clip.x = -clip.width();
    return bird;
}

EnemyPtr createRagingGalacticon(Game& game, Side side, std::optional<double> y) {
    EnemyPtr bird = createEnemy(game, EnemyId::ragingGalacticon, side, y);
    // Replaces the hit points that createEnemy scaled by act.
    setHitPoints(*bird, 50);
    return bird;
}

void storeTarget(Game& game, EnemyUnit& target) {
    // Goes into the pool before leavePlay drops the unit from the lists, so that it keeps an owner
    // throughout. revive later undoes the hiding and the stop.
    game.storeEnemy.push_back(target.shared_from_this());
    leavePlay(game, target);
    target.clip->visible = false;
    target.clip->stop();
}

void clearTarget(Game& game, EnemyUnit& target) {
    // Keeps the unit alive to the end of this function, as leavePlay may drop the last other
    // owner.
    const EnemyPtr held = target.shared_from_this();
    leavePlay(game, target);
    target.clip->remove();
}

void retireTarget(Game& game, EnemyUnit& target) {
    if (target.entry.alien && !target.entry.effUnit) {
        storeTarget(game, target);
    } else {
        clearTarget(game, target);
    }
}

std::vector<EnemyPtr> hitableEnemies(const Game& game) {
    std::vector<EnemyPtr> enemies;
    for (const UnitPtr& unit : game.hitable) {
        // hitable holds other units too, such as the ship, and the cast leaves them out. The
        // result shares ownership, so a listed enemy outlives its removal from hitable.
        if (EnemyPtr enemy = std::dynamic_pointer_cast<EnemyUnit>(unit)) enemies.push_back(std::move(enemy));
    }
    return enemies;
}

} // namespace vw
