#pragma once

#include <vector>

#include "bake/image.h"

namespace vw::bake {

inline constexpr int pageSide = 4096; // Room for a whole sheet, which is then drawn in one call.

struct Placement {
    int page = 0;
    Box box;
};

/// Finds each box, of which only the size counts, a place on as few and as low pages as it can.
std::vector<Placement> pack(const std::vector<Box>& boxes);

} // namespace vw::bake
