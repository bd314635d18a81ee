// The crew's side of the story. In the first act they learn that the Sun still burns, in the second who has
// it, in the third why, and in the last they let it out.
//
// Book is calm and brief, and wants his garden back. Bob expects the worst and is usually right. Roll loves
// his cannon, Doris. Tom reports what she sees, drily, and counts things.

#include "catalogues/lookup.h"
#include "catalogues/talks.h"

namespace vw {
namespace {

using enum CrewTalkId;
using namespace speakers;

// clang-format off
const CrewTalkEntry talks[] = {
    // The opening.
    {intro1, {{15, {{gunner, 120, "There's one of the sun-eaters!\nAll cannons, FIRE!"}}}}},
    {intro2, {{45, {{lady, 90, "Target down. That leaves\nabout nine million."},
                    {gunner, 30, "Who's next?"},
                    {captain, 60, "Steady, Mr. Roll."},
                    {gunner, 30, "Never!"},
                    {engineer, 90, "Oh no. It had friends.\nLots of friends!"},
                    {gunner, 90, "Special cannons, then.\nWake up, Doris!"}}}}},
    {intro3, {{15, {{lady, 45, "Something's above us."},
                    {engineer, 45, "Is that a MOON?"},
                    {gunner, 120, "Moons don't have teeth, Bob.\nWe need a bigger Doris."}}}}},
    {intro4, {{15, {{captain, 75, "Not today. Fall back,\nall engines!"}}}}},

    // The first act: the trail.
    {loreTalk1, {{90, {{lady, 60, "We've lost them, Captain."},
                       {lady, 90, "No fleet, no Earth beacon,\nno Sun. Just us."},
                       {captain, 90, "Then we follow their wake.\nBut first, a drill."},
                       {gunner, 30, "Live ammo?"},
                       {gunner, 90, "He didn't say no!\nEveryone heard him."}}}}},
    {loreTalk2, {{15, {{gunner, 90, "Why do these things drop\nglitter when they pop?"},
                       {captain, 90, "Starium, Mr. Roll. Crumbs\nof the stars they ate."},
                       {captain, 90, "And this crumb is warm.\nTom, listen ahead."},
                       {lady, 90, "I know that hum. It's the Sun.\nStill burning."},
                       {gunner, 60, "Then I want it back."}}}}},
    {titanEasyIn, {{390, {{captain, 60, "Big things are\neasy to hit."}}}}},
    {titanEasyOut, {{120, {{engineer, 90, "He's running? From US?\nIs that allowed?"},
                           {lady, 90, "Running home to the Sun.\nI have his heading."}}}}},

    // The second act: the brothers.
    {loreTalk3, {{15, {{gunner, 90, "How does a Devor\ncough up a sun?"},
                       {captain, 90, "First we ask politely.\nThen we ask Doris."},
                       {engineer, 60, "Could we ask\nfrom farther away?"},
                       {gunner, 60, "Doris likes to be close."}}}}},
    {titanNormalOut, {{15, {{captain, 120, "He is only the porter.\nI should like to meet\nthe owner."}}}}},
    {loreTalk4, {{15, {{gunner, 90, "I've cracked open hundreds.\nNot one sun inside!"},
                       {engineer, 90, "They don't keep the light.\nThey pass it on."},
                       {engineer, 90, "The stars all go to one\nawful, enormous place."},
                       {captain, 90, "The thing that chased us.\nWho guards the way?"},
                       {lady, 60, "A storm. It's laughing."}}}}},
    {stormerNormalIn, {{15, {{gunner, 90, "My hair's standing up.\nI look amazing."},
                             {captain, 90, "That will be the brother.\nMind the lightning."}}}}},

    // The third act: the Ancient.
    {loreTalk5, {{15, {{lady, 90, "Four thousand suns ahead,\nall inside one creature."},
                       {captain, 90, "Leseth. We came for one.\nWe'll take them all."}}}}},
    {stormerHardIn, {{15, {{gunner, 90, "Sparky's back!\nDoris, say hello."}}}}},
    {loreTalk6, {{15, {{captain, 90, "We ran from Leseth once.\nAnyone may stay behind."},
                       {engineer, 60, "I'm terrified.\nI'm also coming."},
                       {gunner, 60, "That's our Bob!"}}}}},
    {ancientHardIn, {{15, {{lady, 60, "There. Our Sun\nis in there."},
                           {engineer, 90, "That shell's too full.\nWe can crack it!"}}}}},

    // The last act: morning.
    {loreTalk7, {{15, {{captain, 90, "Last watch, everyone.\nLet us fetch the morning."}}}}},
    {ancientFinalIn, {{15, {{engineer, 90, "She'll hold, Captain.\nFor once, I'm sure."},
                            {gunner, 90, "Now I'm scared.\nOne last song, Doris."}}}}},
    {ancientBattleshout, {{90, {{gunner, 60, "Spit. Them. OUT!"}}}}},
    {endgame, {{15, {{engineer, 90, "The shell's splitting!\nThey're all coming out!"},
                     {gunner, 75, "Good girl, Doris.\nYou can rest now."},
                     {lady, 90, "One star. Ten. A thousand.\nI've... lost count."},
                     {lady, 90, "And a small yellow one,\nheading for home."},
                     {captain, 60, "Good morning, everyone.\nFollow it."}}}}},

    // Warnings.
    {meteorites, {{1, {{lady, 90, "Meteors. Watch the markers\nand be somewhere else."},
                       {gunner, 90, "Guns locked? I have to just\nLOOK at them?"}}}}},
    {vortex, {{1, {{lady, 90, "A vortex, where a star was.\nIt's throwing rocks."},
                   {captain, 90, "Hold fire and find the gaps.\nGently does it."}}}}},
    {gala, {{1, {{lady, 90, "Galacticons. Harmless,\nunless someone shoots one."},
                 {engineer, 90, "Roll, don't. Roll?\nWhy is he smiling?"}}}}},
    {galaRage, {{1, {{captain, 60, "Now they are cross.\nDodge, please."}}}}},
    {spirits, {{1, {{engineer, 90, "G-ghosts! I knew space\nwould have ghosts!"},
                    {captain, 90, "The dead of darkened worlds.\nLet them pass."}}}}},
    {cacherage, {{1, {{lady, 90, "Starium carriers, unguarded.\nTap them open. Quickly."}}},
                 {1, {{gunner, 90, "Loot! Smash them open\nbefore they get away!"}}},
                 {5, {{captain, 90, "The Devor have dropped\ntheir shopping.\nHelp yourselves."}}}}},

    // Leaving, one way or another.
    {warp, {{1, {{captain, 60, "Into their wake. Warp."}}},
            {1, {{captain, 60, "Hold on to your tea."}}},
            {1, {{captain, 60, "Deeper, then. Take us in."}}}}},
    {complete, {{15, {{engineer, 90, "We're alive! I checked twice.\nCan we go now?"},
                      {captain, 60, "Yes, Bob. Well done."}}},
                {15, {{lady, 90, "Sector clear. The Sun\nsounds a little closer."},
                      {captain, 60, "Mark the way.\nWe'll be back."}}},
                {15, {{engineer, 90, "The hull is mostly tape\nand good manners now."},
                      {captain, 90, "We mend, and go on.\nMy tomatoes need sun."}}}}},
    {end, {{5, {{gunner, 90, "Doris! Speak to me!"}}},
           {5, {{engineer, 90, "I hate being right!"}}},
           {5, {{lady, 90, "Hull at zero.\nI counted twice."}}},
           {5, {{gunner, 90, "No fair! I wasn't finished!"}}},
           {5, {{captain, 90, "To the pods.\nWe shall try again."}}},
           {5, {{engineer, 90, "That part was important!"}}}}},
};
// clang-format on

} // namespace

// Rows are grouped by act, then into warnings and departures, but that order is for the reader, as
// crewTalks finds a row by its id. Only some moments of the boss fights have a row: titanEasyIn,
// titanEasyOut, titanNormalOut, stormerNormalIn, stormerHardIn, ancientHardIn and ancientFinalIn.
// The boss table has 18 rows for fights, so a boss talk doesn't imply that the crew has something
// to say at the same moment.
std::span<const CrewTalkEntry> allCrewTalks() {
    // An entry is an id and its variants, and a variant is a number followed by its lines. The
    // braces around the variants are there even for a single one, which is why a row has one more
    // pair than a boss talk. To add a variant, put another group of number and lines beside the
    // first, not another line inside it: cacherage has three groups of one line, intro2 one group
    // of six lines.
    return talks;
}

// Returns the variants and picks none, so the choice is the caller's. Most ids have one variant;
// cacherage, warp and complete have three, and end has six. The size of the span has to be the
// limit of the choice: index 3 is good for end but lies past the last variant of warp. No row in
// the table has an empty list, so the first variant can be read for each id that has a row.
std::span<const Talk> crewTalks(CrewTalkId id) {
    // The span is a view of the variants in the table, not a copy, and the table lasts for the
    // whole run, so a caller may hold on to it while a talk plays. Variants of one id can differ
    // in their leading number and in who speaks: those of cacherage begin with 1, 1 and 5 and
    // belong to the lady, the gunner and the captain. Take such values from the chosen variant,
    // not from the first.
    return lookUp(allCrewTalks(), id).variants;
}

} // namespace vw
