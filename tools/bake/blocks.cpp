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
    std::array<float, blockTexels> weights{};
};

/// A clear texel's colour shows only as filtering mixes it into a neighbour, at half strength at most, so its
/// error counts for less than that of a texel that shows. Where a block's clear texels lie beside two colours
/// far apart, no four colours on a line hold all three, and this shares the error between them.
constexpr float clearTexelWeight = 0.5f;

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
        block.weights[i] = block.alphas[i] == 0 ? clearTexelWeight : 1;
    }
    return block;
}

void put(std::vector<std::byte>& out, std::uint64_t bits, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::byte>(bits >> (8 * i) & 0xff));
}

// Alpha: two endpoints of 8 bits, and eight levels between them, or six and both extremes.

struct AlphaFit {
    int first = 0;
    int second = 0;
    std::array<int, blockTexels> choices{};
    int error = std::numeric_limits<int>::max();

    int alphaOf(int texel) const { return alphaLevels(first, second)[choices[texel]]; }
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

/// A premultiplied colour is aimed at its texel's alpha as the block gives it, so that the colour itself
/// stays: white letters stay white where their edges' alpha moves a level. A clear texel's is black, since
/// filtering mixes it into the edges beside it.
void aimAtAlpha(Texels& block, const AlphaFit& alpha) {
    for (int i = 0; i < blockTexels; ++i) {
        const float shown = static_cast<float>(alpha.alphaOf(i));
        for (float& channel : block.colours[i]) {
            channel = block.alphas[i] == 0 ? 0 : std::min(channel * shown / block.alphas[i], shown);
        }
    }
}

void putAlpha(std::vector<std::byte>& out, const AlphaFit& fit) {
    std::uint64_t choices = 0;
    for (int i = 0; i < blockTexels; ++i) choices |= static_cast<std::uint64_t>(fit.choices[i]) << (3 * i);
    put(out, static_cast<std::uint64_t>(fit.first), 1);
    put(out, static_cast<std::uint64_t>(fit.second), 1);
    put(out, choices, 6);
}

// Colours: two endpoints of 5, 6 and 5 bits, and four colours between them.

/// Each endpoint as its levels of red, green and blue.
struct Endpoints {
    std::array<int, 3> first{};
    std::array<int, 3> second{};
};

constexpr std::array<int, 3> channelBits{5, 6, 5};

std::uint16_t packed(const std::array<int, 3>& levels) {
    return static_cast<std::uint16_t>(levels[0] << 11 | levels[1] << 5 | levels[2]);
}

std::array<int, 3> levelsOf(const Colour& colour) {
    std::array<int, 3> levels;
    for (int c = 0; c < 3; ++c) {
        const int most = (1 << channelBits[c]) - 1;
        levels[c] = std::clamp(static_cast<int>(std::lround(colour[c] * most / 255.0f)), 0, most);
    }
    return levels;
}

std::array<Colour, 4> palette(const Endpoints& endpoints) {
    std::array<Colour, 4> colours;
    const std::array<Pixel, 4> levels = colourLevels(packed(endpoints.first), packed(endpoints.second));
    for (int k = 0; k < 4; ++k)
        colours[k] = {1.0f * levels[k].red, 1.0f * levels[k].green, 1.0f * levels[k].blue};
    return colours;
}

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

ColourFit choose(const Texels& block, const Endpoints& endpoints) {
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
        // Unrounded, as the least squares take it; the nudge round the fitted endpoints makes up for the
        // rounding of the mixes.
        const float a = thirdsOfFirst[fit.choices[i]] / 3.0f;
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

/// Moves each level of each endpoint by one while that brings the block nearer.
ColourFit nudge(const Texels& block, ColourFit best) {
    for (bool better = true; better;) {
        better = false;
        for (const bool ofFirst : {true, false}) {
            for (int c = 0; c < 3; ++c) {
                for (const int step : {-1, 1}) {
                    Endpoints endpoints = best.endpoints;
                    int& level = (ofFirst ? endpoints.first : endpoints.second)[c];
                    level += step;
                    if (level < 0 || level >= 1 << channelBits[c]) continue;
                    const ColourFit fit = choose(block, endpoints);
                    if (fit.error < best.error) {
                        best = fit;
                        better = true;
                    }
                }
            }
        }
    }
    return best;
}

/// For one colour: the pair of levels of that many bits whose colour of a third between them comes nearest,
/// and of those the nearest pair.
struct NearestPair {
    std::array<std::array<int, 2>, 256> levels{};

    explicit NearestPair(int bits) {
        for (int value = 0; value < 256; ++value) {
            std::pair best{std::numeric_limits<int>::max(), 0};
            for (int a = 0; a < 1 << bits; ++a) {
                for (int b = 0; b < 1 << bits; ++b) {
                    const int mixed = (2 * widenedLevel(a, bits) + widenedLevel(b, bits)) / 3;
                    const std::pair score{std::abs(mixed - value), std::abs(a - b)};
                    if (score < best) {
                        best = score;
                        levels[value] = {a, b};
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
    Endpoints endpoints;
    for (int c = 0; c < 3; ++c) {
        const auto& pair =
            (channelBits[c] == 5 ? fives : sixes).levels[static_cast<int>(std::lround(colour[c]))];
        endpoints.first[c] = pair[0];
        endpoints.second[c] = pair[1];
    }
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
    Colour mean{};
    float total = 0;
    for (int i = 0; i < blockTexels; ++i) {
        total += block.weights[i];
        for (int c = 0; c < 3; ++c) mean[c] += block.weights[i] * block.colours[i][c];
    }
    for (float& channel : mean) channel /= total;
    if (std::ranges::all_of(block.colours,
                            [&](const Colour& colour) { return distance(colour, mean) < 0.01f; }))
        return fitOneColour(block, mean);

    const Colour axis = principalAxis(block, mean);
    float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
    for (const Colour& colour : block.colours) {
        float along = 0;
        for (int c = 0; c < 3; ++c) along += (colour[c] - mean[c]) * axis[c];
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
        const ColourFit fit = choose(block, {levelsOf(first), levelsOf(second)});
        if (fit.error >= best.error) break;
        best = fit;
        if (!refit(block, fit, first, second)) break;
    }
    return nudge(block, best);
}

/// DXT5 has only the four-colour form, but the first endpoint is kept the larger, as DXT1 would need, so
/// that no renderer can take the block for three colours and black.
ColourFit inFourColourOrder(ColourFit fit) {
    const std::uint16_t first = packed(fit.endpoints.first);
    const std::uint16_t second = packed(fit.endpoints.second);
    if (first == second) fit.choices.fill(0);
    if (first >= second) return fit;
    std::swap(fit.endpoints.first, fit.endpoints.second);
    for (int& choice : fit.choices) choice ^= 1; // 0 and 1 trade places, as do 2 and 3.
    return fit;
}

void putColours(std::vector<std::byte>& out, const ColourFit& fit) {
    std::uint64_t choices = 0;
    for (int i = 0; i < blockTexels; ++i) choices |= static_cast<std::uint64_t>(fit.choices[i]) << (2 * i);
    put(out, packed(fit.endpoints.first), 2);
    put(out, packed(fit.endpoints.second), 2);
    put(out, choices, 4);
}

} // namespace

std::vector<std::byte> encodeBlocks(const Image& image) {
    if (image.width % blockSide != 0 || image.height % blockSide != 0)
        throw std::invalid_argument("a picture in blocks must be a whole number of blocks wide and high");
    std::vector<std::byte> out;
    out.reserve(blockBytes(image.width, image.height));
    for (int top = 0; top < image.height; top += blockSide) {
        for (int left = 0; left < image.width; left += blockSide) {
            Texels block = blockAt(image, left, top);
            const AlphaFit alpha = fitAlpha(block);
            aimAtAlpha(block, alpha);
            putAlpha(out, alpha);
            putColours(out, inFourColourOrder(fitColours(block)));
        }
    }
    return out;
}

} // namespace vw::bake
