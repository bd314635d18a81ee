#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace vw {

/// Empty if the file cannot be read or is anything but one whole JSON object.
std::optional<nlohmann::json> readJsonObject(const std::filesystem::path& file);

} // namespace vw
