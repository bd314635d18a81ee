#include "platform/json_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vw {
namespace {

/// Empty if the entry is a regular file that is not too large.
std::string faultOf(const struct stat& entry) {
    if (S_ISDIR(entry.st_mode)) return "it is a folder";
    if (!S_ISREG(entry.st_mode)) return "it is no regular file";
    if (static_cast<std::size_t>(entry.st_size) > largestJsonFile) return "it is larger than 64 MiB";
    return {};
}

std::string unreadable(int error) {
    return std::string("it cannot be read: ") + std::strerror(error);
}

} // namespace

FileText readFileText(const std::filesystem::path& file) {
    struct stat entry {};
    if (::lstat(file.c_str(), &entry) != 0) {
        return errno == ENOENT ? FileText{.path = file, .missing = true}
                               : FileText{.path = file, .fault = unreadable(errno)};
    }
    if (::stat(file.c_str(), &entry) != 0) {
        return {.path = file, .fault = errno == ENOENT ? "it is a link to nothing" : unreadable(errno)};
    }
    if (std::string fault = faultOf(entry); !fault.empty()) return {.path = file, .fault = std::move(fault)};

    // Without O_NONBLOCK, a pipe put there since the look would hold the start for ever.
    const int handle = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) return {.path = file, .fault = unreadable(errno)};
    FileText found{.path = file};
    if (::fstat(handle, &entry) != 0) {
        found.fault = unreadable(errno);
    } else if (found.fault = faultOf(entry); found.fault.empty()) {
        std::string text;
        char buffer[65536];
        ssize_t count = 0;
        while ((count = ::read(handle, buffer, sizeof buffer)) != 0 && text.size() <= largestJsonFile) {
            if (count > 0) {
                text.append(buffer, static_cast<std::size_t>(count));
            } else if (errno != EINTR) {
                found.fault = unreadable(errno);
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
    // Copying and writing a value recurse, so absurd nesting would overflow the stack later on.
    constexpr int deepest = 64;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, auto, auto&) {
        tooDeep |= depth > deepest;
        return true;
    };
    auto value = nlohmann::json::parse(text, watchDepth, /*allow_exceptions=*/false);
    if (tooDeep || !value.is_object()) return std::nullopt;
    return std::optional<nlohmann::json>(std::in_place, std::move(value));
}

std::optional<nlohmann::json> readJsonObject(const std::filesystem::path& file) {
    const FileText found = readFileText(file);
    return found.text ? parseJsonObject(*found.text) : std::nullopt;
}

} // namespace vw
