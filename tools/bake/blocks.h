#pragma once

#include <cstddef>
#include <vector>

#include "bake/image.h"
#include "platform/texel_blocks.h"

namespace vw::bake {

/// Changes with the way the blocks are fitted, since a page's file is named after its picture and is written
/// only if no file has that name.
inline constexpr int blocksFitting = 3;

/// The image's blocks, as texel_blocks.h lays them out. Its width and height must be multiples of 4. Each
/// block's alpha is fitted first; its colours are aimed at that alpha, fitted along the line that they spread
/// along most, again in least squares to the mixes chosen, and then nudged a level at a time. Clear texels
/// are aimed at black, and count for less.
std::vector<std::byte> encodeBlocks(const Image& image);

} // namespace vw::bake
