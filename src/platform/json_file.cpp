#include "platform/json_file.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace vw {
namespace {

/// Copying and writing a value recurse, so absurd nesting would overflow the stack later on.
constexpr int deepestJson = 64;

/// Empty if the entry is a regular file that is not too large.
std::string faultOf(const struct stat& entry) {
    if (S_ISDIR(entry.st_mode)) return "it is a folder";
    if (!S_ISREG(entry.st_mode)) return "it is no regular file";
    if (static_cast<std::size_t>(entry.st_size) > largestJsonFile) return "it is larger than 64 MiB";
    return {};
}

FileText unreadable(FileText found, int error) {
    found.forbidden = error == EACCES || error == EPERM;
    found.fault = std::string("it cannot be read: ") + std::strerror(error);
    return found;
}

/// The depth that the parser gives the deepest value inside `value`, which is itself at `depth`; it stops
/// looking beyond the limit.
int deepestWithin(const nlohmann::json& value, int depth) {
    if (!value.is_structured() || value.empty() || depth > deepestJson) return depth;
    int deepest = depth + 1;
    for (const nlohmann::json& item : value) deepest = std::max(deepest, deepestWithin(item, depth + 1));
    return deepest;
}

} // namespace

FileText readFileText(int folder, const std::filesystem::path& file) {
    FileText found{.path = file};
    struct stat entry {};
    if (::fstatat(folder, file.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        found.missing = errno == ENOENT;
        return found.missing ? found : unreadable(std::move(found), errno);
    }
    found.owner = entry.st_uid;
    if (::fstatat(folder, file.c_str(), &entry, 0) != 0) {
        if (errno != ENOENT) return unreadable(std::move(found), errno);
        found.fault = "it is a link to nothing";
        return found;
    }
    found.owner = entry.st_uid;
    if (found.fault = faultOf(entry); !found.fault.empty()) return found;

    // Without O_NONBLOCK, a pipe put there since the look would hold the start for ever.
    const int handle = ::openat(folder, file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) return unreadable(std::move(found), errno);
    if (::fstat(handle, &entry) != 0) {
        found = unreadable(std::move(found), errno);
    } else if (found.fault = faultOf(entry); found.fault.empty()) {
        std::string text;
        char buffer[65536];
        ssize_t count = 0;
        while ((count = ::read(handle, buffer, sizeof buffer)) != 0 && text.size() <= largestJsonFile) {
            if (count > 0) {
                text.append(buffer, static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                found = unreadable(std::move(found), errno);
                break;
            }
        }
        if (text.size() > largestJsonFile) found.fault = "it is larger than 64 MiB";
        if (found.fault.empty()) found.text = std::move(text);
    }
    ::close(handle);
    return found;
}

std::optional<nlohmann::json> parseJsonObject(const std::string& text) {
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, auto, auto&) {
        tooDeep |= depth > deepestJson;
        return true;
    };
    auto value = nlohmann::json::parse(text, watchDepth, /*allow_exceptions=*/false);
    if (tooDeep || !value.is_object()) return std::nullopt;
    return std::optional<nlohmann::json>(std::in_place, std::move(value));
}

bool nestsWithinLimit(const nlohmann::json& value) {
    return deepestWithin(value, 0) <= deepestJson;
}

std::optional<nlohmann::json> readJsonObject(const std::filesystem::path& file) {
    const FileText found = readFileText(file);
    return found.text ? parseJsonObject(*found.text) : std::nullopt;
}

} // namespace vw
