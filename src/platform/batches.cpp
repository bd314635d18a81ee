/*
 * Sorts a frame's quads into runs that share a page, to save draw calls, while overlapping quads
 * keep their order. `cutIntoPieces` lists the copies of each quad, `sortPieces` picks one copy and
 * hands its pieces to `add`, and `sort` repeats that with looser wishes until the runs are few
 * enough. Overlap is judged on a coarse grid over the screen, one bit to a cell. `fillOf` and
 * `viewsOf` measure finished runs.
 */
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
    // The mask joins two halves by "and": the bits from the left cell up, and those up to the
    // right cell. Cells 2 to 5 give binary 111100.
    explicit Footprint(const Rect& box)
        : top_(cellAt(box.y / screenHeight, rows)), bottom_(cellAt(box.bottom() / screenHeight, rows)),
          mask_(~std::uint64_t{0} << cellAt(box.x / screenWidth, columns) &
                ~std::uint64_t{0} >> (columns - 1 - cellAt(box.right() / screenWidth, columns))) {}

    // Boxes that share a cell without meeting count as touching, which may cost a run but does not
    // upset the order.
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

// Whole texels cost far less to fill than blocks, so a picture with a copy in them is drawn from it where
// that keeps within the draw calls, even in a run of its own; otherwise from the copy that joins a run.
// Then what goes first is given up.
std::span<const Batches::Batch> Batches::sort(const Library& library, std::span<const Quad> quads) {
    cutIntoPieces(library, quads);
    const struct {
        bool firstUnblended;
        bool wholeTexels;
    } tries[] = {{true, true}, {true, false}, {false, false}};
    for (const auto& [firstUnblended, wholeTexels] : tries) {
        sortPieces(library, firstUnblended, wholeTexels);
        if (used_ <= mostDrawCalls) break;
    }
    // The runs and the quads they point at live in this object, so they last until the next sort.
    // Entries past `used_` are leftovers, kept for their memory.
    return {batches_.data(), used_};
}

// What is drawn over a quad that goes first must come after it anyway, and what lies beneath it is hidden. A
// picture with copies waits for the runs that it may join, and so never goes first.
void Batches::sortPieces(const Library& library, bool firstUnblended, bool wholeTexels) {
    used_ = 0;
    firstBlended_ = 0;
    Coverage later{};
    goesFirst_.assign(pieces_.size(), false);
    for (const Entry& entry : firstUnblended ? std::span{entries_} : std::span<const Entry>{}) {
        const Copy& copy = copies_[entry.firstCopy];
        const bool copied = entry.endCopy - entry.firstCopy > 1;
        for (std::size_t index = copy.first; index < copy.end; ++index) {
            const Quad& quad = pieces_[index];
            const Footprint footprint(quad.matrix.enclose(areaOf(quad)));
            // `later` covers what waits for the second pass. A quad lying over any of that must
            // wait too, or what belongs beneath would be painted over it.
            goesFirst_[index] = !copied && hidesWhatIsBeneath(quad) && !footprint.touches(later);
            if (goesFirst_[index]) {
                add(quad, false);
            } else {
                footprint.mark(later);
            }
        }
    }
    // From here on, `add` and `copyToDraw` look back no further than this, so blended quads stay
    // out of the unblended runs.
    firstBlended_ = used_;
    for (const Entry& entry : entries_) {
        const Copy& copy = copyToDraw(library, entry, wholeTexels);
        for (std::size_t index = copy.first; index < copy.end; ++index) {
            if (!goesFirst_[index]) add(pieces_[index], true);
        }
    }
}

// Every copy of every quad is cut before any is added, so the pieces stay where the runs point at them.
void Batches::cutIntoPieces(const Library& library, std::span<const Quad> quads) {
    entries_.clear();
    copies_.clear();
    pieces_.clear();
    for (const Quad& quad : quads) {
        Entry& entry = entries_.emplace_back();
        entry.box = quad.matrix.enclose(areaOf(quad));
        entry.firstCopy = copies_.size();
        const Sprite* sprite = quad.sprite;
        // Follows the links between copies until they return to the quad's own sprite. If 5 names
        // 9 and 9 names 5, there are two copies; a negative link also leads back to the start.
        // Links that closed a ring without that sprite would loop forever.
        do {
            Copy& copy = copies_.emplace_back();
            copy.sprite = sprite;
            copy.first = pieces_.size();
            Quad whole = quad;
            whole.sprite = sprite;
            if (sprite->pieces.empty()) {
                pieces_.push_back(whole);
            } else {
                for (const Piece& piece : sprite->pieces) {
                    Quad part = whole;
                    part.piece = &piece;
                    if (screenRect.overlaps(quad.matrix.enclose(areaOf(part)))) pieces_.push_back(part);
                }
            }
            copy.end = pieces_.size();
            sprite =
                sprite->copy < 0 ? quad.sprite : &library.sprites[static_cast<std::size_t>(sprite->copy)];
        } while (sprite != quad.sprite);
        entry.endCopy = copies_.size();
    }
}

// Among those of the chosen form, the copy on the page of the earliest run that the quad may join; or, where
// none may be joined, the one on the sheet of the copy that the quad names.
const Batches::Copy& Batches::copyToDraw(const Library& library, const Entry& entry, bool wholeTexels) const {
    const std::span copies{copies_.begin() + static_cast<std::ptrdiff_t>(entry.firstCopy),
                           copies_.begin() + static_cast<std::ptrdiff_t>(entry.endCopy)};
    if (copies.size() == 1) return copies.front();
    const auto pageOf = [&](const Copy& copy) -> const Page& {
        return library.pages[static_cast<std::size_t>(copy.sprite->page)];
    };
    const bool anyWhole = std::ranges::any_of(
        copies, [&](const Copy& copy) { return pageOf(copy).format == PageFormat::texels; });
    const auto candidate = [&](const Copy& copy) {
        return !wholeTexels || !anyWhole || pageOf(copy).format == PageFormat::texels;
    };
    const Copy* chosen = nullptr;
    const Footprint footprint(entry.box);
    // Goes from the newest run to the oldest, and later finds replace earlier ones, so the oldest
    // run within reach wins. The first run that the quad touches may still be joined, but none
    // before it.
    for (std::size_t index = used_; index-- > firstBlended_;) {
        for (const Copy& copy : copies) {
            if (candidate(copy) && copy.sprite->page == batches_[index].page) chosen = &copy;
        }
        if (footprint.touches(batches_[index].coverage)) break;
    }
    if (chosen) return *chosen;
    const std::string& sheet = pageOf(copies.front()).sheet;
    const auto onSheet = std::ranges::find_if(
        copies, [&](const Copy& copy) { return candidate(copy) && pageOf(copy).sheet == sheet; });
    return onSheet == copies.end() ? *std::ranges::find_if(copies, candidate) : *onSheet;
}

// Joins the earliest run of the quad's page that is reached without passing one it touches, or
// else starts a new run. With runs on pages 3, 5 and 7, a quad of page 3 clear of the last two
// joins the first; if it touches the run of page 5, it starts a fourth. The run keeps the quad's
// address, so the quad must not be a temporary.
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

// Takes the quad's true area times the share of its bounding box that is on the screen, which for
// a turned quad is an estimate. An area of 10000 with half the box on show counts as 5000 pixels.
// An empty box returns early, as it would be divided by.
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
            // A part of `screens`, not an addition to it.
            if (quad->alpha < 0.1) fill->faint += screens;
        }
    }
    return fills;
}

// Merges the columns under the page's quads into views, from left to right. If
// `columnsBetweenViews` were 5, columns 0 to 10 and 12 to 20 would make one view, and a quad
// starting at 40 would open another.
PageViews viewsOf(int page, std::span<const Batches::Batch> batches) {
    std::vector<std::pair<Columns, const Quad*>> shown;
    for (const Batches::Batch& batch : batches) {
        if (batch.page != page) continue;
        for (const Quad* quad : batch.quads) shown.emplace_back(columnsOnScreen(*quad), quad);
    }
    std::ranges::sort(shown, {}, [](const auto& each) { return each.first.first; });
    PageViews views;
    for (const auto& [columns, quad] : shown) {
        if (columns.first >= columns.end) continue;
        if (views.views.empty() || columns.first > views.views.back().end + PageViews::columnsBetweenViews) {
            views.views.push_back(columns);
        } else {
            views.views.back().end = std::max(views.views.back().end, columns.end);
        }
        views.viewOf[quad] = static_cast<int>(views.views.size()) - 1;
    }
    // Quads with no columns on the screen were skipped above and get view 0, so that view has to
    // exist. `try_emplace` leaves the views already given as they are.
    if (views.views.empty()) views.views.emplace_back();
    for (const auto& [columns, quad] : shown) views.viewOf.try_emplace(quad, 0);
    return views;
}

} // namespace vw
