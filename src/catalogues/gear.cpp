/*
 * Turns a slot into its profile key or screen label, and a gear ID into an item, by searching
 * constant tables for the matching ID.
 */
#include "catalogues/gear.h"

#include "catalogues/lookup.h"

namespace vw {
namespace {

struct SlotTexts {
    GearSlot id{};
    std::string_view name{};
    std::string_view label{};
};

// clang-format off
constexpr SlotTexts slotTexts[] = {
    {GearSlot::core,     "core",     "CORE"},
    {GearSlot::armor,    "armor",    "ARMOR"},
    {GearSlot::wings,    "wings",    "CANNONS"},
    {GearSlot::engine,   "engine",   "ENGINE"},
    {GearSlot::booster,  "booster",  "BOOSTER"},
    {GearSlot::xbooster, "xbooster", "AMPLIFIER"},
};
// clang-format on

} // namespace

std::string_view slotName(GearSlot slot) {
    return lookUp<SlotTexts>(slotTexts, slot).name;
}

std::string_view slotLabel(GearSlot slot) {
    return lookUp<SlotTexts>(slotTexts, slot).label;
}

GearEntry generateGear(GearId id) {
    GearEntry entry = lookUp(allGear(), id);
    // A miss gives the shared empty entry, whose ID is 0, a core. Writing the requested ID into
    // the copy keeps type() right: 350 stays an engine.
    entry.id = id;
    return entry;
}

} // namespace vw
