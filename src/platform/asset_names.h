#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Made by the build from the sources in assets/: `clipClasses` and `soundClasses`, both sorted.
#include "asset_classes.h"

namespace vw {

/// The name of a class in the asset library. It is made from a literal at compile time, so a misspelt name
/// does not build, and it is an index, so nothing is looked up by text while the game runs.
template <const auto& classes>
class AssetName {
public:
    consteval AssetName(const char* name) : index_(find(name).value().index_) {}

    /// For the tools, which read names at run time.
    static constexpr std::optional<AssetName> find(std::string_view name) {
        const auto found = std::lower_bound(classes.begin(), classes.end(), name);
        if (found == classes.end() || *found != name) return std::nullopt;
        return fromIndex(static_cast<std::size_t>(found - classes.begin()));
    }

    static constexpr std::size_t count() { return classes.size(); }
    static constexpr AssetName fromIndex(std::size_t index) { return AssetName{Index{index}}; }

    constexpr std::size_t index() const { return index_; }
    constexpr std::string_view text() const { return classes[index_]; }

    friend constexpr bool operator==(AssetName, AssetName) = default;

private:
    struct Index {
        std::size_t value;
    };
    constexpr explicit AssetName(Index index) : index_(static_cast<std::uint16_t>(index.value)) {}

    std::uint16_t index_;
};

using ClipName = AssetName<clipClasses>;
using SoundName = AssetName<soundClasses>;

/// Numbered classes that share a prefix: `SoundFamily{"thunder_", 0, 3}` is thunder_0 to thunder_3.
/// Every member is checked at compile time.
template <typename Name>
class AssetFamily {
public:
    consteval AssetFamily(std::string_view prefix, int first, int last) : first_(first), last_(last) {
        for (int number = first; number <= last; ++number) {
            std::array<char, 48> name{};
            auto end = std::copy(prefix.begin(), prefix.end(), name.begin());
            if (number >= 10) *end++ = static_cast<char>('0' + number / 10);
            *end = static_cast<char>('0' + number % 10);
            const std::size_t index = Name::find(name.data()).value().index();
            members_.at(static_cast<std::size_t>(number - first)) = static_cast<std::uint16_t>(index);
        }
    }

    constexpr int first() const { return first_; }
    constexpr int last() const { return last_; }

    /// The member whose name ends in `number`.
    constexpr Name operator[](int number) const {
        return Name::fromIndex(members_.at(static_cast<std::size_t>(number - first_)));
    }

private:
    std::array<std::uint16_t, 16> members_{};
    int first_;
    int last_;
};

using ClipFamily = AssetFamily<ClipName>;
using SoundFamily = AssetFamily<SoundName>;

} // namespace vw
