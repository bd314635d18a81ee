#pragma once

#include <cstddef>
#include <vector>

#include "bake/image.h"
#include "platform/texel_blocks.h"

namespace vw::bake {

/// Changes with the way the blocks are fitted, since a page's file is named after its picture and is written
/// only if no file has that name.
inline constexpr int blocksFitting = 2;

/// The image's blocks, as texel_blocks.h lays them out. Its width and height must be multiples of 4. Each
/// block's colours are fitted along the line that they spread along most, then fitted again in least squares
/// to the mixes chosen; clear texels, whose colour never shows, count for nothing.
std::vector<std::byte> encodeBlocks(const Image& image);

} // namespace vw::bake
