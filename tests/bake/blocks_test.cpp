#include "bake/blocks.h"

#include <cmath>
#include <functional>
#include <gmock/gmock.h>

namespace vw::bake {
namespace {

std::uint32_t premultiplied(int red, int green, int blue, int alpha) {
    const auto scaled = [alpha](int channel) {
        return static_cast<std::uint32_t>((channel * alpha + 127) / 255);
    };
    return static_cast<std::uint32_t>(alpha) << 24 | scaled(red) << 16 | scaled(green) << 8 | scaled(blue);
}

/// What the renderer shows of the blocks: the sampled texels, each colour held to its alpha as the shader
/// holds it.
std::vector<Pixel> shown(const Image& image) {
    std::vector<Pixel> texels(image.texels.size());
    decodeBlocks(encodeBlocks(image), image.width, texels);
    for (Pixel& texel : texels) {
        for (std::uint8_t* channel : {&texel.red, &texel.green, &texel.blue})
            *channel = std::min(*channel, texel.alpha);
    }
    return texels;
}

/// How far what is shown of its blocks strays from the image, in each block as a share of what the format
/// allows there: eight levels of alpha and four of colour spread over the block's range, and a rounding of
/// the colours' 5 and 6 bits. Above 1 is a poor fit.
struct Fidelity {
    double worstShare = 0;
    bool extremesKept = true; ///< Every clear texel and every opaque one stays so.
};

Fidelity fidelityOf(const Image& image) {
    const std::vector<Pixel> texels = shown(image);
    Fidelity fidelity;
    for (int top = 0; top < image.height; top += blockSide) {
        for (int left = 0; left < image.width; left += blockSide) {
            std::array<int, 4> lowest{255, 255, 255, 255}, highest{}, worst{};
            for (int i = 0; i < blockSide * blockSide; ++i) {
                const int x = left + i % blockSide, y = top + i / blockSide;
                const std::uint32_t wanted = image.at(x, y);
                const int alpha = static_cast<int>(wanted >> 24);
                const Pixel got = texels[static_cast<std::size_t>(y * image.width + x)];
                const std::array<int, 4> want{std::min(static_cast<int>(wanted >> 16 & 0xff), alpha),
                                              std::min(static_cast<int>(wanted >> 8 & 0xff), alpha),
                                              std::min(static_cast<int>(wanted & 0xff), alpha), alpha};
                const std::array<int, 4> have{got.red, got.green, got.blue, got.alpha};
                for (int c = 0; c < 4; ++c) {
                    lowest[c] = std::min(lowest[c], want[c]);
                    highest[c] = std::max(highest[c], want[c]);
                    worst[c] = std::max(worst[c], std::abs(want[c] - have[c]));
                }
                if ((alpha == 0 || alpha == 255) && got.alpha != alpha) fidelity.extremesKept = false;
            }
            for (int c = 0; c < 4; ++c) {
                const double allowed =
                    c == 3 ? (highest[c] - lowest[c]) / 14.0 + 1 : (highest[c] - lowest[c]) / 6.0 + 4;
                fidelity.worstShare = std::max(fidelity.worstShare, worst[c] / allowed);
            }
        }
    }
    return fidelity;
}

Image filled(int side, const std::function<std::uint32_t(int x, int y)>& texel) {
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) image.at(x, y) = texel(x, y);
    }
    return image;
}

TEST(BlocksTest, ShowWhatWasDrawnAsNearlyAsTheFormatAllows) {
    const struct {
        const char* what;
        Image image;
    } cases[] = {
        {"flat colours, one to a block",
         filled(8, [](int x, int y) { return premultiplied(x < 4 ? 153 : 20, y < 4 ? 77 : 240, 201, 255); })},
        {"a clear block", filled(4, [](int, int) { return 0u; })},
        {"a soft edge from clear to opaque, as round every sprite",
         filled(8, [](int x, int y) { return premultiplied(255, 170, 40, std::min(255, 36 * (x + y))); })},
        {"a gradient across the block, as in a sky",
         filled(8, [](int x, int y) { return premultiplied(10 + 6 * x, 20 + 3 * y, 90 - 5 * x, 255); })},
        {"white letters on clear: a colour that follows its alpha",
         filled(8, [](int x, int y) { return premultiplied(255, 255, 255, (x * 97 + y * 31) % 256); })},
        {"one colour at two alphas, and clear texels",
         filled(4, [](int x, int y) { return x < 2 ? 0u : premultiplied(200, 40, 90, y < 2 ? 255 : 128); })},
    };
    for (const auto& [what, image] : cases) {
        const Fidelity fidelity = fidelityOf(image);
        EXPECT_LE(fidelity.worstShare, 1) << what;
        EXPECT_TRUE(fidelity.extremesKept) << what;
    }
}

TEST(BlocksTest, ComeOutNearlyExactForOneColour) {
    for (const std::uint32_t colour : {premultiplied(153, 77, 201, 255), premultiplied(1, 254, 128, 255),
                                       premultiplied(255, 255, 255, 153)}) {
        const Image image = filled(4, [colour](int, int) { return colour; });
        const Pixel texel = shown(image).front();
        EXPECT_NEAR(texel.red, colour >> 16 & 0xff, 1);
        EXPECT_NEAR(texel.green, colour >> 8 & 0xff, 1);
        EXPECT_NEAR(texel.blue, colour & 0xff, 1);
        EXPECT_EQ(texel.alpha, colour >> 24);
    }
}

// Filtering mixes a clear texel's colour into the edge beside it, so it is aimed at black.
TEST(BlocksTest, KeepClearTexelsBlackBesideAColour) {
    for (const std::uint32_t colour : {premultiplied(128, 128, 128, 255), premultiplied(255, 200, 40, 255)}) {
        const Image image = filled(4, [colour](int x, int) { return x < 2 ? 0u : colour; });
        std::vector<Pixel> texels(
            16); // As the blocks hold them: the shader would hide a colour of a clear texel.
        decodeBlocks(encodeBlocks(image), 4, texels);
        for (int i = 0; i < 16; ++i) {
            const std::uint32_t wanted = image.texels[static_cast<std::size_t>(i)];
            EXPECT_NEAR(texels[i].red, wanted >> 16 & 0xff, 4) << "texel " << i;
            EXPECT_NEAR(texels[i].green, wanted >> 8 & 0xff, 4) << "texel " << i;
            EXPECT_NEAR(texels[i].blue, wanted & 0xff, 4) << "texel " << i;
        }
    }
}

// Small errors that lean one way darken or tint a whole screen, where errors either way average out. The
// colours are taken as the blocks hold them, before the shader holds them to their alpha: a tint adds to them
// first, so an error above the alpha can show as well as one below.
TEST(BlocksTest, LeanNeitherWayOnTheWhole) {
    const Image sky =
        filled(64, [](int x, int y) { return premultiplied(20 + 2 * x, 30 + y, 120 - x - y / 2, 255); });
    const Image letters = filled(64, [](int x, int y) {
        const int alpha = std::clamp(static_cast<int>(255 * std::sin(0.3 * x) * std::cos(0.2 * y)), 0, 255);
        return premultiplied(255, 255, 255, alpha);
    });
    for (const Image* image : {&sky, &letters}) {
        std::vector<Pixel> texels(image->texels.size());
        decodeBlocks(encodeBlocks(*image), image->width, texels);
        std::array<double, 4> lean{};
        for (std::size_t i = 0; i < texels.size(); ++i) {
            const std::uint32_t wanted = image->texels[i];
            lean[0] += texels[i].red - static_cast<double>(wanted >> 16 & 0xff);
            lean[1] += texels[i].green - static_cast<double>(wanted >> 8 & 0xff);
            lean[2] += texels[i].blue - static_cast<double>(wanted & 0xff);
            lean[3] += texels[i].alpha - static_cast<double>(wanted >> 24);
        }
        for (const double sum : lean) EXPECT_NEAR(sum / static_cast<double>(texels.size()), 0, 0.25);
    }
}

TEST(BlocksTest, KeepClearAndOpaqueTexelsAmongHalfTones) {
    // Six levels between the others, and 0 and 255 exact, beat eight between the extremes here.
    const Image image = filled(4, [](int x, int y) {
        const int alphas[] = {0, 100, 140, 255};
        return premultiplied(255, 255, 255, alphas[(x + y) % 4]);
    });
    const std::vector<Pixel> texels = shown(image);
    for (std::size_t i = 0; i < texels.size(); ++i)
        EXPECT_NEAR(texels[i].alpha, image.texels[i] >> 24, 3) << "texel " << i;
}

TEST(BlocksTest, RefuseAPictureOfPartBlocks) {
    EXPECT_THROW(encodeBlocks(Image(6, 4)), std::invalid_argument);
}

} // namespace
} // namespace vw::bake
