#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <cairo.h>

#include "platform/geometry.h"

namespace vw::bake {

/// A rectangle of whole texels.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    Rect rect() const { return {1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height}; }
};

/// Premultiplied 0xAARRGGBB texels, row by row, as Cairo draws them.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> texels;

    Image() = default;
    Image(int columns, int rows)
        : width(columns), height(rows), texels(static_cast<std::size_t>(columns) * rows) {}
    bool operator==(const Image&) const = default;

    std::uint32_t& at(int x, int y) { return texels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return texels[static_cast<std::size_t>(y) * width + x]; }
    std::string_view bytes() const {
        return {reinterpret_cast<const char*>(texels.data()), texels.size() * 4};
    }

    /// The smallest box around the texels that are at least this opaque, out of 255. It may be empty.
    Box ink(std::uint32_t leastAlpha = 1) const;
    Image cropped(Box box) const;
    /// The next level of its mipmap, each texel the mean of four, as the renderer makes it from whole texels.
    /// The width and height must be even.
    Image halved() const;
};

/// An image and where it lies in its clip.
struct Picture {
    Image image;
    Rect area;

    /// Where some of its texels lie in the clip.
    Rect areaOf(Box box) const;
    /// From 0 to 1.
    double alphaAt(Point point) const;
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Both use the image's own texels, so it must outlive them.
Surface surfaceOf(const Image& image);
Context drawOn(Image& image);

} // namespace vw::bake
