/*
 * Checks how openProfile and writeProfile treat stored saves: a first launch, a full round trip,
 * bad single values, a bad run, and files damaged in one or both copies. Tests on MemoryStorage
 * put JSON into `stored`, open it, then look at `stored` and the counters beside it. Tests on
 * FileStorage write cache.json, and in some cases cache.json.good, into a scratch folder and read
 * the files back, with the numbered .damaged files that keep the rejected text. The JSON builders
 * supply both input and expected result in several tests, so a change to one moves both sides.
 */
#include "state/profile.h"

#include <gmock/gmock.h>

#include "platform/file_storage.h"
#include "platform/memory_storage.h"
#include "support/scratch_folder.h"

namespace vw {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Takes the install values from openProfile itself, by opening an empty storage and returning what
// was stored there, so a changed default reaches the tests that build on it.
json installedProfile() {
    MemoryStorage storage;
    openProfile(storage);
    return storage.stored;
}

/// The profile of a player who is well into the game, and in the middle of a run.
json veteranProfile() {
    json profile = installedProfile();
    // update replaces whole top-level values, so "guides" ends up with just these two keys, while
    // keys not named here, such as the install marker, keep their install values.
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
    // The second open finds what the first one stored and must not store again, hence a storeCount
    // of 1.
    openProfile(storage);

    EXPECT_EQ(storage.storeCount, 1);
    EXPECT_EQ(storage.damagedCopies, 0);
    // These literals pin the install values themselves; a comparison with installedProfile() would
    // follow a changed default without failing.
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
    // Equality covers the parts the game has no use for as well: the key "fromALaterVersion" and
    // the null "tips" must survive the round trip.
    EXPECT_EQ(storage.stored, veteranProfile());
    // "plus" is read as no special ability, yet the comparison above demands that the text is
    // still there after the write.
    EXPECT_EQ(profile.continueRun.specialAbility, std::nullopt);
    EXPECT_TRUE(profile.isDue(Guide::normalDone));
}

TEST(Profile, ARepairGivesABadValueItsInstallValueAndKeepsTheGoodEntriesOfAListOrMap) {
    // The key, its bad value, and what the repair makes of it.
    const json faults = json::parse(R"([
        ["difMax", 5, 0], ["difMax", 1.5, 0], ["crewRank", 21, 0], ["crewRank", "5", 0], ["crewRank", -1, 0],
        ["starium", -5, 0], ["starium", 2e9, 0], ["starium", 1.2e29, 0], ["starium", 1e300, 0],
        ["toured", 1, false], ["tips", 0, 1],
        ["tech", [0, null, 99, null], [0, null, null, null]], ["tech", [0], [0, null, null, null]],
        ["tech", [0, 99, 24, 1, 2], [0, null, 24, 1]], ["techUnlocked", [24, null, 0, 99], [24, 0]],
        ["techUnlocked", {}, []], ["difCompletes", [1, 2, 3], [1, 2, 3, 0]],
        ["difCompletes", [1, -2, 3, 4], [1, 0, 3, 4]],
        ["crewStats", {"fire": [], "speed": 9},
         {"damage": 0, "fire": 0, "speed": 9, "armor": 0, "find": 0, "ammo": 0, "regen": 0}],
        ["guides", {"trader": "yes", "normalDone": true, "new": 2}, {"trader": true, "normalDone": true}]
    ])");
    for (const json& fault : faults) {
        SCOPED_TRACE(fault.dump());
        const std::string key = fault[0];
        MemoryStorage storage;
        storage.stored = veteranProfile();
        storage.stored[key] = fault[1];
        openProfile(storage);
        // The second open must find nothing left to repair; the count of one damaged copy below
        // holds for both opens together.
        openProfile(storage);

        // Only the faulty key may differ from the veteran's profile, so a repair that touched a
        // neighbouring value would fail here.
        json expected = veteranProfile();
        expected[key] = fault[2];
        EXPECT_EQ(storage.stored, expected);
        EXPECT_EQ(storage.damagedCopies, 1);
    }
}

// The values of a run depend on each other, so one bad value clears continueExist and resets the
// whole record, while progress outside the run, such as the 77 Starium, stays. Each row spoils one
// key of an otherwise good run: the event line [5, 9, 1, 10, 4], for instance, differs from the
// good one only in its last number.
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

// A null or absent key counts as unset and takes its default without a damaged copy. That holds
// inside crewStats too, and for a run whose flag is set while its other keys are absent.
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
    // Five above the limit: the total comes back as the limit itself, unlike the stored 2e9 of the
    // repair test, which falls back to 0.
    profile.starium = 1'000'000'005;
    writeProfile(storage, profile);

    EXPECT_EQ(openProfile(storage).starium, 1'000'000'000);
    EXPECT_EQ(storage.damagedCopies, 0);
}

TEST(Profile, AFileThatIsNoProfileIsKeptAndReplaced) {
    // The last text is a well-formed object, but it has no install marker, so its 5 Starium are
    // not taken over. There is no good copy in the folder to fall back on.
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

/// A veteran's progress, held in both copies: Starium, 26 tech and a run to resume.
json veteranWithTech() {
    json profile = veteranProfile();
    profile["starium"] = 1260;
    json unlocked = json::array();
    for (int tier = 0; tier < techTierCount; ++tier) {
        for (const TechId id : techOfTier(tier)) unlocked.push_back(id);
    }
    // Keeps the first 26 in tier order, which needs at least 26 techs over all tiers. The tests
    // below expect this count as a literal.
    unlocked.erase(unlocked.begin() + 26, unlocked.end());
    profile["techUnlocked"] = unlocked;
    profile["techNewID"] = json::array();
    return profile;
}

TEST(Profile, NoAccidentToOneCopyOrToOneValueLosesTheVeteransProgress) {
    const json veteran = veteranWithTech();
    const auto with = [&](const char* key, const json& value) {
        json changed = veteran;
        changed[key] = value;
        return changed.dump();
    };
    json unknownTech = veteran;
    // The 27th entry; dropping it alone gives back exactly the veteran's list.
    unknownTech["techUnlocked"].push_back(99);
    json unmarked = veteran;
    unmarked.erase("installed");
    struct Accident {
        const char* what;
        std::optional<std::string> latest; ///< Missing where empty.
        bool inBoth = false;               ///< The good copy holds the same; else it is the veteran's.
    };
    // In all rows but the last the good copy is whole and must win, even where the latest could be
    // repaired: Starium of -5 would be mended to 0, but the test expects 1260.
    const std::vector<Accident> accidents{
        {"the latest copy missing", std::nullopt},
        {"an empty object", "{}"},
        {"no install marker", unmarked.dump()},
        {"one unknown tech", unknownTech.dump()},
        {"Starium below 0", with("starium", -5)},
        {"Starium too large", with("starium", 2e9)},
        {"Starium far too large", with("starium", 1.2e29)},
        {"a crew rank below 0", with("crewRank", -1)},
        // Neither copy serves, so the repair keeps all but the one unknown tech.
        {"one unknown tech in both copies", unknownTech.dump(), true},
    };
    for (const Accident& accident : accidents) {
        SCOPED_TRACE(accident.what);
        const ScratchFolder folder;
        if (accident.latest) folder.write("cache.json", *accident.latest);
        // A row with inBoth needs a latest text, since it is dereferenced here.
        folder.write("cache.json.good", accident.inBoth ? *accident.latest : veteran.dump());
        {
            // The inner block ends the storage's life before the files are read back below.
            FileStorage storage(folder / "cache.json");
            const SaveProfile profile = openProfile(storage);
            EXPECT_EQ(profile.starium, 1260);
            EXPECT_EQ(profile.techUnlocked.size(), 26);
            EXPECT_TRUE(profile.continueExist);
        }
        for (const char* copy : {"cache.json", "cache.json.good"}) {
            EXPECT_EQ(json::parse(folder.read(copy)), veteran) << copy;
        }
        // The damaged text is kept once, even where both copies held it.
        EXPECT_EQ(fs::exists(folder / "cache.json.damaged-1"), accident.latest.has_value());
        EXPECT_FALSE(fs::exists(folder / "cache.json.damaged-2"));
        if (accident.latest) {
            EXPECT_EQ(folder.read("cache.json.damaged-1"), *accident.latest);
        }
    }
}

// Neither copy is whole here, and the choice falls on the good one, whose only fault is the
// unknown tech. The unmarked latest loses even though its progress equals the veteran's.
TEST(Profile, ACopyWithoutItsInstallMarkerGivesWayToARepairOfTheOther) {
    const json veteran = veteranWithTech();
    json unknownTech = veteran;
    unknownTech["techUnlocked"].push_back(99);
    json unmarked = veteran;
    unmarked.erase("installed");
    for (const std::string& latest : {std::string("{}"), unmarked.dump()}) {
        SCOPED_TRACE(latest.substr(0, 20));
        const ScratchFolder folder;
        folder.write("cache.json", latest);
        folder.write("cache.json.good", unknownTech.dump());
        FileStorage storage(folder / "cache.json");
        const SaveProfile profile = openProfile(storage);
        EXPECT_EQ(profile.starium, 1260);
        EXPECT_EQ(profile.techUnlocked.size(), 26);
        EXPECT_TRUE(profile.continueExist);
        EXPECT_EQ(json::parse(folder.read("cache.json")), veteran);
        EXPECT_EQ(folder.read("cache.json.damaged-1"), latest);
        // The two rejected texts differ, so each gets a numbered file of its own, the latest
        // copy's first.
        EXPECT_EQ(folder.read("cache.json.damaged-2"), unknownTech.dump());
    }
}

} // namespace
} // namespace vw
