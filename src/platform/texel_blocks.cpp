/*
 * Unpacks DXT5 blocks into plain texels. `decodeBlocks` walks the blocks in their stored order,
 * has `alphaLevels` and `colourLevels` build each block's small palettes, and then looks up every
 * texel's choice in them. The choices are read through `bitsAt` as one integer, so that a shift
 * finds the bits of a texel.
 */
#include "platform/texel_blocks.h"

namespace vw {
namespace {

// The first byte is the lowest whatever the byte order of the machine: 0x34, 0x12 gives 0x1234. A
// count above 8 would shift past the 64 bits.
std::uint64_t bitsAt(std::span<const std::byte> bytes, int count) {
    std::uint64_t bits = 0;
    for (int i = 0; i < count; ++i) bits |= std::to_integer<std::uint64_t>(bytes[i]) << (8 * i);
    return bits;
}

} // namespace

std::array<int, 8> alphaLevels(int first, int second) {
    std::array<int, 8> levels{first, second};
    // The order of the endpoints selects the form, and equal ones take the second. 255 and 0 give
    // 255, 0, 218, 182, 145, 109, 72, 36; 0 and 255 give 0, 255, 51, 102, 153, 204, 0, 255.
    if (first > second) {
        for (int k = 1; k < 7; ++k) levels[k + 1] = ((7 - k) * first + k * second) / 7;
    } else {
        for (int k = 1; k < 5; ++k) levels[k + 1] = ((5 - k) * first + k * second) / 5;
        levels[6] = 0;
        levels[7] = 255;
    }
    return levels;
}

std::array<Pixel, 4> colourLevels(std::uint16_t first, std::uint16_t second) {
    const auto expand = [](std::uint16_t packed) {
        return std::array{widenedLevel(packed >> 11, 5), widenedLevel(packed >> 5 & 0x3f, 6),
                          widenedLevel(packed & 0x1f, 5)};
    };
    const std::array a = expand(first);
    const std::array b = expand(second);
    std::array<Pixel, 4> levels;
    // With 255 and 0 in a channel, the four colours hold 255, 0, 170 and 85.
    for (int k = 0; k < 4; ++k) {
        std::array<std::uint8_t, 3> mixed{};
        for (int c = 0; c < 3; ++c)
            mixed[c] =
                static_cast<std::uint8_t>((thirdsOfFirst[k] * a[c] + (3 - thirdsOfFirst[k]) * b[c]) / 3);
        levels[k] = {mixed[0], mixed[1], mixed[2], 0};
    }
    return levels;
}

void decodeBlocks(std::span<const std::byte> blocks, int width, std::span<Pixel> texels) {
    // Width and rows must be multiples of `blockSide`, or the last blocks would write outside
    // their rows or the span.
    const int rows = static_cast<int>(texels.size()) / width;
    for (int top = 0; top < rows; top += blockSide) {
        for (int left = 0; left < width; left += blockSide) {
            const std::array<int, 8> alphas =
                alphaLevels(std::to_integer<int>(blocks[0]), std::to_integer<int>(blocks[1]));
            const std::uint64_t alphaChoices = bitsAt(blocks.subspan(2), 6);
            const std::array<Pixel, 4> colours =
                colourLevels(static_cast<std::uint16_t>(bitsAt(blocks.subspan(8), 2)),
                             static_cast<std::uint16_t>(bitsAt(blocks.subspan(10), 2)));
            const std::uint64_t colourChoices = bitsAt(blocks.subspan(12), 4);
            for (int i = 0; i < blockSide * blockSide; ++i) {
                // Texel 6 is in row 1, column 2 of its block; its colour choice starts at bit 12
                // and its alpha choice at bit 18.
                Pixel& texel =
                    texels[static_cast<std::size_t>((top + i / blockSide) * width + left + i % blockSide)];
                texel = colours[colourChoices >> (2 * i) & 3];
                // Set after the colour, whose assignment overwrites the whole texel with an alpha
                // of 0.
                texel.alpha = static_cast<std::uint8_t>(alphas[alphaChoices >> (3 * i) & 7]);
            }
            blocks = blocks.subspan(bytesPerBlock);
        }
    }
}

} // namespace vw
