#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/quads.h"

namespace vw {

/// Sorts quads into few runs of one page each, without changing the picture: a quad may join an earlier run
/// if it touches nothing that is drawn in between. A grid of plates, icons and captions then takes three draw
/// calls however many cells it has.
class Batches {
public:
    /// A coarse map of the screen, one word to a row of cells.
    using Coverage = std::array<std::uint64_t, 240>;

    struct Batch {
        int page = 0;
        std::vector<const Quad*> quads;
        Coverage coverage{};
    };

    /// The result, in drawing order, lasts until the next call.
    std::span<const Batch> sort(std::span<const Quad> quads);

private:
    void add(const Quad& quad);

    std::vector<Batch> batches_; ///< Kept between frames for their memory; only the first `used_` count.
    std::size_t used_ = 0;
};

} // namespace vw
