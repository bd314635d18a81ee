#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "platform/asset_names.h"

namespace vw {

/// The two captions that open the story.
inline constexpr std::array<std::string_view, 2> storyCaptions{
    "The Devor came from the void, and devoured our stars.",
    "One ship remains to follow in their wake.",
};

/// Whom a speech bubble shows, and what its name plate says.
struct Speaker {
    ClipName portrait;
    std::string_view title;
    std::string_view name;
};

namespace speakers {
inline constexpr Speaker captain{"crew_captain", "Captain", "Book"};
inline constexpr Speaker engineer{"crew_engineer", "Engineer", "Bob"};
inline constexpr Speaker gunner{"crew_gunner", "Gunner", "Roll"};
inline constexpr Speaker lady{"crew_miss", "Lady", "Tom"};
inline constexpr Speaker titan{"crew_yrian0", "The Titan", "Khobic"};
inline constexpr Speaker stormer{"crew_yrian2", "The Stormer", "Rhobic"};
inline constexpr Speaker ancient{"crew_yrian1", "The Ancient", "Leseth"};
} // namespace speakers

struct TalkLine {
    Speaker speaker;
    int frames = 0;          ///< How long its bubble stays.
    std::string_view text{}; ///< At most three rows, broken by hand to fit the bubble.
};

struct Talk {
    int delay = 0; ///< Frames before the first line.
    std::vector<TalkLine> lines{};
};

/// "In" opens a boss fight and "Out" follows its defeat. Easy, Normal, Hard and Final are the four acts.
enum class CrewTalkId {
    intro1,
    intro2,
    intro3,
    intro4,
    loreTalk1,
    loreTalk2,
    loreTalk3,
    loreTalk4,
    loreTalk5,
    loreTalk6,
    loreTalk7,
    warp,
    meteorites,
    vortex,
    gala,
    galaRage,
    spirits,
    cacherage,
    titanEasyIn,
    titanEasyOut,
    titanNormalOut,
    stormerNormalIn,
    stormerHardIn,
    ancientHardIn,
    ancientFinalIn,
    ancientBattleshout,
    complete,
    endgame,
    end,
};

enum class BossTalkId {
    opening,
    titanEasyIn,
    titanEasyOut,
    titanNormalIn,
    titanNormalOut,
    titanHardIn,
    titanHardOut,
    titanFinalIn,
    titanFinalOut,
    stormerNormalIn,
    stormerNormalOut,
    stormerHardIn,
    stormerHardOut,
    stormerFinalIn,
    stormerFinalOut,
    ancientHardIn,
    ancientHardOut,
    ancientFinalIn,
    ancientFinalOut,
};

struct CrewTalkEntry {
    CrewTalkId id{};
    std::vector<Talk> variants{}; ///< One is picked, with equal chance, each time.
};

struct BossTalkEntry {
    BossTalkId id{};
    Talk talk{};
};

std::span<const CrewTalkEntry> allCrewTalks();
std::span<const BossTalkEntry> allBossTalks();

/// The variants of one of the crew's talks.
std::span<const Talk> crewTalks(CrewTalkId id);
const Talk& bossTalk(BossTalkId id);

} // namespace vw
