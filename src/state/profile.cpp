/*
 * Loads, repairs, creates and saves the player's profile as JSON. openProfile reads the stored
 * object into a SaveProfile and keeps the whole object in otherKeys; writeProfile starts from that
 * copy and lays the current values over it, so keys the game does not read survive. An object
 * without the install marker goes through install, which sets the reserved keys and stores the
 * result at once.
 */
#include "state/profile.h"

#include <nlohmann/json.hpp>

#include "platform/storage.h"
#include "state/profile_keys.h"

namespace vw {
namespace {

using nlohmann::json;

/// Keys that every profile is born with, although nothing reads them.
json reservedKeys() {
    return {{"replayed", 0},
            {"notes", {8, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16}},
            {"notesNum", 0},
            {"guidesInfoFlash", 3},
            {"guidesBonusFlash", 5}};
}

SaveProfile install(Storage& storage, json found, SaveProfile profile) {
    found.update(reservedKeys());
    profile.otherKeys = std::make_shared<const json>(std::move(found));
    writeProfile(storage, profile);
    return profile;
}

std::string listed(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "" : ", ") + key;
    return text;
}

// A missing key and a null both count as not installed; any other value, even false, counts as
// installed.
bool isInstalled(const json& stored) {
    return !stored.value("installed", json{}).is_null();
}

/// Why the stored object is not a profile that serves as it stands, if it is not. Without its install marker
/// it would be installed afresh, so a repair keeps nothing of it.
Storage::Verdict faultIn(const json& stored) {
    if (!isInstalled(stored)) return {.fault = "it has no install marker", .mendable = false};
    // A throwaway profile: only the list of faulty keys is wanted here.
    SaveProfile read;
    const std::vector<std::string> faults = readProfileKeys(stored, read);
    return {.fault = faults.empty() ? "" : "it has bad values for " + listed(faults)};
}

} // namespace

GearLoadout ContinueRecord::installedGear() {
    GearLoadout gear;
    gear.fit(GearId::advancedWarTech);
    gear.fit(GearId::silverStariumPatches);
    gear.fit(GearId::warlordCorpAugment);
    return gear;
}

bool SaveProfile::isDue(Guide guide) const {
    const auto found = guides.find(nameOf(guide));
    // A guide with no entry is not due, so erasing its key, as installTestProfile does, switches
    // it off.
    return found != guides.end() && found->second;
}

void SaveProfile::setDue(Guide guide, bool due) {
    guides[std::string{nameOf(guide)}] = due;
}

SaveProfile openProfile(Storage& storage) {
    json stored = storage.load(faultIn);
    if (!isInstalled(stored)) return install(storage, std::move(stored), {});

    SaveProfile profile;
    const bool repaired = !readProfileKeys(stored, profile).empty();
    // Moved only after readProfileKeys is done with it, since the keys go with the move.
    profile.otherKeys = std::make_shared<const json>(std::move(stored));
    if (repaired) writeProfile(storage, profile);
    return profile;
}

SaveProfile installTestProfile(Storage& storage) {
    SaveProfile profile;
    for (const int id : {11, 12, 1, 13, 4, 5, 6}) profile.techUnlocked.push_back(static_cast<TechId>(id));
    profile.guides.erase(std::string{nameOf(Guide::trader)});
    return install(storage, storage.load(), profile);
}

void writeProfile(Storage& storage, const SaveProfile& profile) {
    json stored = profile.otherKeys ? *profile.otherKeys : reservedKeys();
    stored["installed"] = true;
    // Has to follow the copy, which still holds the values as loaded: the other way round, they
    // would replace the newer ones.
    writeProfileKeys(stored, profile);
    storage.store(stored);
}

} // namespace vw
