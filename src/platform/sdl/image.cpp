#include "platform/sdl/image.h"

#include <algorithm>
#include <fstream>
#include <png.h>
#include <stdexcept>
#include <webp/decode.h>

namespace vw {
namespace {

[[noreturn]] void cannotRead(const std::filesystem::path& file) {
    throw std::runtime_error("cannot read the picture " + file.string());
}

Image loadPng(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&png, file.c_str())) cannotRead(file);
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) cannotRead(file);
    return image;
}

Image loadWebp(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input) cannotRead(file);
    std::vector<std::uint8_t> bytes(std::filesystem::file_size(file));
    input.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));

    int width = 0;
    int height = 0;
    if (!WebPGetInfo(bytes.data(), bytes.size(), &width, &height)) cannotRead(file);
    Image image(width, height);
    if (!WebPDecodeRGBAInto(bytes.data(), bytes.size(), reinterpret_cast<std::uint8_t*>(image.pixels.data()),
                            image.pixels.size() * sizeof(Pixel), width * static_cast<int>(sizeof(Pixel)))) {
        cannotRead(file);
    }
    return image;
}

} // namespace

Image loadPremultiplied(const std::filesystem::path& file) {
    Image image = file.extension() == ".webp" ? loadWebp(file) : loadPng(file);
    for (Pixel& pixel : image.pixels) {
        if (pixel.alpha == 255) continue;
        const auto scaled = [&](unsigned value) {
            return static_cast<std::uint8_t>((value * pixel.alpha + 127) / 255);
        };
        pixel = {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
    }
    return image;
}

void savePng(const Image& image, const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(image.width),
                  .height = static_cast<png_uint_32>(image.height),
                  .format = PNG_FORMAT_RGBA};
    if (!png_image_write_to_file(&png, file.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        throw std::runtime_error("cannot write " + file.string() + ": " + png.message);
    }
}

Image halve(const Image& image) {
    Image half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        const int below = std::min(2 * y + 1, image.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int right = std::min(2 * x + 1, image.width - 1);
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                return static_cast<std::uint8_t>(
                    (image.at(2 * x, 2 * y).*channel + image.at(right, 2 * y).*channel +
                     image.at(2 * x, below).*channel + image.at(right, below).*channel + 2) /
                    4);
            };
            half.at(x, y) = {mean(&Pixel::red), mean(&Pixel::green), mean(&Pixel::blue), mean(&Pixel::alpha)};
        }
    }
    return half;
}

} // namespace vw
