// The Devor's side of the story. Khobic is slow and loyal and has few words. His brother Rhobic is quick and
// vain and has too many. Leseth, whom they feed, outlived the stars of an older sky and fears the dark.

#include "catalogues/lookup.h"
#include "catalogues/talks.h"

namespace vw {
namespace {

using enum BossTalkId;
using namespace speakers;

// clang-format off
const BossTalkEntry talks[] = {
    {opening, {1, {{ancient, 120, "One spark left over.\nHow did I miss you?"},
                   {ancient, 150, "Your sun is mine now,\nlittle spark. Hush,\nand go out."}}}},

    {titanEasyIn, {90, {{titan, 120, "Khobic carries suns.\nKhobic cracks worlds."},
                        {titan, 120, "You are very small.\nHold still."}}}},
    {titanEasyOut, {1, {{titan, 120, "Small thing... BITES?\nFood does not bite."},
                        {titan, 90, "Khobic goes to tell\nhis brother."}}}},
    {titanNormalIn, {90, {{titan, 120, "Brother laughed at Khobic.\nLaughed for nine days."},
                          {titan, 120, "Now Khobic brings him\nyour ship. Flat."}}}},
    {titanNormalOut, {1, {{titan, 120, "Stop! Khobic has no sun!\nKhobic only carries."},
                          {titan, 90, "Khobic never even\ngot a taste."}}}},
    {titanHardIn, {90, {{titan, 120, "Leseth is cold. Leseth is\nalways cold. So we bring."},
                        {titan, 120, "You make Leseth afraid.\nKhobic does not like that."}}}},
    {titanHardOut, {1, {{titan, 120, "So many suns, and Leseth\nis still cold. Why?"},
                        {titan, 90, "Khobic must go and think.\nIt hurts."}}}},
    {titanFinalIn, {90, {{titan, 120, "Khobic has thought.\nSmall thing is right."},
                         {titan, 120, "But Khobic is the door.\nDoors do not run."}}}},
    {titanFinalOut, {1, {{titan, 85, "Oh. So that is... warm."}}}},

    {stormerNormalIn, {90, {{stormer, 120, "THIS dented my brother?\nThis flying teaspoon?"},
                            {stormer, 120, "I am Rhobic! Do try to\nlast until the thunder."}}}},
    {stormerNormalOut, {1, {{stormer, 120, "A scratch! On ME!\nDo you know what this\nfinish costs?"},
                            {stormer, 90, "Go on to Leseth, then.\nI'll enjoy the screaming."}}}},
    {stormerHardIn, {90, {{stormer, 120, "Last time was a rehearsal,\nteaspoon. I was being kind."},
                          {stormer, 120, "They say I never strike\ntwice. Count along!"}}}},
    {stormerHardOut, {1, {{stormer, 120, "Fools! If we stop feeding\nLeseth, guess who's next?"},
                          {stormer, 90, "This is not a retreat.\nIt's an interval!"}}}},
    {stormerFinalIn, {90, {{stormer, 120, "He was slow and stupid\nand he was MY BROTHER."},
                           {stormer, 120, "No more jokes, teaspoon.\nOnly lightning."}}}},
    {stormerFinalOut, {1, {{stormer, 85, "Khobic... for once,\nyou got there first."}}}},

    {ancientHardIn, {90, {{ancient, 120, "I watched the first sky\nburn out, little spark."},
                          {ancient, 120, "This one I shall keep safe.\nInside me. Forever."}}}},
    {ancientHardOut, {1, {{ancient, 120, "A crack... My light!\nMy light is getting out!"},
                          {ancient, 90, "Follow me into the void,\nand stay there."}}}},
    {ancientFinalIn, {210, {{ancient, 120, "My children, gone.\nAll these suns,\nand I am still cold."},
                            {ancient, 120, "Perhaps it was you I needed.\nCome here, little spark."}}}},
    {ancientFinalOut, {1, {{ancient, 85, "I had forgotten...\nhow they shine."}}}},
};
// clang-format on

} // namespace

// The table is private to this file, so it doesn't clash with the crew's, which has the same name.
// Besides the opening it covers the start and the end of each fight: the titan's from easy to
// final, the stormer's from normal and the ancient's from hard. Neither of those two has a row for
// an earlier fight.
std::span<const BossTalkEntry> allBossTalks() {
    // Line breaks are written into the text by hand. The rows here keep to three lines of text,
    // none wider than about 30 characters.
    return talks;
}

// One id gives one talk, unlike crewTalks, where an id may have several variants. BossTalkId and
// CrewTalkId are separate types that share some names, so the type decides who speaks: titanEasyIn
// gives the titan's two lines here and the captain's single line there.
const Talk& bossTalk(BossTalkId id) {
    // Leaves the id behind and hands out the talk alone, by reference into the table. Don't count
    // on two lines in a talk: the opening and most fights have two, but titanFinalOut,
    // stormerFinalOut and ancientFinalOut have one.
    return lookUp(allBossTalks(), id).talk;
}

} // namespace vw
