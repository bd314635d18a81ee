#pragma once

// What the bench calls a black frame, the same for the window's frames and for those drawn in playtest: every
// pixel of a sparse grid dark. The grid is a few rows across the whole picture, every eighth pixel of each,
// so that reading it costs the window's frame next to nothing.

#include <cstdint>

namespace vw::bench {

constexpr int blackRows = 24;
constexpr int blackStep = 8;        ///< Pixels between two samples of a row.
constexpr std::uint8_t darkest = 4; ///< The most that a black pixel's red, green or blue may be.

/// The row, from 0 at either edge, of the Nth row of the grid in a picture of that height.
constexpr int blackRow(int n, int height) {
    return (2 * n + 1) * height / (2 * blackRows);
}

/// Whether a row of RGBA pixels, `width` of them, is dark at every sample.
inline bool darkRow(const std::uint8_t* rgba, int width) {
    for (int x = blackStep / 2; x < width; x += blackStep) {
        const std::uint8_t* pixel = rgba + 4 * x;
        if (pixel[0] > darkest || pixel[1] > darkest || pixel[2] > darkest) return false;
    }
    return true;
}

} // namespace vw::bench
