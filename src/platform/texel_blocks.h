#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/pixel.h"

// Pages in blocks of 4 x 4 premultiplied texels, 16 bytes each, as GL's S3TC formats keep them in their DXT5
// form, which the software renderer samples as they are. First 8 bytes of alpha: two endpoints and, in 3 bits
// a texel, which of eight levels each texel takes: if the first endpoint is the larger, the two and six
// between them; otherwise the two, four between them, 0 and 255. Then 8 bytes of colour: two endpoints in 5,
// 6 and 5 bits and, in 2 bits a texel, which of four colours it takes: the two and two mixes between them.
// The texels go row by row, the first in the lowest bits, and the bytes from the least significant; the
// blocks go row by row from the top.

namespace vw {

inline constexpr int blockSide = 4;
inline constexpr int bytesPerBlock = 16;

/// The bytes of the blocks that hold so many texels; both must be multiples of the block's side.
constexpr std::size_t blockBytes(int width, int height) {
    return static_cast<std::size_t>(width / blockSide) * (height / blockSide) * bytesPerBlock;
}

/// A level of so many bits as one of 8 bits, as the renderer widens an endpoint.
constexpr int widenedLevel(int level, int bits) {
    return level << (8 - bits) | level >> (2 * bits - 8);
}

/// The first endpoint's share, in thirds, of each of a block's four colours.
inline constexpr std::array<int, 4> thirdsOfFirst{3, 0, 2, 1};

/// The eight levels of a block's alpha, from its two endpoints.
std::array<int, 8> alphaLevels(int first, int second);
/// The four colours of a block, from its two endpoints, with no alpha. Whichever endpoint is the larger, the
/// block takes the four-colour form: DXT5 has no other.
std::array<Pixel, 4> colourLevels(std::uint16_t first, std::uint16_t second);

/// The texels of the blocks, so many rows of that width, for a renderer that cannot sample blocks itself.
/// The mixes are rounded down; the format leaves their rounding open, and a renderer may differ by one (the
/// software renderer here does, either way).
void decodeBlocks(std::span<const std::byte> blocks, int width, std::span<Pixel> texels);

} // namespace vw
