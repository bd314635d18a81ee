#include "bake/blocks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace vw::bake {
namespace {

constexpr int blockTexels = blockSide * blockSide;

using Colour = std::array<float, 3>;

struct Texels {
    std::array<Colour, blockTexels> colours{};
    std::array<int, blockTexels> alphas{};
    /// 0 where the colour cannot show: the shader holds a premultiplied colour to its alpha.
    std::array<float, blockTexels> weights{};
};

int channelOf(std::uint32_t texel, int shift) {
    return static_cast<int>(texel >> shift & 0xff);
}

Texels blockAt(const Image& image, int left, int top) {
    Texels block;
    for (int i = 0; i < blockTexels; ++i) {
        const std::uint32_t texel = image.at(left + i % blockSide, top + i / blockSide);
        block.colours[i] = {1.0f * channelOf(texel, 16), 1.0f * channelOf(texel, 8),
                            1.0f * channelOf(texel, 0)};
        block.alphas[i] = channelOf(texel, 24);
        block.weights[i] = block.alphas[i] > 0 ? 1.0f : 0.0f;
    }
    return block;
}

void put(std::vector<std::byte>& out, std::uint64_t bits, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::byte>(bits >> (8 * i) & 0xff));
}

// Colours: two endpoints of 5, 6 and 5 bits, and four colours between them.

struct Endpoints {
    std::uint16_t first = 0;
    std::uint16_t second = 0;
};

int widened(int value, int bits) {
    return value << (8 - bits) | value >> (2 * bits - 8);
}

std::uint16_t packed(const Colour& colour) {
    const auto level = [](float value, int bits) {
        const int most = (1 << bits) - 1;
        return std::clamp(static_cast<int>(std::lround(value * most / 255.0f)), 0, most);
    };
    return static_cast<std::uint16_t>(level(colour[0], 5) << 11 | level(colour[1], 6) << 5 |
                                      level(colour[2], 5));
}

std::array<Colour, 4> palette(Endpoints endpoints) {
    std::array<Colour, 4> colours;
    const std::array<Pixel, 4> levels = colourLevels(endpoints.first, endpoints.second);
    for (int k = 0; k < 4; ++k)
        colours[k] = {1.0f * levels[k].red, 1.0f * levels[k].green, 1.0f * levels[k].blue};
    return colours;
}

/// The share of the first endpoint in each of the four colours.
constexpr std::array<float, 4> shareOfFirst{1, 0, 2.0f / 3, 1.0f / 3};

float distance(const Colour& a, const Colour& b) {
    float sum = 0;
    for (int c = 0; c < 3; ++c) sum += (a[c] - b[c]) * (a[c] - b[c]);
    return sum;
}

struct ColourFit {
    Endpoints endpoints;
    std::array<int, blockTexels> choices{};
    float error = std::numeric_limits<float>::max();
};

ColourFit choose(const Texels& block, Endpoints endpoints) {
    const std::array<Colour, 4> colours = palette(endpoints);
    ColourFit fit{endpoints, {}, 0};
    for (int i = 0; i < blockTexels; ++i) {
        float nearest = std::numeric_limits<float>::max();
        for (int k = 0; k < 4; ++k) {
            const float d = distance(block.colours[i], colours[k]);
            if (d < nearest) {
                nearest = d;
                fit.choices[i] = k;
            }
        }
        fit.error += block.weights[i] * nearest;
    }
    return fit;
}

/// The endpoints that fit the texels best in least squares once each texel's mix is chosen, if they are
/// determined.
bool refit(const Texels& block, const ColourFit& fit, Colour& first, Colour& second) {
    float aa = 0, ab = 0, bb = 0;
    Colour ax{}, bx{};
    for (int i = 0; i < blockTexels; ++i) {
        const float a = shareOfFirst[fit.choices[i]];
        const float b = 1 - a;
        const float w = block.weights[i];
        aa += w * a * a;
        ab += w * a * b;
        bb += w * b * b;
        for (int c = 0; c < 3; ++c) {
            ax[c] += w * a * block.colours[i][c];
            bx[c] += w * b * block.colours[i][c];
        }
    }
    const float determinant = aa * bb - ab * ab;
    if (std::abs(determinant) < 1e-6f) return false;
    for (int c = 0; c < 3; ++c) {
        first[c] = std::clamp((ax[c] * bb - bx[c] * ab) / determinant, 0.0f, 255.0f);
        second[c] = std::clamp((bx[c] * aa - ax[c] * ab) / determinant, 0.0f, 255.0f);
    }
    return true;
}

/// For one colour: the pair of levels of that many bits whose colour of a third between them comes nearest.
struct NearestPair {
    std::array<std::array<std::uint8_t, 2>, 256> levels{};

    explicit NearestPair(int bits) {
        for (int value = 0; value < 256; ++value) {
            int best = std::numeric_limits<int>::max();
            for (int a = 0; a < 1 << bits; ++a) {
                for (int b = 0; b < 1 << bits; ++b) {
                    const int mixed = (2 * widened(a, bits) + widened(b, bits)) / 3;
                    if (std::abs(mixed - value) < best) {
                        best = std::abs(mixed - value);
                        levels[value] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)};
                    }
                }
            }
        }
    }
};

/// A block of one colour, as in flat fills, comes out nearer with that colour as a mix of two endpoints.
ColourFit fitOneColour(const Texels& block, const Colour& colour) {
    static const NearestPair fives{5};
    static const NearestPair sixes{6};
    const auto& red = fives.levels[static_cast<int>(colour[0])];
    const auto& green = sixes.levels[static_cast<int>(colour[1])];
    const auto& blue = fives.levels[static_cast<int>(colour[2])];
    const Endpoints endpoints{static_cast<std::uint16_t>(red[0] << 11 | green[0] << 5 | blue[0]),
                              static_cast<std::uint16_t>(red[1] << 11 | green[1] << 5 | blue[1])};
    return choose(block, endpoints);
}

Colour principalAxis(const Texels& block, const Colour& mean) {
    std::array<float, 6> covariance{}; // xx, xy, xz, yy, yz, zz
    for (int i = 0; i < blockTexels; ++i) {
        Colour d;
        for (int c = 0; c < 3; ++c) d[c] = block.colours[i][c] - mean[c];
        const float w = block.weights[i];
        covariance[0] += w * d[0] * d[0];
        covariance[1] += w * d[0] * d[1];
        covariance[2] += w * d[0] * d[2];
        covariance[3] += w * d[1] * d[1];
        covariance[4] += w * d[1] * d[2];
        covariance[5] += w * d[2] * d[2];
    }
    Colour axis{1, 1, 1};
    for (int step = 0; step < 8; ++step) {
        const Colour next{covariance[0] * axis[0] + covariance[1] * axis[1] + covariance[2] * axis[2],
                          covariance[1] * axis[0] + covariance[3] * axis[1] + covariance[4] * axis[2],
                          covariance[2] * axis[0] + covariance[4] * axis[1] + covariance[5] * axis[2]};
        const float length = std::sqrt(distance(next, {}));
        if (length < 1e-6f) break;
        for (int c = 0; c < 3; ++c) axis[c] = next[c] / length;
    }
    return axis;
}

ColourFit fitColours(const Texels& block) {
    float total = 0;
    Colour mean{};
    for (int i = 0; i < blockTexels; ++i) {
        total += block.weights[i];
        for (int c = 0; c < 3; ++c) mean[c] += block.weights[i] * block.colours[i][c];
    }
    if (total == 0) return choose(block, {});
    for (float& channel : mean) channel /= total;

    bool flat = true;
    for (int i = 0; i < blockTexels; ++i) {
        if (block.weights[i] > 0 && distance(block.colours[i], mean) > 0.01f) flat = false;
    }
    if (flat) return fitOneColour(block, mean);

    const Colour axis = principalAxis(block, mean);
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (int i = 0; i < blockTexels; ++i) {
        if (block.weights[i] == 0) continue;
        float along = 0;
        for (int c = 0; c < 3; ++c) along += (block.colours[i][c] - mean[c]) * axis[c];
        low = std::min(low, along);
        high = std::max(high, along);
    }
    Colour first, second;
    for (int c = 0; c < 3; ++c) {
        first[c] = mean[c] + high * axis[c];
        second[c] = mean[c] + low * axis[c];
    }
    ColourFit best;
    for (int round = 0; round < 4; ++round) {
        const ColourFit fit = choose(block, {packed(first), packed(second)});
        if (fit.error >= best.error) break;
        best = fit;
        if (!refit(block, fit, first, second)) break;
    }
    return best;
}

void putColours(std::vector<std::byte>& out, const ColourFit& fit) {
    std::uint64_t choices = 0;
    for (int i = 0; i < blockTexels; ++i) choices |= static_cast<std::uint64_t>(fit.choices[i]) << (2 * i);
    put(out, fit.endpoints.first, 2);
    put(out, fit.endpoints.second, 2);
    put(out, choices, 4);
}

// Alpha: two endpoints of 8 bits, and eight levels between them, or six and both extremes.

struct AlphaFit {
    int first = 0;
    int second = 0;
    std::array<int, blockTexels> choices{};
    int error = std::numeric_limits<int>::max();
};

AlphaFit chooseAlpha(const Texels& block, int first, int second) {
    const std::array<int, 8> levels = alphaLevels(first, second);
    AlphaFit fit{first, second, {}, 0};
    for (int i = 0; i < blockTexels; ++i) {
        int nearest = std::numeric_limits<int>::max();
        for (int k = 0; k < 8; ++k) {
            const int d = std::abs(block.alphas[i] - levels[k]);
            if (d < nearest) {
                nearest = d;
                fit.choices[i] = k;
            }
        }
        fit.error += nearest * nearest;
    }
    return fit;
}

/// Tries the eight levels between the extremes, and, where some texels are clear or opaque, the six between
/// the others with those two exact.
AlphaFit fitAlpha(const Texels& block) {
    const auto [low, high] = std::ranges::minmax(block.alphas);
    if (low == high) return chooseAlpha(block, low, low);
    AlphaFit best = chooseAlpha(block, high, low);
    int innerLow = 255, innerHigh = 0;
    for (const int alpha : block.alphas) {
        if (alpha == 0 || alpha == 255) continue;
        innerLow = std::min(innerLow, alpha);
        innerHigh = std::max(innerHigh, alpha);
    }
    if (innerLow <= innerHigh) {
        const AlphaFit extremes = chooseAlpha(block, innerLow, innerHigh);
        if (extremes.error < best.error) best = extremes;
    }
    return best;
}

void putAlpha(std::vector<std::byte>& out, const AlphaFit& fit) {
    std::uint64_t choices = 0;
    for (int i = 0; i < blockTexels; ++i) choices |= static_cast<std::uint64_t>(fit.choices[i]) << (3 * i);
    put(out, static_cast<std::uint64_t>(fit.first), 1);
    put(out, static_cast<std::uint64_t>(fit.second), 1);
    put(out, choices, 6);
}

} // namespace

std::vector<std::byte> encodeBlocks(const Image& image) {
    if (image.width % blockSide != 0 || image.height % blockSide != 0)
        throw std::invalid_argument("a picture in blocks must be a whole number of blocks wide and high");
    std::vector<std::byte> out;
    out.reserve(blockBytes(image.width, image.height));
    for (int top = 0; top < image.height; top += blockSide) {
        for (int left = 0; left < image.width; left += blockSide) {
            const Texels block = blockAt(image, left, top);
            putAlpha(out, fitAlpha(block));
            putColours(out, fitColours(block));
        }
    }
    return out;
}

} // namespace vw::bake
