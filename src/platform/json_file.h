#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace vw {

/// Far above any real profile or settings file, which hold some kilobytes.
constexpr std::size_t largestJsonFile = std::size_t{64} << 20;

/// An entry as it was read: its text, only if it is a regular file (or a link to one) of at most
/// `largestJsonFile` bytes, so that a pipe, a device or a folder at that name is never opened.
struct FileText {
    std::filesystem::path path;
    std::optional<std::string> text;
    bool missing = false; ///< No entry of any kind has that name.
    std::string fault;    ///< Why an entry that is there cannot be read.
};

FileText readFileText(const std::filesystem::path& file);

/// Empty if the text is anything but one whole JSON object.
std::optional<nlohmann::json> parseJsonObject(const std::string& text);

/// Empty if the file cannot be read or is anything but one whole JSON object.
std::optional<nlohmann::json> readJsonObject(const std::filesystem::path& file);

} // namespace vw
