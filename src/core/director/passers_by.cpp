/*
 * Sends tiny planets and carriers over the screen on two clocks of the run, nextTiny and
 * nextMeteor. stepPassersBy counts them in each frame; when one runs out, its release function
 * sets the next wait and then builds the passer-by. Early passes of a new player are counted in
 * gameCache and use their own speeds.
 */
#include "core/director/passers_by.h"

#include "combat/bonuses/spawn.h"
#include "drawing/effects.h"

namespace vw {
namespace {

/// A new player's first few come slowly. Uses one of those up, if any is left.
bool spendSlowPass(Game& game, int& slowPassesLeft) {
    // The count is a reference into gameCache, so the lowered value is in place before
    // storeProfile is called.
    if (slowPassesLeft <= 0) return false;
    --slowPassesLeft;
    storeProfile(game);
    return true;
}

void releasePlanet(Game& game) {
    Random& random = game.random;
    const BonusPtr planet =
        createBonus(game, BonusId::tinyPlanet, {-20, random.between(60, 240)}, /*touchable=*/true);
    // The clock is set before the early return: without a planet it gets -1 in place of a new
    // wait. A meteor storm can set it again.
    game.run.nextTiny = planet ? random.from(1000, 2999) : -1;
    if (!planet) return;

    planet->untouched->setScale(0.9 * planet->untouched->scaleX);
    if (spendSlowPass(game, game.gameCache.guidesTinyFlash)) {
        planet->move = {random.between(1, 2), random.between(0.3, 0.95)};
        createEffect(game, *planet->clip, {}, 0.7, "stage_flashBonus", {0, 0.1, 90});
    } else {
        planet->move = {random.between(3, 6), random.between(1, 3)};
    }
}

struct CarrierClass {
    BonusId id{};
    double extraLoad = 0; ///< As a share of the drops that it has by its size.
};

// The second roll is made only if the first fails: 15% are immense, 30% of the other 85% (25.5%)
// are great, and 59.5% are plain.
CarrierClass pickCarrierClass(Random& random) {
    if (random.chance(0.15)) return {BonusId::immenseCarrier, 1.15};
    if (random.chance(0.3)) return {BonusId::greatCarrier, 0.65};
    return {BonusId::stariumCarrier, 0};
}

/// The larger the carrier, the slower it tends to be.
double carrierSpeed(Game& game, const Clip& carrier) {
    // Size divides the random part. Outside a cache rush, an ordinary pass of a carrier with width
    // and height summing to 150 gets 0.5 to 2.5, and one of 600 gets 0.5 to 1.
    const double size = carrier.width() + carrier.height();
    if (game.run.timeline == Timeline::cacheRush) return 2.5 + game.random.upTo(300 / size);
    if (spendSlowPass(game, game.gameCache.guidesCarrierFlash)) return 0.35 + game.random.upTo(450 / size);
    return 0.5 + game.random.upTo(300 / size);
}

void releaseCarrier(Game& game) {
    constexpr double sizePerHit = 40;
    Random& random = game.random;
    game.run.nextMeteor =
        game.ship->gear.has(GearId::attractor) ? random.from(1500, 6499) : random.from(3500, 13499);

    const CarrierClass kind = pickCarrierClass(random);
    const BonusPtr carrier = createCarrier(game, kind.id, random.upTo(0.8 * screenHeight) - 20, sizePerHit);
    // The extra load is a share of the drops present after createCarrier, so it must be worked out
    // here: four drops on an immense carrier give 1.15 * 4 = 4.6.
    loadCarrier(game, *carrier, kind.extraLoad * static_cast<double>(carrier->drop.size()));
    carrier->UNtouchable = game.run.timeline == Timeline::cacheRush;

    const double speed = carrierSpeed(game, *carrier->clip);
    carrier->move = {speed, 0.1 + random.upTo(speed / 2)};
}

} // namespace

void stepPassersBy(Game& game) {
    RunState& run = game.run;
    // Returning before the clocks are counted pauses them in these timelines; they go on from the
    // same values afterwards.
    if (isOneOf(run.timeline, Timeline::tour, Timeline::vortexStorm, Timeline::traderVisit)) return;
    if (runsOutIfSet(run.nextTiny)) releasePlanet(game);
    if (runsOut(run.nextMeteor)) releaseCarrier(game);
}

} // namespace vw
