#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/asset_names.h"

namespace vw {

/// A scrap from the ship's notice board.
struct NoteEntry {
    int id = 0; ///< From 1.
    std::string_view name{};
    std::optional<ClipName> icon{};
    std::string_view text{};
};

std::span<const NoteEntry> allNotes();
const NoteEntry& generateNote(int id);

} // namespace vw
