/*
 * Averages pixels in fours to shrink an image within its own memory, and writes images out as PNG.
 */
#include "platform/sdl/image.h"

#include <bit>
#include <png.h>
#include <stdexcept>

namespace vw {
namespace {

/// Sums two channels at a time, each in its own half of a word.
Pixel meanOf(Pixel a, Pixel b, Pixel c, Pixel d) {
    constexpr std::uint32_t twoChannels = 0x00ff00ff;
    constexpr std::uint32_t rounding = 0x00020002;
    const auto mean = [&](int shift) {
        const auto part = [shift](Pixel pixel) {
            return std::bit_cast<std::uint32_t>(pixel) >> shift & twoChannels;
        };
        // Four channels and the rounding come to at most 4 * 255 + 2 = 1022, so the lower sum
        // never carries into the upper half. Dividing does shift the upper sum's last two bits
        // down into the lower half, and the mask clears them. Values 1, 2, 2, 2 give (7 + 2) / 4 =
        // 2.
        return ((part(a) + part(b) + part(c) + part(d) + rounding) / 4 & twoChannels) << shift;
    };
    return std::bit_cast<Pixel>(mean(0) | mean(8));
}

} // namespace

void savePng(const Image& image, const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA};
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + png.message);
    }
}

void halve(Image& image) {
    const int width = image.width / 2;
    const int height = image.height / 2;
    Pixel* next = image.pixels.data(); // Never overtakes what is still to be read.
    for (int y = 0; y < height; ++y) {
        const Pixel* upper = &image.at(0, 2 * y);
        const Pixel* lower = &image.at(0, 2 * y + 1);
        for (int x = 0; x < 2 * width; x += 2)
            *next++ = meanOf(upper[x], upper[x + 1], lower[x], lower[x + 1]);
    }
    // Only now, since `at` finds its rows by the old width.
    image.resize(width, height);
}

} // namespace vw
