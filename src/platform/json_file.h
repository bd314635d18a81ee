#pragma once

#include <cstddef>
#include <fcntl.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <sys/types.h>

namespace vw {

/// Far above any real profile or settings file, which hold some kilobytes.
constexpr std::size_t largestJsonFile = std::size_t{64} << 20;

/// An entry as it was read: its text, only if it is a regular file (or a link to one) of at most
/// `largestJsonFile` bytes, so that a pipe, a device or a folder at that name is never opened.
struct FileText {
    std::filesystem::path path; ///< As it was given: in the folder that it was read from.
    std::optional<std::string> text;
    bool missing = false;   ///< No entry of any kind has that name.
    bool forbidden = false; ///< It is there, but may not be read for want of rights.
    uid_t owner = 0;        ///< Whose it is, where it could be looked at.
    std::string fault;      ///< Why an entry that is there cannot be read.
};

/// Reads `file` in the open folder `folder`, or from the working folder when that is AT_FDCWD.
FileText readFileText(int folder, const std::filesystem::path& file);
inline FileText readFileText(const std::filesystem::path& file) {
    return readFileText(AT_FDCWD, file);
}

/// Empty if the text is anything but one whole JSON object.
std::optional<nlohmann::json> parseJsonObject(const std::string& text);

/// False where `parseJsonObject` would refuse the value's text for being nested too deep.
bool nestsWithinLimit(const nlohmann::json& value);

/// Empty if the file cannot be read or is anything but one whole JSON object.
std::optional<nlohmann::json> readJsonObject(const std::filesystem::path& file);

} // namespace vw
