#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

#include "soak/launch.h"

namespace vw {

// Both throw `std::runtime_error` at a fault, saying what and where. The seed alone decides what they do.

/// One player's few launches, on a profile and with switches that the seed draws.
void tryPlayer(const std::filesystem::path& dataFolder, std::uint64_t seed, Tally& tally);

/// Plays `runs` runs in one launch, and writes what the game holds in the menu after each. Anything that has
/// grown by the end is a fault.
void tryLongLaunch(const std::filesystem::path& dataFolder, std::uint64_t seed, int runs, Tally& tally,
                   std::ostream& out);

} // namespace vw
