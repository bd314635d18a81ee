/*
 * Gives a unit a charge of stacks and, each time the charge's countdown ends, spends one stack on
 * a bolt at a randomly picked enemy.
 */
#include "combat/missiles/chain.h"

#include "combat/missiles/launch.h"

namespace vw {
namespace {

/// Lightning from an enemy jumps only to units near its own diagonal. From the ship it reaches any.
bool inReach(const Unit& from, const Unit& to) {
    // A gap of (200, -180) gives 10 and passes, while (40, 40) gives 40 and fails.
    const Point gap = to.clip->position() - from.clip->position();
    return std::abs(gap.x + gap.y) / 2 < 30;
}

// Each unit in reach gets a coin toss in list order, so the first is struck half the time and the
// second a quarter. With two candidates, one time in four nothing fires.
void releaseBolt(Game& game, const Unit& carrier) {
    const bool fromShip = &carrier == game.ship.get();
    const auto target = std::ranges::find_if(game.hitable, [&](const UnitPtr& unit) {
        if (unit->player || unit.get() == &carrier) return false;
        return game.random.chance(0.5) && (fromShip || inReach(carrier, *unit));
    });
    if (target == game.hitable.end()) return;

    const Point at = fromShip ? game.ship->nose() : carrier.clip->position();
    const MissilePtr bolt =
        missileShoot(game, {.missile = MissileId::chainBolt, .at = at, .player = true, .tar = target->get()});
    if (!fromShip) bolt->dmg *= damageFactor(*game.ship);
}

} // namespace

void addChainStacks(Game& game, Unit& unit, int stacks, int soonest) {
    // A running charge keeps its countdown and only gains stacks.
    if (!unit.chain) unit.chain = ChainCharge{.countdown = game.random.from(soonest, soonest + 14)};
    unit.chain->stacks += stacks;
}

void stepChain(Game& game, Unit& carrier) {
    std::optional<ChainCharge>& charge = carrier.chain;
    if (!charge || !runsOut(charge->countdown)) return;
    charge->countdown = game.random.from(1, 15);
    releaseBolt(game, carrier);
    // The stack is spent even if the bolt found no target.
    if (runsOut(charge->stacks)) charge.reset();
}

} // namespace vw
