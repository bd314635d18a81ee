#include "state/profile.h"

#include <gmock/gmock.h>

#include "platform/file_storage.h"
#include "platform/memory_storage.h"
#include "support/scratch_folder.h"

namespace vw {
namespace {

using nlohmann::json;

json installedProfile() {
    MemoryStorage storage;
    openProfile(storage);
    return storage.stored;
}

/// The profile of a player who is well into the game, and in the middle of a run.
json veteranProfile() {
    json profile = installedProfile();
    profile.update(json::parse(R"({
        "intro": false, "toured": true, "rated": true, "tips": null, "topScore": 41000, "starium": 77,
        "difMax": 2, "difCompletes": [3, 1, 0, 0], "tech": [0, null, 24, null], "techUnlocked": [24, 0],
        "techNewID": [24], "crewRank": 5, "guides": {"trader": false, "normalDone": true},
        "continueExist": true, "continueDif": 1, "continueEventCount": 6, "continueHP": 312.5,
        "continueSpecialAbility": "plus", "continueNextTiny": -1, "continuePlanetsCatched": [4, "Terra"],
        "continueEventLine": [5, 9, 1, 10, 3], "continueSquads": [301, 301], "fromALaterVersion": [1, "x"]
    })"));
    return profile;
}

TEST(Profile, IsInstalledAndStoredOnceAtTheFirstLaunch) {
    MemoryStorage storage;
    openProfile(storage);
    openProfile(storage);

    EXPECT_EQ(storage.storeCount, 1);
    EXPECT_EQ(storage.damagedCopies, 0);
    EXPECT_EQ(storage.stored["tech"], json::parse("[null, null, null, null]"));
    EXPECT_EQ(storage.stored["continueEventLine"], json({3, 1, 2, 9, 10}));
    EXPECT_EQ(
        storage.stored["continueGear"],
        json::parse(R"({"core": 3, "armor": 8, "wings": 4, "engine": 0, "booster": 0, "xbooster": 0})"));
}

TEST(Profile, WritesBackAllThatItRead) {
    MemoryStorage storage;
    storage.stored = veteranProfile();
    const SaveProfile profile = openProfile(storage);
    writeProfile(storage, profile);

    EXPECT_EQ(storage.damagedCopies, 0);
    EXPECT_EQ(storage.stored, veteranProfile());
    EXPECT_EQ(profile.continueRun.specialAbility, std::nullopt);
    EXPECT_TRUE(profile.isDue(Guide::normalDone));
}

TEST(Profile, ABadValueTakesItsInstallValueAndTheOthersStay) {
    const json faults = json::parse(R"([
        ["difMax", 5], ["difMax", 1.5], ["crewRank", 21], ["crewRank", "5"], ["starium", -1],
        ["starium", 1e300], ["tech", [0, null, 99, null]], ["tech", [0]], ["techUnlocked", [24, null]],
        ["techUnlocked", {}], ["difCompletes", [1, 2, 3]], ["crewStats", {"fire": []}], ["toured", 1],
        ["guides", {"trader": "yes"}], ["tips", 0]
    ])");
    for (const json& fault : faults) {
        SCOPED_TRACE(fault.dump());
        const std::string key = fault[0];
        MemoryStorage storage;
        storage.stored = veteranProfile();
        storage.stored[key] = fault[1];
        openProfile(storage);
        openProfile(storage);

        json expected = veteranProfile();
        expected[key] = installedProfile()[key];
        EXPECT_EQ(storage.stored, expected);
        EXPECT_EQ(storage.damagedCopies, 1);
    }
}

TEST(Profile, ABadRunIsDroppedWhole) {
    const json faults = json::parse(R"([
        ["continueDif", 4], ["continueEventCount", 19], ["continueEventCurrent", 5], ["continueHP", 0],
        ["continueSpecialCannon", 5], ["continueSpecialAbility", "minus"], ["continueSquads", []],
        ["continueEventLine", [5, 9, 1, 10, 4]], ["continueEventLine", [5]], ["continueGear", {"core": 99}],
        ["continuePlanetsCatched", [4]], ["continuePlanetsCatched", [4, "Terra", 4, "Terra"]]
    ])");
    for (const json& fault : faults) {
        SCOPED_TRACE(fault.dump());
        MemoryStorage storage;
        storage.stored = veteranProfile();
        storage.stored[fault[0].get<std::string>()] = fault[1];
        const SaveProfile profile = openProfile(storage);

        EXPECT_FALSE(profile.continueExist);
        EXPECT_EQ(profile.continueRun, ContinueRecord{});
        EXPECT_EQ(profile.starium, 77);
        EXPECT_EQ(storage.damagedCopies, 1);
    }
}

TEST(Profile, AnUnsetValueIsNoFault) {
    MemoryStorage storage;
    storage.stored = json::parse(
        R"({"installed": true, "continueExist": true, "difMax": null, "crewStats": {"fire": 9, "find": null}})");
    const SaveProfile profile = openProfile(storage);

    EXPECT_EQ(storage.damagedCopies, 0);
    EXPECT_TRUE(profile.continueExist);
    EXPECT_EQ(profile.crewStats, StatBlock{.fire = 9});
}

TEST(Profile, ATotalThatOutgrowsItsLimitIsNotLost) {
    MemoryStorage storage;
    SaveProfile profile = openProfile(storage);
    profile.starium = 1'000'000'005;
    writeProfile(storage, profile);

    EXPECT_EQ(openProfile(storage).starium, 1'000'000'000);
    EXPECT_EQ(storage.damagedCopies, 0);
}

TEST(Profile, AFileThatIsNoProfileIsKeptAndReplaced) {
    for (const std::string text : {"[1, 2]", "null", "{\"starium\": 5", "{\"starium\": 5}"}) {
        SCOPED_TRACE(text);
        const ScratchFolder folder;
        folder.write("cache.json", text);
        FileStorage storage(folder / "cache.json");

        EXPECT_EQ(openProfile(storage).starium, 0);
        EXPECT_EQ(folder.read("cache.json.damaged-1"), text);
        EXPECT_EQ(json::parse(folder.read("cache.json")), installedProfile());
    }
}

} // namespace
} // namespace vw
