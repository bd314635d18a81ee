/*
 * Describes the enemy formations as data: which units enter, where, how they move and how long to
 * wait between them. A squad is a list of tokens read in order, made by `flies` and `brakes` for
 * units and `wait` for pauses. Groups sit one level above and name the squads that one squad-line
 * wave plays together. The lookups at the end serve both tables, and the type of the id decides
 * which one is searched.
 */
#include "catalogues/squads.h"

#include "catalogues/lookup.h"

namespace vw {
namespace {

using enum AniType;
using enum SquadTier;
using Kind = decltype(SquadUnit::kind);

constexpr double offLeft = SquadUnit::offLeft;
// Units that start here need a negative horizontal speed. The two side markers lie evenly around x
// = 160, since (-40 + 360) / 2 = 160, which is why mirrored pairs such as 20 and 300 in the ambush
// add up to 320.
constexpr double offRight = SquadUnit::offRight;
// Goes into `y`, unlike the two side markers. The ambush starts here with a speed of -5, and
// negative is upwards; 0.05 is added per frame, so the climb ends after 100 frames and the units
// drop back.
constexpr double offBottom = SquadUnit::offBottom;
// An empty height, which makes the unit use the one random height of its squad. The three units of
// `strayFile` therefore follow each other along the same line instead of being scattered. It fits
// `flies` only, because `brakes` takes a plain number for `y`.
constexpr std::optional<double> anyHeight;

// A unit whose speed may pass through zero and turn round. In the wedge the speed is 2 and changes
// by -0.008 per frame, so it reaches zero after 250 frames, about 250 pixels in, and then the unit
// flies back the way it came. Leaving out `changeMove` gives a straight flight at constant speed.
// `kind` accepts either a tier, which the wave turns into an alien, or a fixed `EnemyId` such as
// the penetrator.
SquadUnit flies(Kind kind, double x, std::optional<double> y, Point move, Point changeMove = {}) {
    return {.kind = kind, .x = x, .y = y, .move = move, .changeMove = changeMove};
}

// A unit that slows down and then holds its place, because `stops` keeps a speed at 0 instead of
// letting it change sign. `changeMove` has to oppose `move`, or the unit would never brake. In
// `surround`, 50 less 5 per frame is used up after 10 frames. Uneven values work too: in the
// blockade 36 falls to 1 after 7 frames, and the next step would give -4, so it becomes 0. The
// later units there start faster, at 42 and 47.5, and so come to rest further in.
SquadUnit brakes(Kind kind, double x, double y, Point move, Point changeMove) {
    return {.kind = kind, .x = x, .y = y, .move = move, .changeMove = changeMove, .stops = true};
}

// A pause before the next token. Units with no wait between them enter together, so a wait at the
// end of a squad matters when the squad repeats: `risingFile` has one unit, `wait(50)` and `repeat
// = 3`, which gives four units 50 frames apart, and without that wait they would all enter at
// once. A wait may also come first, as in `heavyGuard`, to hold the whole squad back.
SquadWait wait(int frames) {
    return {frames};
}

// clang-format off
const SquadEntry squads[] = {
    {.id = SquadId::risingFile, .aniType = aniFromOutside, .repeat = 3,
     .squad = {flies(light, offRight, 80, {-0.6, -1}, {0, 0.003}), wait(50)}},

    {.id = SquadId::sinkingFile, .aniType = aniNormal,
     .squad = {flies(light, offLeft, -80, {0.6, 1}, {0, -0.003}), wait(80),
               flies(light, offLeft, -80, {0.6, 1}, {0, -0.003}), wait(80),
               flies(light, offLeft, -80, {0.6, 1}, {0, -0.003})}},

    {.id = SquadId::block, .aniType = aniNormal, .swapable = true,
     .squad = {flies(light, offLeft, -40, {1, 0}),
               flies(light, offLeft, 0, {1, 0}),
               flies(light, offLeft, 40, {1, 0}), wait(90),
               flies(light, offLeft, -40, {1, 0}),
               flies(light, offLeft, 0, {1, 0}),
               flies(light, offLeft, 40, {1, 0}), wait(90),
               flies(light, offLeft, -40, {1, 0}),
               flies(light, offLeft, 0, {1, 0}),
               flies(light, offLeft, 40, {1, 0})}},

    {.id = SquadId::strayFile, .aniType = aniFromOutside, .swapable = true,
     .squad = {flies(light, offLeft, anyHeight, {0.6, 0}), wait(60),
               flies(light, offLeft, anyHeight, {0.6, 0}), wait(60),
               flies(light, offLeft, anyHeight, {0.6, 0})}},

    {.id = SquadId::braid, .aniType = aniNormal,
     .squad = {flies(light, offLeft, -40, {0.8, -0.7}, {0, 0.005}),
               flies(light, offLeft, 40, {0.8, 0.7}, {0, -0.005}), wait(60),
               flies(light, offLeft, -40, {0.8, -0.7}, {0, 0.005}),
               flies(light, offLeft, 40, {0.8, 0.7}, {0, -0.005}), wait(60),
               flies(light, offLeft, -40, {0.8, -0.7}, {0, 0.005}),
               flies(light, offLeft, 40, {0.8, 0.7}, {0, -0.005}), wait(60),
               flies(light, offLeft, -40, {0.8, -0.7}, {0, 0.005}),
               flies(light, offLeft, 40, {0.8, 0.7}, {0, -0.005})}},

    {.id = SquadId::crossing, .aniType = aniNormal, .swapable = true, .repeat = 1,
     .squad = {flies(light, offLeft, -80, {2, 0.3}, {-0.007, 0}),
               flies(light, offRight, -80, {-2, 0.3}, {0.007, 0}), wait(90)}},

    {.id = SquadId::swoop, .aniType = aniFromOutside, .repeat = 1,
     .squad = {flies(light, offLeft, 0, {1, -1.5}, {0, 0.02}), wait(30)}},

    {.id = SquadId::penetratorPincer, .aniType = aniFromOutside, .randomY = 45,
     .squad = {flies(EnemyId::penetrator, offRight, 0, {-2.25, 0}, {0.009, 0}),
               flies(EnemyId::penetrator, offLeft, 0, {2.25, 0}, {-0.009, 0})}},

    {.id = SquadId::penetratorFile, .aniType = aniNormal, .swapable = true, .repeat = 1, .randomY = 45,
     .squad = {flies(EnemyId::penetrator, offLeft, 0, {1, 0}), wait(90)}},

    {.id = SquadId::wedge, .aniType = aniFromOutside,
     .squad = {flies(light, offLeft, 0, {2, 0}, {-0.008, 0}), wait(30),
               flies(light, offLeft, -60, {2, 0}, {-0.008, 0}),
               flies(light, offLeft, 60, {2, 0}, {-0.008, 0})}},

    {.id = SquadId::weave, .aniType = aniNormal, .swapable = true, .repeat = 1,
     .squad = {flies(light, offLeft, -90, {2, -1.5}, {0, 0.01}),
               flies(light, offLeft, 30, {2, 1.5}, {0, -0.01}), wait(30)}},

    {.id = SquadId::ambush, .aniType = aniNormal,
     .squad = {flies(light, 20, offBottom, {0, -5}, {0.03, 0.05}),
               flies(light, 300, offBottom, {0, -5}, {-0.03, 0.05})}},

    {.id = SquadId::doubleCrossing, .aniType = aniNormal,
     .squad = {flies(light, offLeft, 0, {2, 0.5}, {0, -0.015}),
               flies(light, offRight, 0, {-2, 0.5}, {0, -0.015}),
               flies(light, offLeft, 60, {2, 0.5}, {0, -0.015}),
               flies(light, offRight, 60, {-2, 0.5}, {0, -0.015})}},

    {.id = SquadId::hop, .aniType = aniSpawn,
     .squad = {flies(light, 100, 0, {0, -4}, {-0.005, 0.2}), wait(10),
               flies(light, 160, 0, {0, -4}, {0, 0.2}), wait(10),
               flies(light, 220, 0, {0, -4}, {0.005, 0.2})}},

    {.id = SquadId::penetratorGate, .aniType = aniSpawn, .swapable = true, .randomX = 90, .randomY = 45,
     .squad = {flies(EnemyId::penetrator, 25, 0, {-0.5, 0}, {0.005, 0}),
               flies(EnemyId::penetrator, 295, 0, {0.5, 0}, {-0.005, 0})}},

    {.id = SquadId::heavyHop, .aniType = aniSpawn,
     .squad = {flies(heavy, 100, 0, {0, -2}, {0, 0.02}),
               flies(heavy, 160, 0, {0, -2}, {0, 0.02}),
               flies(heavy, 220, 0, {0, -2}, {0, 0.02})}},

    {.id = SquadId::heavyWedge, .aniType = aniFromOutside, .swapable = true,
     .squad = {flies(heavy, offLeft, -70, {2, 0}, {-0.007, 0}), wait(15),
               flies(heavy, offLeft, -120, {2, 0}, {-0.007, 0}), wait(15),
               flies(heavy, offLeft, -20, {2, 0}, {-0.007, 0})}},

    {.id = SquadId::climbingPairs, .aniType = aniNormal, .swapable = true, .repeat = 3,
     .squad = {flies(light, offLeft, -100, {2, 0}, {-0.005, -0.005}),
               flies(light, offLeft, -60, {2, 0}, {0.005, -0.005}), wait(30)}},

    {.id = SquadId::shadowflameFile, .aniType = aniNormal, .swapable = true, .repeat = 2,
     .squad = {flies(EnemyId::shadowflame, offLeft, -60, {1.8, 0}), wait(25)}},

    {.id = SquadId::surround, .aniType = aniNormal,
     .squad = {brakes(light, offLeft, -100, {50, 0}, {-5, 0}),
               brakes(light, offRight, -100, {-50, 0}, {5, 0}),
               brakes(light, 160, -280, {0, 50}, {0, -5})}},

    {.id = SquadId::blockade, .aniType = aniNormal,
     .squad = {brakes(light, offLeft, -50, {36, 0}, {-5, 0}), wait(6),
               brakes(light, offLeft, -50, {42, 0}, {-5, 0}), wait(6),
               brakes(light, offLeft, -50, {47.5, 0}, {-5, 0}), wait(6),
               brakes(heavy, 160, -280, {0, 40}, {0, -5})}},

    {.id = SquadId::farWedges, .aniType = aniBackground, .swapable = true, .repeat = 3,
     .squad = {flies(light, offLeft, 0, {1, 0}), wait(30),
               flies(light, offLeft, -60, {1, 0}),
               flies(light, offLeft, 60, {1, 0})}},

    {.id = SquadId::farWeave, .aniType = aniBackground, .repeat = 3,
     .squad = {flies(light, offLeft, -60, {2, -1.5}, {0, 0.03}),
               flies(light, offLeft, 60, {2, 1.5}, {0, -0.03}), wait(30)}},

    {.id = SquadId::farBlock, .aniType = aniBackground, .swapable = true,
     .squad = {flies(light, offLeft, -40, {0.5, 0}),
               flies(light, offLeft, 0, {0.5, 0}),
               flies(light, offLeft, 40, {0.5, 0}), wait(90),
               flies(light, offLeft, -40, {0.5, 0}),
               flies(heavy, offLeft, 0, {0.5, 0}),
               flies(light, offLeft, 40, {0.5, 0}), wait(90),
               flies(light, offLeft, -40, {0.5, 0}),
               flies(light, offLeft, 0, {0.5, 0}),
               flies(light, offLeft, 40, {0.5, 0})}},

    {.id = SquadId::farStream, .aniType = aniBackground, .swapable = true, .repeat = 10,
     .squad = {flies(light, offLeft, 0, {3, 0}), wait(20)}},

    {.id = SquadId::farDive, .aniType = aniBackground, .repeat = 3,
     .squad = {flies(light, offLeft, -260, {2, 2}),
               flies(light, 40, -260, {2, 2}),
               flies(light, offLeft, -220, {2, 2}), wait(45)}},

    {.id = SquadId::garrison, .aniType = aniSpawn, .swapable = true, .randomX = 90, .randomY = 45,
     .squad = {flies(light, 30, -60, {0, 0}), wait(5),
               flies(light, 70, -60, {0, 0}), wait(5),
               flies(light, 110, -60, {0, 0}), wait(15),
               flies(light, 290, -60, {0, 0}), wait(5),
               flies(light, 250, -60, {0, 0}), wait(5),
               flies(light, 210, -60, {0, 0}), wait(15),
               flies(light, 100, 20, {0, 0}), wait(5),
               flies(light, 150, 20, {0, 0}), wait(5),
               flies(light, 200, 20, {0, 0}), wait(15),
               flies(light, 100, -140, {0, 0}), wait(5),
               flies(light, 150, -140, {0, 0}), wait(5),
               flies(light, 200, -140, {0, 0}), wait(90),
               flies(light, 60, 60, {0, 0}), wait(5),
               flies(light, 100, 60, {0, 0}), wait(5),
               flies(light, 140, 60, {0, 0}), wait(5),
               flies(light, 180, 60, {0, 0}), wait(5),
               flies(light, 220, 60, {0, 0}), wait(5),
               flies(light, 260, 60, {0, 0})}},

    {.id = SquadId::phalanx, .aniType = aniSpawn,
     .squad = {brakes(light, 115, -280, {-2, 5}, {0.04, -0.037}),
               brakes(light, 130, -280, {0, 5}, {0, -0.037}),
               brakes(light, 195, -280, {0, 5}, {0, -0.037}),
               brakes(light, 215, -280, {2, 5}, {-0.04, -0.037}), wait(15),
               brakes(light, 115, -280, {-2, 5}, {0.04, -0.045}),
               brakes(light, 130, -280, {0, 5}, {0, -0.045}),
               brakes(light, 195, -280, {0, 5}, {0, -0.045}),
               brakes(light, 215, -280, {2, 5}, {-0.04, -0.045}), wait(15),
               brakes(light, 115, -280, {-2, 5}, {0.04, -0.055}),
               brakes(light, 130, -280, {0, 5}, {0, -0.055}),
               brakes(light, 195, -280, {0, 5}, {0, -0.055}),
               brakes(light, 215, -280, {2, 5}, {-0.04, -0.055}), wait(15),
               brakes(light, 115, -280, {-2, 5}, {0.04, -0.07}),
               brakes(light, 130, -280, {0, 5}, {0, -0.07}),
               brakes(light, 195, -280, {0, 5}, {0, -0.07}),
               brakes(light, 215, -280, {2, 5}, {-0.04, -0.07}), wait(15),
               brakes(light, 115, -280, {-2, 5}, {0.04, -0.095}),
               brakes(light, 130, -280, {0, 5}, {0, -0.095}),
               brakes(light, 195, -280, {0, 5}, {0, -0.095}),
               brakes(light, 215, -280, {2, 5}, {-0.04, -0.095})}},

    {.id = SquadId::crossfire, .aniType = aniNormal, .repeat = 20,
     .squad = {flies(light, offLeft, -120, {2, 1.2}), wait(15),
               flies(light, offRight, -120, {-2, 1.2}), wait(30)}},

    {.id = SquadId::heavyGuard, .aniType = aniSpawn,
     .squad = {wait(45),
               brakes(heavy, 115, -280, {-2, 5}, {0.04, -0.095}),
               brakes(heavy, 130, -280, {0, 5}, {0, -0.095}),
               brakes(heavy, 195, -280, {0, 5}, {0, -0.095}),
               brakes(heavy, 215, -280, {2, 5}, {-0.04, -0.095})}},

    {.id = SquadId::updraft, .aniType = aniNormal,
     .squad = {flies(light, 60, 280, {0, -0.5}, {0, -0.5}), wait(5),
               flies(light, 260, 280, {0, -0.5}, {0, -0.5})}},
};

// The squads of a group run side by side, each on its own clock. In the siege the crossfire and
// the updraft start at once while the heavy guard waits its 45 frames. The crossfire lasts
// longest: 21 plays of 15 + 30 frames make 945. Garrison and phalanx are groups of a single squad,
// so that a wave can name them by a group id too.
const SquadGroupEntry groups[] = {
    {.id = SquadGroupId::garrison, .squads = {SquadId::garrison}},
    {.id = SquadGroupId::phalanx, .squads = {SquadId::phalanx}},
    {.id = SquadGroupId::siege, .squads = {SquadId::heavyGuard, SquadId::crossfire, SquadId::updraft}},
};
// clang-format on

} // namespace

// The rows hold vectors, so the table is filled when the program starts and not at compile time.
// Don't call this from the initializer of a global in another source file, which might run before
// the table is built.
std::span<const SquadEntry> allSquads() {
    return squads;
}

// Squad ids have gaps (0 to 20, 100 to 104, 200 to 204), so an id can't serve as an index and the
// row is found by its `id`. A new enumerator needs a row of its own in the table.
const SquadEntry& generateSquadDetails(SquadId id) {
    return lookUp(allSquads(), id);
}

// Built at program start like the squads, with the same limit on early calls.
std::span<const SquadGroupEntry> allSquadGroups() {
    return groups;
}

// Overload for groups. `garrison` and `phalanx` exist in both enums, as 200 and 201 here for
// squads but 300 and 301 for groups, so the enum type written at the call picks the table. Scoped
// enums don't convert into each other, so a mix-up fails to compile.
const SquadGroupEntry& generateSquadDetails(SquadGroupId id) {
    return lookUp(allSquadGroups(), id);
}

} // namespace vw
