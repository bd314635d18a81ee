#pragma once

#include <span>
#include <string_view>

#include "catalogues/stats.h"

namespace vw {

enum class CrewRole {
    mechanic,
    engineer,
    watcher,
    supplier,
    electrician,
    gunner,
    director,
    regulator,
    loader,
    cook,
    detector,
    scanner,
    maintainer,
    manager,
    smith,
};

/// A candidate whom crew training can offer.
struct CrewRoleEntry {
    CrewRole id{};
    std::string_view name{};
    int icon = 0;      ///< A frame of the crew icons.
    StatBlock stats{}; ///< Percent on the points of gear, before the crew's rank scales it; 0 where none.
};

std::span<const CrewRoleEntry> allCrewRoles();
const CrewRoleEntry& generateCrewDetails(CrewRole id);

} // namespace vw
