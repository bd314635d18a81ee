/*
 * Describes a session as JSON through one table, fields, that pairs each name with a function that
 * reads it. stateReport runs the whole table, while stateField finds one entry and runs only that,
 * so a new entry serves both. Readers take the session as const; the sounds are cleared by
 * stateReport alone, after it has read them.
 */
#include "playtest/state_report.h"

#include <nlohmann/json.hpp>

#include "playtest/buttons.h"

namespace vw {
namespace {

using nlohmann::json;

json describeShip(const Session& session) {
    const PlayerShip* ship = session.game().ship.get();
    // Becomes a JSON null, so the ship field is present even when there is no ship.
    if (!ship) return nullptr;
    json stats;
    for (const Stat stat : allStats) stats[std::string(statName(stat))] = ship->stats[stat];
    json gear;
    for (const GearSlot slot : allGearSlots) gear[std::string(slotName(slot))] = numberOf(ship->gear[slot]);
    return {{"x", ship->clip->x},
            {"y", ship->clip->y},
            {"hp", ship->hp},
            {"hpMax", ship->hpMax},
            {"ammo", ship->ammo},
            {"salv", ship->salv},
            {"cannonLevel", ship->cannonLevel},
            {"cannonSet", ship->cannonSet},
            {"stats", stats},
            {"gear", gear}};
}

json listEnemies(const Session& session) {
    // An explicit array, since a default json is null and an empty list would print as null
    // instead of [].
    json list = json::array();
    for (const EnemyPtr& enemy : session.game().enemyArr) {
        list.push_back({{"ID", enemy->ID()},
                        {"x", enemy->clip->x},
                        {"y", enemy->clip->y},
                        {"hp", enemy->hp},
                        {"hpMax", enemy->hpMax}});
    }
    return list;
}

json listButtons(const Session& session) {
    json list = json::array();
    for (const auto& [kind, at, button] : reachableButtons(session.game())) {
        list.push_back({{"kind", kind}, {"x", at.x}, {"y", at.y}});
    }
    return list;
}

json listSounds(const Session& session) {
    json list = json::array();
    for (const SoundName sound : session.sounds()) list.push_back(sound.text());
    return list;
}

// The member is a template argument, not a parameter, so that each instance is a plain function
// that fits Field::read.
template <auto member>
json runField(const Session& session) {
    return session.game().run.*member;
}

struct Field {
    std::string_view name;
    json (*read)(const Session&);
};

// Names must differ: a lookup stops at the first match, and a report keeps the last value written.
// nlohmann::json sorts its keys, so the order here does not show in the report.
constexpr Field fields[] = {
    {"frame", [](const Session& session) -> json { return session.frame(); }},
    {"gameStage", [](const Session& session) -> json { return nameOf(session.game().gameStage); }},
    {"timeline", [](const Session& session) -> json { return nameOf(session.game().run.timeline); }},
    {"gamePause", [](const Session& session) -> json { return session.game().gamePause; }},
    {"gameOverByDeath", runField<&RunState::gameOverByDeath>},
    {"timelinePhase", runField<&RunState::timelinePhase>},
    {"eventCount", runField<&RunState::eventCount>},
    {"gameDif", runField<&RunState::gameDif>},
    {"sector", runField<&RunState::sector>},
    {"score", runField<&RunState::score>},
    {"ship", describeShip},
    {"enemies", listEnemies},
    {"buttons", listButtons},
    {"clips", [](const Session& session) -> json { return session.game().display.clipCount(); }},
    {"sounds", listSounds},
};

} // namespace

json stateReport(Session& session) {
    json report;
    for (const auto& [name, read] : fields) report[std::string(name)] = read(session);
    // Must follow the loop, or the sounds field would come out empty.
    session.forgetSounds();
    return report;
}

json stateField(const Session& session, std::string_view name) {
    const auto field = std::ranges::find(fields, name, &Field::name);
    if (field == std::end(fields)) throw std::runtime_error("the state has no field " + std::string(name));
    return field->read(session);
}

} // namespace vw
