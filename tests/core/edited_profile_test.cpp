// Plays on randomly edited profiles. VOIDWAKE_PROFILE_CASES sets how many, and VOIDWAKE_PROFILE_SEED the seed
// of the first.

#include <cstdlib>

#include "screens/screens.h"
#include "screens/taps.h"
#include "state/flow.h"
#include "support/game_fixture.h"

namespace vw {
namespace {

using nlohmann::json;

// Gives the second argument only if the variable is unset. One that is set but empty or not a
// number counts as 0, since that is what atoi() returns.
int fromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : otherwise;
}

// Takes the profile that opening an empty storage leaves behind and lays a far advanced player
// over it, so that edits start from a run that can be resumed.
json playedProfile(Random& random) {
    MemoryStorage storage;
    openProfile(storage);
    json profile = storage.stored;
    profile.update(json::parse(R"({
        "intro": false, "toured": true, "starium": 500, "difMax": 3, "crewRank": 4, "tech": [0, 12, 24, 33],
        "techUnlocked": [0, 12, 24, 33, 5], "techNewID": [5], "continueExist": true, "continueNextTiny": 20,
        "continueNextMeteor": 20, "continuePlanetsCatched": [1, "a", 2, "b", 3, "c", 4, "d", 5, "e", 6, "f",
                                                             7, "g", 8, "h", 9, "i", 10, "j"]
    })"));
    json& planets = profile["continuePlanetsCatched"];
    // The list is flat, two members to a planet, so the cut must fall on an even index: a draw of
    // 3 keeps [1, "a", 2, "b", 3, "c"]. It needs at least planetKindCount pairs, or the iterator
    // would pass the end.
    planets.erase(planets.begin() + 2 * random.from(0, planetKindCount), planets.end());
    profile["continueDif"] = random.below(actCount);
    profile["continueEventCount"] = random.from(-1, 18);
    profile["continueEventCurrent"] = random.from(-1, 4);
    return profile;
}

/// Mostly numbers, for a value that is accepted goes further into the game than one that is refused.
json oddValue(Random& random) {
    static const json edges =
        json::parse("[0, -1, 0.5, 1e-300, -100, -125, -150, 400, 1e4, -1e4, 1e6, -1e6, 1e9]");
    static const json misfits = json::parse(
        R"([null, true, false, "", "plus", [], {}, [null], [[1]], {"a": 1}, 2147483648, 1e308, -1e308,
            18446744073709551615])");
    // Of 100 values about 35 are small whole numbers, 42 come from the edges (0.65 * 0.65) and 23
    // from the misfits.
    if (random.chance(0.35)) return random.from(0, 41);
    const json& values = random.chance(0.65) ? edges : misfits;
    return values[static_cast<std::size_t>(random.below(static_cast<int>(values.size())))];
}

/// Changes, removes or doubles one member of a list or map, or a member of that member.
void edit(json& container, Random& random) {
    // Needs a container with at least one member. The recursion below checks for that, and the
    // whole profile has too many keys for six edits to empty it.
    const auto member = std::next(container.begin(), random.below(static_cast<int>(container.size())));
    if (member->is_structured() && !member->empty() && random.chance(0.85)) {
        edit(*member, random);
    } else if (random.chance(0.15)) {
        container.erase(member);
    } else if (container.is_array() && random.chance(0.3)) {
        // The copy is made before the list grows, since growing can move the members that the
        // iterator points to.
        container.push_back(json(*member));
    } else {
        *member = oddValue(random);
    }
}

json editedProfile(Random& random) {
    json profile = playedProfile(random);
    for (int edits = random.from(1, 6); edits > 0; --edits) edit(profile, random);
    // A lone stat is seldom picked out of the whole profile, and the stats reach furthest.
    for (const char* key : {"continueStats", "crewStats"}) {
        // If an edit removed the key, this puts it back as null. is_object() then skips it, and
        // the null stays in the profile.
        json& stats = profile[key];
        if (stats.is_object() && !stats.empty() && random.chance(0.5)) edit(stats, random);
    }
    return profile;
}

class EditedProfile : public GameTest {
protected:
    void browseMenu(Random& random) {
        changeStage(game(), GameStage::menu);
        for (int taps = 0; taps < 12; ++taps) {
            wait(6);
            // A copy, because a tap can change the game's own list. With no button that takes
            // taps, the screen centre is tapped instead.
            std::vector<ButtonPtr> buttons = game().buttons;
            std::erase_if(buttons, [&](const ButtonPtr& button) { return !takesTaps(game(), *button); });
            tap(buttons.empty() ? screenCentre : random.pick(buttons)->clip->screenBounds().centre());
        }
    }

    void resumeAndFly(Random& random) {
        restoreRun(game());
        changeStage(game(), GameStage::battle);
        for (int drags = 0; drags < 15; ++drags) {
            const Point at{random.upTo(screenWidth), random.between(100, screenHeight)};
            touch(TouchPhase::begin, 0, at);
            wait(random.chance(0.3) ? 5 : 40);
            touch(TouchPhase::end, 0, at);
        }
    }
};

TEST_F(EditedProfile, IsPlayedOnAndWhatTheGameThenStoresReadsBack) {
    const int first = fromEnvironment("VOIDWAKE_PROFILE_SEED", 0);
    const int cases = fromEnvironment("VOIDWAKE_PROFILE_CASES", 300);
    int resumed = 0;
    for (int number = first; number < first + cases; ++number) {
        const auto seed = static_cast<std::uint64_t>(number);
        // One seed decides both the edits and the game's own chances, so a failing case can be
        // replayed alone from the number in its trace.
        Random random{seed};
        storage.stored = editedProfile(random);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + storage.stored.dump());

        const bool resumable = launch({}, seed).gameCache.continueExist;
        // The edited profile may be reported as damaged, so the count is noted after its first
        // launch. The later launches read what the game itself stored and must add nothing to it.
        const int faults = storage.damagedCopies;
        if (resumable) {
            resumeAndFly(random);
            ++resumed;
        }
        shutDown(game());
        launch({}, seed);
        browseMenu(random);
        shutDown(game());
        launch({}, seed);
        ASSERT_EQ(storage.damagedCopies, faults);
        // Starts each case with an empty record of sounds.
        audio = RecordingAudio{};
    }
    RecordProperty("resumed", resumed);
    // With the default 300 cases at least 75 must be resumed.
    EXPECT_GE(resumed, cases / 4) << "too few edits got past the profile's checks to test the game";
}

} // namespace
} // namespace vw
