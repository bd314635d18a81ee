/*
 * Creates bonuses and decides what they contain. createBonus may first swap the requested id for
 * another, then refuses what the run has no use for, and otherwise builds either a breakable
 * carrier or a pickup. Callers must therefore allow for a different kind, or for null.
 * createCarrier builds on it for carriers that drift in from the left, resizing them and adding
 * hits and drops to match.
 */
#include "combat/bonuses/spawn.h"

#include "drawing/effects.h"
#include "state/flow.h"
#include "state/sound.h"

namespace vw {
namespace {

struct PlanetKind {
    std::string_view nick;
    int worth = 0;
};

/// In the order of the planet picture's frames.
constexpr std::array<PlanetKind, planetKindCount> planetKinds{{
    {"Oceanian", 80},
    {"Denus", 100},
    {"Matanus", 120},
    {"Junthun", 110},
    {"Gothitican", 90},
    {"Primontalion", 200},
    {"Magnatharus", 125},
    {"Desertan", 70},
    {"Gragogh", 90},
    {"M-Kur", 150},
}};

// The order matters, as one swap can feed the next: with supplyGenerator deployed, a skull becomes
// ammo and then energyRestore.
BonusId substitute(const Game& game, BonusId id) {
    if (id == BonusId::skull) id = BonusId::ammo;
    if (id == BonusId::usable && game.run.useBonusCD > 0) id = BonusId::instant;
    if (id == BonusId::ammo && checkTech(game, TechId::supplyGenerator)) id = BonusId::energyRestore;
    return id;
}

bool isWanted(const RunState& run, const BonusEntry& entry) {
    // Bonuses marked for a mission appear only while feathers are being gathered.
    if (entry.mission) return missionRuns(run, MissionKind::gatherFeathers);
    return entry.id != BonusId::tinyPlanet || !allPlanetsCaught(run);
}

ClipPtr addRing(Game& game, BonusPickup& bonus) {
    // The tier is tested for being there, not for its value, so tier 0 counts as precious too.
    const bool precious = bonus.ID() == BonusId::tinyPlanet || techTierOf(bonus.ID());
    return addClip(game, *bonus.clip,
                   precious ? ClipName{"bonus_untouchedSpecial"} : ClipName{"bonus_untouched"}, {}, 1.1);
}

void makeCarrier(Game& game, const BonusPtr& bonus) {
    bonus->hits = 3;
    // A copy, so that drops added by loadCarrier belong to this carrier and leave the catalogue
    // entry as it is.
    bonus->drop = bonus->entry.drop;
    bonus->clip->setScale(0.9 * bonus->entry.size);
    addButton(game, bonus->clip, but::Carrier{bonus});
}

void choosePlanet(Game& game, BonusPickup& bonus, Clip& model) {
    const RunState& run = game.run;
    int frame = game.random.from(1, planetKindCount);
    // Starts at a random frame and steps on to the first planet not yet caught, wrapping from 10
    // to 1: a 9 with 9 and 10 caught gives 1. The loop ends because isWanted refuses a planet once
    // all are caught.
    while (std::ranges::count(run.planetsCatched, frame, &TinyPlanet::frameID) > 0)
        frame = frame % planetKindCount + 1;

    const PlanetKind& kind = planetKinds.at(static_cast<std::size_t>(frame - 1));
    model.gotoAndStop(frame);
    bonus.planet = {frame, std::string{kind.nick}};
    // The table value holds at eventCount 5. A planet listed at 80 is worth 64 at eventCount 0, 80
    // at 5 and 128 at 10.
    bonus.worth = kind.worth * (100 + run.eventCount * run.eventCount) / 125;
}

void chooseAbility(Game& game, BonusPickup& bonus) {
    const ClipPtr icon = addClip(game, *bonus.clip, "bonus_effect_icon");
    showRandomFrame(game, *icon);
    // Frames count from 1 and the abilities from 0, so the icon's frames must stay in the order of
    // PlayerAbility.
    bonus.effID = static_cast<PlayerAbility>(icon->currentFrame() - 1);
    // While this cooldown is above zero, substitute turns further usable bonuses into instant
    // ones.
    if (bonus.ID() == BonusId::usable) game.run.useBonusCD = 1800;
}

void chooseWeapon(Game& game, BonusPickup& bonus) {
    // Copied because the late sets are appended from event 11 on, and the catalogue's own list
    // must not grow.
    std::vector<CannonSetId> sets = bonus.entry.weapons;
    if (game.run.eventCount > 10) sets.insert(sets.end(), lateCannonSets.begin(), lateCannonSets.end());
    bonus.wep = game.random.pick(sets);
    addFrame(game, *bonus.clip, *generateCannonDetails(generateCannonSet(bonus.wep).label).icon, 1);
}

void makePickUp(Game& game, BonusPickup& bonus, Clip& model) {
    // Only a pickup with a ring expires, so the ring has to be added before this runs.
    if (bonus.untouched) bonus.lifeTime = 8 * framesPerSecond;
    bonus.popIn = BonusPickup::popInFrames;
    if (bonus.ID() == BonusId::tinyPlanet) choosePlanet(game, bonus, model);
    if (isOneOf(bonus.ID(), BonusId::instant, BonusId::usable)) chooseAbility(game, bonus);
    if (!bonus.entry.weapons.empty()) chooseWeapon(game, bonus);
}

} // namespace

BonusPtr createBonus(Game& game, BonusId id, Point at, bool touchable) {
    const BonusEntry& entry = generateBonusDetails(substitute(game, id));
    // Tested on the entry after substitution, and before anything is put in a list or on the
    // screen, so a refusal leaves no trace there.
    if (!isWanted(game.run, entry)) return nullptr;
    if (entry.dropSound && !entry.mission) queueSound(game, *entry.dropSound, 0.75);

    BonusPtr bonus = game.bonusArr.emplace_back(std::make_shared<BonusPickup>(entry));
    bonus->clip = addContainer(game, entry.breakable ? game.farLayer : game.overlayLayer, at, 0.9);
    bonus->ghost = entry.ghost;
    bonus->move = randomOffset(game, game.random.chance(0.1) ? 2 : 1);
    if (touchable) {
        bonus->untouched = addRing(game, *bonus);
        // bonusHandler is the list that tapBonuses searches; the ring and the place in it go
        // together.
        game.bonusHandler.push_back(bonus);
    }
    const ClipPtr model = addClip(game, *bonus->clip, *entry.model);

    if (entry.breakable) {
        makeCarrier(game, bonus);
    } else {
        makePickUp(game, *bonus, *model);
    }
    return bonus;
}

bool allPlanetsCaught(const RunState& run) {
    return run.planetsCatched.size() >= planetKinds.size();
}

std::optional<int> techTierOf(BonusId id) {
    if (id < BonusId::techTier1 || id > BonusId::techTierX) return std::nullopt;
    // Gives 0 for techTier1, and relies on the tier ids standing next to each other in BonusId.
    return static_cast<int>(id) - static_cast<int>(BonusId::techTier1);
}

void scatterBonus(Game& game, BonusPickup& bonus, double slowest, double fastest) {
    Random& random = game.random;
    bonus.move = {random.spread(4), random.eitherWay(random.between(slowest, fastest))};
}

BonusPtr createCarrier(Game& game, BonusId id, double y, double sizePerHit) {
    // The id must name a breakable bonus that createBonus will grant, since its clip is used at
    // once.
    BonusPtr carrier = createBonus(game, id, {0, y}, /*touchable=*/false);
    Clip& clip = *carrier->clip;
    const double width = clip.width() * game.random.between(0.75, 1.25);
    clip.setSize(width, width);
    clip.x = -width / 2;

    // Spin, hits and load all follow from the size. A width of 100 gives size 200: a spin limit of
    // 1.12, 10 hits at a sizePerHit of 20, and a count of about 3.08 for loadCarrier. The hits
    // replace the 3 set by makeCarrier.
    const double size = 2 * width;
    carrier->rotating = game.random.upTo(224 / size);
    carrier->hits = whole(size / sizePerHit);
    loadCarrier(game, *carrier, size / 65);
    return carrier;
}

void loadCarrier(Game& game, BonusPickup& carrier, double count) {
    // A fractional count is rounded up, so 3.08 adds four drops. Their chance of 100 means
    // breakOpen releases each of them for certain.
    for (int added = 0; added < count; ++added) {
        carrier.drop.push_back({game.random.chance(0.7) ? BonusId::salv : BonusId::starium, 100});
    }
}

} // namespace vw
