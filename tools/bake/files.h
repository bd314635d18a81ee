#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace vw::bake {

std::optional<std::string> readFile(const std::filesystem::path& file);

/// A reader sees the old file or the new one, never a part of either.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

/// Deletes the files in `folder` that have this extension and are not named in `keep`.
void removeStale(const std::filesystem::path& folder, std::string_view extension,
                 const std::set<std::string>& keep);

/// Sixteen hexadecimal digits that stand for `bytes`.
std::string digest(std::string_view bytes);

} // namespace vw::bake
