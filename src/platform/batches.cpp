#include "platform/batches.h"

#include <algorithm>

#include "platform/library.h"

namespace vw {
namespace {

constexpr std::size_t columns = 64;
constexpr std::size_t rows = Batches::Coverage{}.size();

std::size_t cellAt(double share, std::size_t cells) {
    const auto count = static_cast<double>(cells);
    return static_cast<std::size_t>(std::clamp(share * count, 0.0, count - 1));
}

/// The cells under a box on the screen.
class Footprint {
public:
    explicit Footprint(const Rect& box)
        : top_(cellAt(box.y / screenHeight, rows)), bottom_(cellAt(box.bottom() / screenHeight, rows)),
          mask_(~std::uint64_t{0} << cellAt(box.x / screenWidth, columns) &
                ~std::uint64_t{0} >> (columns - 1 - cellAt(box.right() / screenWidth, columns))) {}

    bool touches(const Batches::Coverage& coverage) const {
        for (std::size_t row = top_; row <= bottom_; ++row) {
            if (coverage[row] & mask_) return true;
        }
        return false;
    }

    void mark(Batches::Coverage& coverage) const {
        for (std::size_t row = top_; row <= bottom_; ++row) coverage[row] |= mask_;
    }

private:
    std::size_t top_;
    std::size_t bottom_;
    std::uint64_t mask_;
};

} // namespace

std::span<const Batches::Batch> Batches::sort(std::span<const Quad> quads) {
    used_ = 0;
    for (const Quad& quad : quads) add(quad);
    return {batches_.data(), used_};
}

void Batches::add(const Quad& quad) {
    const Footprint footprint(quad.matrix.enclose(quad.sprite->area));
    std::size_t home = used_;
    for (std::size_t index = used_; index-- > 0;) {
        if (batches_[index].page == quad.sprite->page) home = index;
        if (footprint.touches(batches_[index].coverage)) break;
    }
    if (home == used_) {
        if (used_++ == batches_.size()) batches_.emplace_back();
        batches_[home].page = quad.sprite->page;
        batches_[home].quads.clear();
        batches_[home].coverage = {};
    }
    batches_[home].quads.push_back(&quad);
    footprint.mark(batches_[home].coverage);
}

} // namespace vw
