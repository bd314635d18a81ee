/*
 * Keeps a constant table of crew roles with their percentages on gear stats, and finds a role by
 * id. Rows stand in the order of the enum, with icon frames one higher than its values: mechanic
 * is 0 and has frame 1, smith is 14 and has frame 15.
 */
#include "catalogues/crew.h"

#include "catalogues/lookup.h"

namespace vw {
namespace {

using enum CrewRole;

// clang-format off
constexpr CrewRoleEntry roles[] = {
    {.id = mechanic, .name = "Mechanic", .icon = 1, .stats = {.regen = 120}},
    {.id = engineer, .name = "Engineer", .icon = 2, .stats = {.fire = 90}},
    {.id = watcher, .name = "Watcher", .icon = 3, .stats = {.armor = 100}},
    {.id = supplier, .name = "Supplier", .icon = 4, .stats = {.ammo = 60, .regen = 50}},
    {.id = electrician, .name = "Electrician", .icon = 5, .stats = {.armor = 60, .regen = 60}},
    {.id = gunner, .name = "Gunner", .icon = 6, .stats = {.damage = 85}},
    {.id = director, .name = "Director", .icon = 7, .stats = {.damage = 40, .fire = 40, .ammo = 40}},
    {.id = regulator, .name = "Regulator", .icon = 8, .stats = {.fire = 40, .ammo = 40, .regen = 50}},
    {.id = loader, .name = "Loader", .icon = 9, .stats = {.fire = 85}},
    {.id = cook, .name = "Cook", .icon = 10, .stats = {.damage = 50, .fire = 50}},
    {.id = detector, .name = "Detector", .icon = 11, .stats = {.damage = 40, .regen = 75}},
    {.id = scanner, .name = "Scanner", .icon = 12, .stats = {.fire = 60, .regen = 60}},
    {.id = maintainer, .name = "Maintainer", .icon = 13, .stats = {.ammo = 100}},
    {.id = manager, .name = "Manager", .icon = 14, .stats = {.damage = 40, .armor = 50, .regen = 50}},
    {.id = smith, .name = "Smith", .icon = 15, .stats = {.damage = 60, .armor = 50}},
};
// clang-format on

} // namespace

// The table is constexpr and so is ready before any start-up code runs; even the initialiser of a
// global may call this.
std::span<const CrewRoleEntry> allCrewRoles() {
    return roles;
}

const CrewRoleEntry& generateCrewDetails(CrewRole id) {
    // The percentages come back unscaled, so the caller has to apply the crew's rank.
    return lookUp(allCrewRoles(), id);
}

} // namespace vw
