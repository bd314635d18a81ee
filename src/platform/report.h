#pragma once

#include <cstdio>
#include <string_view>

namespace vw {

/// One line on stderr about something that went wrong.
inline void report(std::string_view problem) {
    std::fprintf(stderr, "voidwake: %.*s\n", static_cast<int>(problem.size()), problem.data());
}

} // namespace vw
