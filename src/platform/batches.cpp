#include "platform/batches.h"

#include <algorithm>
#include <cmath>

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
    cutIntoPieces(quads);
    used_ = 0;
    firstBlended_ = 0;
    // What is drawn over a quad that goes first must come after it anyway, and what lies beneath it is
    // hidden.
    Coverage later{};
    goesFirst_.assign(pieces_.size(), false);
    for (std::size_t index = 0; index < pieces_.size(); ++index) {
        const Quad& quad = pieces_[index];
        const Footprint footprint(quad.matrix.enclose(areaOf(quad)));
        goesFirst_[index] = hidesWhatIsBeneath(quad) && !footprint.touches(later);
        if (goesFirst_[index]) {
            add(quad, false);
        } else {
            footprint.mark(later);
        }
    }
    const std::size_t unblended = used_;
    firstBlended_ = used_;
    for (std::size_t index = 0; index < pieces_.size(); ++index) {
        if (!goesFirst_[index]) add(pieces_[index], true);
    }
    if (unblended > 0 && used_ > mostDrawCalls) {
        used_ = 0;
        firstBlended_ = 0;
        for (const Quad& quad : pieces_) add(quad, true);
    }
    return {batches_.data(), used_};
}

void Batches::cutIntoPieces(std::span<const Quad> quads) {
    pieces_.clear();
    for (const Quad& quad : quads) {
        if (quad.sprite->pieces.empty()) {
            pieces_.push_back(quad);
            continue;
        }
        for (const Piece& piece : quad.sprite->pieces) {
            Quad part = quad;
            part.piece = &piece;
            if (screenRect.overlaps(quad.matrix.enclose(areaOf(part)))) pieces_.push_back(part);
        }
    }
}

void Batches::add(const Quad& quad, bool blended) {
    const Footprint footprint(quad.matrix.enclose(areaOf(quad)));
    std::size_t home = used_;
    for (std::size_t index = used_; index-- > firstBlended_;) {
        if (batches_[index].page == quad.sprite->page) home = index;
        if (footprint.touches(batches_[index].coverage)) break;
    }
    if (home == used_) {
        if (used_++ == batches_.size()) batches_.emplace_back();
        batches_[home].page = quad.sprite->page;
        batches_[home].blended = blended;
        batches_[home].quads.clear();
        batches_[home].coverage = {};
    }
    batches_[home].quads.push_back(&quad);
    footprint.mark(batches_[home].coverage);
}

double screensOf(const Quad& quad) {
    const Rect area = areaOf(quad);
    const Rect box = quad.matrix.enclose(area);
    if (box.width * box.height <= 0) return 0;
    const double shown = std::max(0.0, std::min(box.right(), screenWidth) - std::max(box.x, 0.0)) *
                         std::max(0.0, std::min(box.bottom(), screenHeight) - std::max(box.y, 0.0));
    return std::abs(quad.matrix.determinant()) * area.width * area.height * shown / (box.width * box.height) /
           (screenWidth * screenHeight);
}

std::vector<Fill> fillOf(const Library& library, std::span<const Batches::Batch> batches) {
    std::vector<Fill> fills;
    for (const Batches::Batch& batch : batches) {
        for (const Quad* quad : batch.quads) {
            const Fill key{library.pages[static_cast<std::size_t>(batch.page)].sheet,
                           !batch.blended   ? "opaque"
                           : quad->additive ? "added"
                                            : "blended"};
            auto fill = std::ranges::find_if(
                fills, [&](const Fill& each) { return each.sheet == key.sheet && each.drawn == key.drawn; });
            if (fill == fills.end()) fill = fills.insert(fill, key);
            const double screens = screensOf(*quad);
            fill->screens += screens;
            if (quad->alpha < 0.1) fill->faint += screens;
        }
    }
    return fills;
}

} // namespace vw
