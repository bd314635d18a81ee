/*
 * Turns catalogue entries into scripts of units and waits, and plays them. writeScript copies an
 * entry's tokens and settles each unit, so that what spawnUnit reads is final. stepSquads then
 * advances every script by one frame while the squad wave runs. A script keeps its own place and
 * counts its waits down in its own tokens, so the scripts run side by side and the catalogue stays
 * unchanged.
 */
#include "core/director/squads.h"

#include "combat/enemies/spawn.h"

namespace vw {
namespace {

/// A squad that is due while this many targets are on the field, the ship included, is dropped.
constexpr std::size_t crowdedField = 18;

/// What is drawn once for a whole squad.
struct Variation {
    Point shift;
    double height = 0;
    bool mirrored = false;
};

// The height is an offset from the middle of the screen, from 60 below it to 139 above. It serves
// units without a y of their own.
Variation drawVariation(Random& random, const SquadEntry& entry) {
    return {.shift = {random.spread(entry.randomX.value_or(0)), random.spread(entry.randomY.value_or(0))},
            .height = 60.0 - random.below(200),
            .mirrored = entry.swapable && random.chance(0.5)};
}

// Swaps the two off-screen sides and reverses the motion on both axes. An x within the field is
// kept.
void mirror(SquadUnit& unit) {
    if (unit.x == SquadUnit::offLeft) {
        unit.x = SquadUnit::offRight;
    } else if (unit.x == SquadUnit::offRight) {
        unit.x = SquadUnit::offLeft;
    }
    unit.move = unit.move * -1;
    unit.changeMove = unit.changeMove * -1;
}

// Afterwards kind holds an EnemyId and y has a value, both of which spawnUnit relies on. The shift
// is added before mirror and spawnUnit compare x and y with the off-screen marks, and they compare
// exactly, so an entry that uses such a mark needs a zero shift on that axis.
void settle(SquadUnit& unit, const Variation& variation, TierMap tiers) {
    if (const auto* tier = std::get_if<SquadTier>(&unit.kind)) {
        unit.kind = *tier == SquadTier::light ? tiers.light : tiers.heavy;
    }
    unit.x += variation.shift.x;
    unit.y = unit.y ? *unit.y + variation.shift.y : variation.height;
    if (variation.mirrored) mirror(unit);
}

void sinkIntoDepth(Game& game, EnemyUnit& enemy, std::optional<int> rescaleWait) {
    Clip& clip = *enemy.clip;
    // The full size must be stored before the clip shrinks to 0.3 of it, or there would be nothing
    // to grow back to.
    enemy.arrival = Arrival{.initialSize = clip.scaleX, .rescaleWait = rescaleWait};
    clip.setScale(0.3 * clip.scaleX);
    clip.alpha = 0.2;
    game.farLayer.addChild(enemy.clip);
}

void playEntry(Game& game, EnemyUnit& enemy, AniType aniType) {
    switch (aniType) {
    case AniType::aniFromOutside: sinkIntoDepth(game, enemy, 90); break;
    case AniType::aniBackground: sinkIntoDepth(game, enemy, std::nullopt); break;
    case AniType::aniSpawn: createPortal(game, enemy, 1.2 * enemy.clip->scaleX, {0.07, 0.2, 3}); break;
    case AniType::aniNormal: break;
    }
}

void spawnUnit(Game& game, const SquadUnit& unit, AniType aniType) {
    const EnemyPtr enemy =
        createEnemy(game, std::get<EnemyId>(unit.kind), {unit.x, screenCentre.y + *unit.y});
    enemy->squadUnit = true;
    enemy->move = unit.move;
    enemy->stops = unit.stops;
    if (unit.changeMove != Point{}) setAcceleration(*enemy, unit.changeMove);

    Clip& clip = *enemy->clip;
    if (unit.y == SquadUnit::offBottom) clip.y = screenHeight + 0.6 * clip.height();
    playEntry(game, *enemy, aniType);
    // Placed after playEntry, which may have rescaled the clip whose width is used here.
    if (unit.x == SquadUnit::offRight) clip.x = screenWidth + clip.width();
    if (unit.x == SquadUnit::offLeft) clip.x = -clip.width();
}

/// Spawns every unit up to the script's next wait, and counts a frame off that.
void playScript(Game& game, SquadScript& script) {
    // The crowd is checked once, in the frame in which this wait ends. Even then the function
    // returns, so the first units come a frame later.
    if (script.globalWait) {
        if (runsOut(script.globalWait) && game.hitable.size() >= crowdedField) script.tokens.clear();
        return;
    }
    for (; script.next < script.tokens.size(); ++script.next) {
        SquadToken& token = script.tokens[script.next];
        if (auto* wait = std::get_if<SquadWait>(&token)) {
            // The wait is lowered inside the token itself. With two units, a wait of 30 and a
            // third unit, the two spawn in the first frame, which also counts as one of the 30;
            // the third spawns in frame 31.
            if (runsOut(wait->frames)) ++script.next;
            return;
        }
        spawnUnit(game, std::get<SquadUnit>(token), script.aniType);
    }
}

} // namespace

SquadScript writeScript(Random& random, SquadId id, TierMap tiers) {
    const SquadEntry& entry = generateSquadDetails(id);
    SquadScript script{.aniType = entry.aniType};
    // Repeats come on top of the first play, so a repeat of 2 gives three copies.
    for (int play = 0; play <= entry.repeat; ++play) {
        script.tokens.insert(script.tokens.end(), entry.squad.begin(), entry.squad.end());
    }

    // Drawn once, so the squad keeps its shape and its repeats follow the same path.
    const Variation variation = drawVariation(random, entry);
    for (SquadToken& token : script.tokens) {
        if (auto* unit = std::get_if<SquadUnit>(&token)) settle(*unit, variation, tiers);
    }
    return script;
}

void stepSquads(Game& game) {
    // Scripts left over in the run stand still once another timeline takes over.
    if (game.run.timeline != Timeline::squadWave) return;
    for (SquadScript& script : game.run.squads) playScript(game, script);
}

} // namespace vw
