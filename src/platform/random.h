#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "platform/asset_names.h"

namespace vw {

/// A seeded generator (SplitMix64) that gives the same numbers on every compiler and machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// In [0, 1).
    double next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
    }

    /// In [0, limit).
    double upTo(double limit) { return next() * limit; }

    /// In [low, high).
    double between(double low, double high) { return low + upTo(high - low); }

    /// In (-reach, reach), gathered near 0: the difference of two draws.
    double spread(double reach) {
        const double first = upTo(reach);
        return first - upTo(reach);
    }

    /// A whole number from 0 to count - 1.
    int below(int count) { return static_cast<int>(upTo(count)); }

    /// A whole number from low to high, both included.
    int from(int low, int high) { return low + below(high - low + 1); }

    bool chance(double probability) { return next() < probability; }

    /// The value or its negative.
    double eitherWay(double value) { return chance(0.5) ? value : -value; }

    /// One of the items, of which there must be at least one.
    template <typename Range>
    auto pick(const Range& items) {
        return std::begin(items)[below(static_cast<int>(std::size(items)))];
    }

    template <typename Name>
    Name pick(const AssetFamily<Name>& family) {
        return family[from(family.first(), family.last())];
    }

    template <typename Range>
    void shuffle(Range&& items) {
        const auto first = std::begin(items);
        for (int left = static_cast<int>(std::size(items)); left > 1; --left) {
            std::swap(first[left - 1], first[below(left)]);
        }
    }

private:
    std::uint64_t state_;
};

} // namespace vw
