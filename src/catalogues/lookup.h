#pragma once

#include <algorithm>
#include <span>

namespace vw {

/// The entry with this ID. IDs also come from saved profiles, so one that the catalogue lacks is no error: it
/// gives the empty entry. Entries are constant and live as long as the program; copy one to change it.
/// Tables that hold lists are built at start-up, so no initialiser of a static may look anything up.
template <typename Entry, typename Id>
const Entry& lookUp(std::span<const Entry> catalogue, Id id) {
    static const Entry empty{};
    const auto found = std::ranges::find(catalogue, id, &Entry::id);
    return found == catalogue.end() ? empty : *found;
}

} // namespace vw
