#pragma once

#include <string>
#include <string_view>

#include "platform/library.h"

// The file that holds a `Library`. It is made by the same build that reads it, so it uses the machine's own
// byte order.

namespace vw {

inline constexpr const char* libraryIndexFile = "library.idx";

std::string encodeIndex(const Library& library);

/// Throws `std::runtime_error` if the bytes are damaged or in another version of the format.
Library decodeIndex(std::string_view bytes);

} // namespace vw
