/*
 * Keeps the texts of the ship's notice board in one constant table and hands them out whole or by
 * id. Four small helpers, one for each crew member who writes, fill in the name and icon, so a row
 * gives just its id and text. The table is built at compile time and never changes, so the views
 * handed out stay valid for the whole run.
 */
#include "catalogues/notes.h"

#include "catalogues/lookup.h"

namespace vw {
namespace {

// Must stay constexpr, as must its three siblings, because the constexpr table calls them. The
// entry keeps a view of `text`, not a copy, so pass string literals.
constexpr NoteEntry fromGunner(int id, std::string_view text) {
    return {.id = id, .name = "Gunner Roll", .icon = ClipName{"crew_gunner"}, .text = text};
}

constexpr NoteEntry fromEngineer(int id, std::string_view text) {
    return {.id = id, .name = "Engineer Whinnie", .icon = ClipName{"crew_engineer"}, .text = text};
}

constexpr NoteEntry fromCaptain(int id, std::string_view text) {
    return {.id = id, .name = "Captain Book", .icon = ClipName{"crew_captain"}, .text = text};
}

constexpr NoteEntry fromScanner(int id, std::string_view text) {
    return {.id = id, .name = "Scanner Bob", .icon = ClipName{"crew_miss"}, .text = text};
}

// Ids run from 1 to 16 without gaps or duplicates. Some notes answer earlier ones (9 replies to 8,
// 16 recalls the socks of 2), so renumbering would spoil the thread.
constexpr NoteEntry notes[] = {
    fromGunner(1, "The big cannon is called Doris.\nShe answers to nothing else."),
    fromEngineer(2, "Whoever keeps drying socks on the reactor: please, please don't."),
    fromCaptain(3, "Tea is at four, war permitting."),
    fromScanner(4, "Stars in view today: none.\nI counted twice."),
    fromGunner(5, "I never miss. Some of my shots are warnings."),
    fromEngineer(6, "That rattle is normal.\nIf it stops, wake me at once."),
    fromCaptain(7, "The airlock is not a way to settle arguments. Nor to do the dishes."),
    fromScanner(8, "Roll reports ninety kills.\nEleven of them were the same rock."),
    fromGunner(9, "That rock was asking for it."),
    fromEngineer(10, "We are out of tape. I don't want to say how much of the ship that affects."),
    fromCaptain(11, "I have kept my tomato seeds.\nI intend to need them."),
    fromScanner(12, "The Devor never look behind them. Nobody has ever been left to follow."),
    fromGunner(13, "Dreamed of a sunburn last night.\nBest dream I ever had."),
    fromScanner(14, "On a quiet watch I can hear the Sun. It hums in B flat."),
    fromEngineer(15, "I worked out our odds, and then I ate the paper."),
    fromCaptain(16, "No captain had a finer crew.\nThis does not excuse the socks."),
};

} // namespace

std::span<const NoteEntry> allNotes() {
    return notes;
}

// Searches by the `id` field, which starts at 1, so it is not an index into the table: note 1 sits
// at index 0.
const NoteEntry& generateNote(int id) {
    return lookUp(allNotes(), id);
}

} // namespace vw
