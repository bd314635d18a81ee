// The profile's file format. Each key is listed once, with the form that its value must have; a form both
// reads and writes, so the two directions cannot drift apart. A form's `read` is false if it refused
// anything, and leaves what it refused as it was, which is the value of a new profile: a list or a map keeps
// its good entries.

#include "state/profile_keys.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "state/idioms.h"
#include "state/profile.h"

namespace vw {
namespace {

using nlohmann::json;

/// Far beyond what play can reach, and small enough that no sum or product of the game's overflows an int.
constexpr int largestTotal = 1'000'000'000;
constexpr int largestAmount = 1'000'000;
constexpr int largestPercent = 10'000;

constexpr int lastResumableCount = 18; ///< Leads into the last stage of the longest act.
constexpr int lastAbility = static_cast<int>(PlayerAbility::thunderChain);
constexpr std::size_t crewStatCount = 7; ///< All but the two of the ability slot.

struct Flag {
    bool read(const json& in, bool& out) const {
        if (in.is_boolean()) out = in.get<bool>();
        return in.is_boolean();
    }
    json write(bool value) const { return value; }
};

/// A flag that is stored as unset while it is off.
struct Mark : Flag {
    json write(bool value) const { return value ? json(true) : json(); }
};

struct Number {
    double least = 0;
    double most = largestAmount;

    /// Reads a real, or a whole number into an int or an enum.
    template <typename T>
    bool read(const json& in, T& out) const {
        if (!in.is_number()) return false;
        const double value = in.get<double>();
        if (!(value >= least && value <= most)) return false;
        if constexpr (std::is_floating_point_v<T>) {
            out = value;
        } else {
            if (value != std::trunc(value)) return false;
            out = static_cast<T>(whole(value));
        }
        return true;
    }

    /// A value that play has carried past a limit is stored as the limit, so that it still reads back.
    template <typename T>
    json write(T value) const {
        const double held = std::clamp(static_cast<double>(value), least, most);
        return held == std::trunc(held) ? json(whole(held)) : json(held);
    }
};

/// The number of something that must exist.
template <typename Id>
struct Known {
    bool (*exists)(Id);

    bool read(const json& in, Id& out) const {
        Id id{};
        if (!Number{}.read(in, id) || !exists(id)) return false;
        out = id;
        return true;
    }
    json write(Id value) const { return Number{}.write(value); }
};

template <typename Form>
struct Maybe {
    Form form;
    const char* noneText = nullptr; ///< Stored in place of null, if given.

    template <typename T>
    bool read(const json& in, std::optional<T>& out) const {
        T value{};
        if (in.is_null() || in == none()) {
            out.reset();
        } else if (form.read(in, value)) {
            out = value;
        } else {
            return false;
        }
        return true;
    }

    template <typename T>
    json write(const std::optional<T>& value) const {
        return value ? form.write(*value) : none();
    }

    json none() const { return noneText ? json(noneText) : json(); }
};

template <typename Form>
struct List {
    Form form;
    std::size_t leastSize = 0;

    /// A list of any length loses its bad entries; in one of a fixed length, a bad or missing entry keeps its
    /// value.
    template <typename Items>
    bool read(const json& in, Items& out) const {
        if (!in.is_array()) return false;
        bool whole = true;
        if constexpr (requires { out.push_back(out.front()); }) {
            Items kept;
            for (const json& entry : in) {
                typename Items::value_type item{};
                if (form.read(entry, item)) {
                    kept.push_back(item);
                } else {
                    whole = false;
                }
            }
            if (kept.size() < leastSize) return false;
            out = std::move(kept);
        } else {
            whole = in.size() == out.size();
            for (std::size_t index = 0; index < std::min(in.size(), out.size()); ++index) {
                whole &= form.read(in[index], out[index]);
            }
        }
        return whole;
    }

    template <typename Items>
    json write(const Items& items) const {
        json out = json::array();
        for (const auto& item : items) out.push_back(form.write(item));
        return out;
    }
};

json entryOrZero(const json& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() || found->is_null() ? json(0) : *found;
}

/// A map of stats by name. One that is left out is 0.
struct Stats {
    std::size_t statCount; ///< How many of `allStats` it holds.
    Number range;

    bool read(const json& in, StatBlock& out) const {
        if (!in.is_object()) return false;
        bool whole = true;
        for (const Stat stat : stats()) whole &= range.read(entryOrZero(in, statName(stat)), out[stat]);
        return whole;
    }

    json write(const StatBlock& block) const {
        json out;
        for (const Stat stat : stats()) out[std::string{statName(stat)}] = range.write(block[stat]);
        return out;
    }

    std::span<const Stat> stats() const { return std::span{allStats}.first(statCount); }
};

/// A map of item numbers by slot. One that is left out is empty.
struct Loadout {
    bool read(const json& in, GearLoadout& out) const {
        return in.is_object() && std::ranges::all_of(allGearSlots, [&](GearSlot slot) {
                   int number = 0;
                   const json stored = entryOrZero(in, slotName(slot));
                   if (!Number{0, gearIdsPerSlot - 1}.read(stored, number)) return false;
                   out.fit(gearId(slot, number));
                   return number == 0 || !generateGear(out[slot]).name.empty();
               });
    }

    json write(const GearLoadout& gear) const {
        json out;
        for (const GearSlot slot : allGearSlots) out[std::string{slotName(slot)}] = numberOf(gear[slot]);
        return out;
    }
};

/// A flat list: kind, name, kind, name. No kind is caught twice.
struct Planets {
    bool read(const json& in, std::vector<TinyPlanet>& out) const {
        if (!in.is_array() || in.size() % 2 != 0) return false;
        for (std::size_t index = 0; index < in.size(); index += 2) {
            int kind = 0;
            if (!Number{1, planetKindCount}.read(in[index], kind) || !in[index + 1].is_string()) return false;
            if (std::ranges::count(out, kind, &TinyPlanet::frameID) > 0) return false;
            out.push_back({kind, in[index + 1].get<std::string>()});
        }
        return true;
    }

    json write(const std::vector<TinyPlanet>& planets) const {
        json out = json::array();
        for (const TinyPlanet& planet : planets)
            out.insert(out.end(), {json(planet.frameID), json(planet.nick)});
        return out;
    }
};

struct GuideFlags {
    using Flags = decltype(SaveProfile::guides);

    /// A bad flag keeps the value that it had, if it had one.
    bool read(const json& in, Flags& out) const {
        if (!in.is_object()) return false;
        const Flags before = std::exchange(out, {});
        bool whole = true;
        for (const auto& [name, due] : in.items()) {
            if (due.is_null() || Flag{}.read(due, out[name])) continue;
            whole = false;
            if (const auto found = before.find(name); found != before.end()) {
                out[name] = found->second;
            } else {
                out.erase(name);
            }
        }
        return whole;
    }

    json write(const Flags& flags) const { return flags; }
};

/// A count of frames, which may have run on below 0.
constexpr Number countdown{-largestAmount};
constexpr Known<TechId> tech{[](TechId id) { return !generateTech(id).name.empty(); }};
constexpr Known<CannonSetId> cannonSet{[](CannonSetId id) { return !generateCannonSet(id).slots.empty(); }};
constexpr Known<SquadGroupId> squadGroup{
    [](SquadGroupId id) { return !generateSquadDetails(id).squads.empty(); }};
constexpr Known<Timeline> hazard{[](Timeline kind) {
    using enum Timeline;
    return isOneOf(kind, meteorStorm, seekingBomb, vortexStorm, galaFlock, spiritRaid, cacheRush);
}};

template <typename Profile, typename Key>
void forEachLastingKey(Profile& profile, Key key) {
    key("intro", profile.intro, Flag{});
    key("toured", profile.toured, Flag{});
    key("rated", profile.rated, Mark{});
    key("pauseGuide", profile.pauseGuide, Mark{});
    key("topScore", profile.topScore, Number{0, largestTotal});
    key("starium", profile.starium, Number{0, largestTotal});
    key("difMax", profile.difMax, Number{0, actCount});
    key("difCompletes", profile.difCompletes.values, List<Number>{});
    key("tips", profile.tips, Maybe<Number>{{1}});
    key("volumeOn", profile.volumeOn, Flag{});
    key("tech", profile.tech, List<Maybe<Known<TechId>>>{{tech}});
    key("crewRank", profile.crewRank, Number{0, maxCrewRank});
    key("crewStats", profile.crewStats, Stats{crewStatCount, {-largestPercent, largestPercent}});
    key("techNew", profile.techNew, Mark{});
    key("difNew", profile.difNew, Mark{});
    key("techUnlocked", profile.techUnlocked, List<Known<TechId>>{tech});
    key("techNewID", profile.techNewID, List<Known<TechId>>{tech});
    key("guidesTinyFlash", profile.guidesTinyFlash, Number{});
    key("guidesCarrierFlash", profile.guidesCarrierFlash, Number{});
    key("guides", profile.guides, GuideFlags{});
    key("continueExist", profile.continueExist, Flag{});
}

/// A fault in any of these drops the run whole, since the record holds together only as one.
template <typename Record, typename Key>
void forEachRunKey(Record& run, Key key) {
    key("continueDif", run.dif, Number{0, actCount - 1});
    key("continueEventCurrent", run.eventCurrent, Number{-1, std::tuple_size_v<HazardLine> - 1});
    key("continueEventCount", run.eventCount, Number{-1, lastResumableCount});
    key("continueSector", run.sector, Number{0, sectorCount - 1});
    key("continueScore", run.score, Number{0, largestTotal});
    key("continueSalv", run.salv, Number{0, largestTotal});
    key("continueHP", run.hp, Number{std::numeric_limits<double>::min(), largestTotal});
    key("continueAmmo", run.ammo, Number{});
    key("continueSpecialCannon", run.specialCannon, cannonSet);
    key("continueSpecialAbility", run.specialAbility, Maybe<Number>{{0, lastAbility}, "plus"});
    key("continueSpecialAbilityCD", run.specialAbilityCD, countdown);
    key("continueNextTiny", run.nextTiny, countdown);
    key("continueNextMeteor", run.nextMeteor, countdown);
    key("continuePlanetsCatched", run.planetsCatched, Planets{});
    key("continueEventLine", run.eventLine, List<Known<Timeline>>{hazard});
    key("continueUseBonusCD", run.useBonusCD, countdown);
    key("continueSquads", run.squads, List<Known<SquadGroupId>>{squadGroup, 1});
    key("continueStats", run.stats, Stats{allStats.size(), {-largestAmount}});
    key("continueGear", run.gear, Loadout{});
}

} // namespace

std::vector<std::string> readProfileKeys(const json& stored, SaveProfile& profile) {
    std::vector<std::string> faults;
    const json unset;
    const auto read = [&](const char* key, auto& field, const auto& form) {
        const auto found = stored.find(key);
        const json& value = found == stored.end() ? unset : *found;
        if (!form.read(value, field) && !value.is_null()) faults.emplace_back(key);
    };

    forEachLastingKey(profile, read);
    const std::size_t lastingFaults = faults.size();
    forEachRunKey(profile.continueRun, read);
    if (faults.size() > lastingFaults) {
        profile.continueExist = false;
        profile.continueRun = {};
    }
    return faults;
}

void writeProfileKeys(json& stored, const SaveProfile& profile) {
    const auto write = [&](const char* key, const auto& field, const auto& form) {
        stored[key] = form.write(field);
    };
    forEachLastingKey(profile, write);
    forEachRunKey(profile.continueRun, write);
}

} // namespace vw
