#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/pixel.h"

// Pages in blocks of 4 x 4 premultiplied texels, 16 bytes each, as GL's S3TC formats keep them in their DXT5
// form, which the software renderer samples as they are. First 8 bytes of alpha: two levels and, in 3 bits a
// texel, which of the six between them, or of both extremes, each texel takes; then 8 bytes of colour: two in
// 5, 6 and 5 bits and, in 2 bits a texel, which of them or of the two mixes between them it takes. The texels
// go row by row, the first in the lowest bits; the blocks go row by row from the top.

namespace vw {

inline constexpr int blockSide = 4;
inline constexpr int bytesPerBlock = 16;

/// The bytes of the blocks that hold so many texels; both must be multiples of the block's side.
constexpr std::size_t blockBytes(int width, int height) {
    return static_cast<std::size_t>(width / blockSide) * (height / blockSide) * bytesPerBlock;
}

/// The eight levels of a block's alpha, from its two endpoints.
std::array<int, 8> alphaLevels(int first, int second);
/// The four colours of a block, from its two endpoints, with no alpha. Whichever endpoint is the larger, the
/// block takes the four-colour form: DXT5 has no other.
std::array<Pixel, 4> colourLevels(std::uint16_t first, std::uint16_t second);

/// The texels that a renderer samples from the blocks, so many rows of that width: for a renderer that cannot
/// sample blocks itself.
void decodeBlocks(std::span<const std::byte> blocks, int width, std::span<Pixel> texels);

} // namespace vw
