#pragma once

#include <filesystem>
#include <vector>

#include "platform/pixel.h"

namespace vw {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels; ///< Row by row from the top.

    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), pixels(indexOf(0, rows)) {}

    /// Keeps the memory, and whatever lies in it.
    void resize(int columns, int rows) {
        width = columns;
        height = rows;
        pixels.resize(indexOf(0, rows));
    }

    Pixel& at(int x, int y) { return pixels[indexOf(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels[indexOf(x, y)]; }

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y * width + x); }
};

/// Throws `std::runtime_error`.
void savePng(const Image& image, const std::filesystem::path& file);

/// Turns an image of even width and height into the next level of its mipmap.
void halve(Image& image);

} // namespace vw
