#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace vw {

struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
};

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels; ///< Row by row from the top.

    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), pixels(indexOf(0, rows)) {}

    Pixel& at(int x, int y) { return pixels[indexOf(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels[indexOf(x, y)]; }

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y * width + x); }
};

/// Reads a PNG or WebP file and multiplies its colours by their alpha. Throws `std::runtime_error`.
Image loadPremultiplied(const std::filesystem::path& file);

/// Throws `std::runtime_error`.
void savePng(const Image& image, const std::filesystem::path& file);

/// The next level of a mipmap: half the width and height, rounded down.
Image halve(const Image& image);

} // namespace vw
