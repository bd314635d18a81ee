/*
 * Holds one texel in four bytes, stored so in page files.
 */
#pragma once

#include <cstdint>

namespace vw {

struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
};

} // namespace vw
