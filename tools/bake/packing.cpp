/*
 * Places boxes on pages without overlap. pack takes them from the tallest down and asks the
 * FreeSpace of each page in turn for room, opening a new page when none has any. FreeSpace keeps a
 * list of free rectangles that may overlap one another, so each box taken must be cut out of every
 * one that it touches.
 */
#include "bake/packing.h"

#include <numeric>
#include <optional>

namespace vw::bake {
namespace {

bool overlap(const Box& a, const Box& b) {
    // Strict comparisons, so boxes that merely share an edge do not overlap and may lie side by
    // side.
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

bool holds(const Box& outer, const Box& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

/// The free part of a page, as all the largest rectangles that fit in it. They overlap.
class FreeSpace {
public:
    explicit FreeSpace(int width) : gaps_{{0, 0, width, pageSide}} {}

    /// Takes the highest place that is large enough.
    std::optional<Box> take(int width, int height) {
        std::optional<Box> best;
        for (const Box& gap : gaps_) {
            if (gap.width < width || gap.height < height) continue;
            // Compares y first and then x, so of two gaps equally high the left one wins.
            if (!best || std::pair{gap.y, gap.x} < std::pair{best->y, best->x})
                best = Box{gap.x, gap.y, width, height};
        }
        if (best) cutOut(*best);
        return best;
    }

private:
    // Replaces each gap that the box touches with what is left of it on the left, right, top and
    // bottom, each at the gap's full height or width. Taking 30 by 20 from the corner of a 100 by
    // 100 gap leaves 70 by 100 on the right and 100 by 80 below, and two pieces of no size, which
    // are dropped.
    void cutOut(const Box& taken) {
        std::vector<Box> pieces;
        for (const Box& gap : gaps_) {
            if (!overlap(gap, taken)) continue;
            pieces.push_back({gap.x, gap.y, taken.x - gap.x, gap.height});
            pieces.push_back({taken.right(), gap.y, gap.right() - taken.right(), gap.height});
            pieces.push_back({gap.x, gap.y, gap.width, taken.y - gap.y});
            pieces.push_back({gap.x, taken.bottom(), gap.width, gap.bottom() - taken.bottom()});
        }
        std::erase_if(gaps_, [&](const Box& gap) { return overlap(gap, taken); });
        for (const Box& piece : pieces) {
            if (piece.width <= 0 || piece.height <= 0) continue;
            // Keeps only the largest rectangles: a piece inside a gap is dropped, and gaps inside
            // a new piece give way to it. Otherwise the list would fill up with repeats.
            if (std::ranges::any_of(gaps_, [&](const Box& gap) { return holds(gap, piece); })) continue;
            std::erase_if(gaps_, [&](const Box& gap) { return holds(piece, gap); });
            gaps_.push_back(piece);
        }
    }

    std::vector<Box> gaps_;
};

/// A few boxes get a narrow page, so that it comes out about square.
int pageWidthFor(const std::vector<Box>& boxes) {
    double area = 0;
    int widest = 0;
    for (const Box& box : boxes) {
        area += box.width * box.height;
        widest = std::max(widest, box.width);
    }
    // Boxes of 10000 texels in all get a width of 125, unless one is wider. No box may be wider
    // than pageSide, as the clamp needs its lower bound to be no more than its upper.
    return std::clamp(static_cast<int>(1.25 * std::sqrt(area)), widest, pageSide);
}

} // namespace

std::vector<Placement> pack(const std::vector<Box>& boxes) {
    // Sorts indices, not boxes, so that the placements come back in the order of the input. The
    // sort is stable, so equal boxes are placed in that order too.
    std::vector<std::size_t> tallestFirst(boxes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](std::size_t i) {
        return std::pair{boxes[i].height, boxes[i].width};
    });

    const int width = pageWidthFor(boxes);
    std::vector<FreeSpace> pages;
    std::vector<Placement> placements(boxes.size());
    for (const std::size_t i : tallestFirst) {
        // Ends because a new page has room for any box: its width is at least that of the widest,
        // and no box may be taller than pageSide.
        for (int page = 0;; ++page) {
            if (page == std::ssize(pages)) pages.emplace_back(width);
            if (const auto place = pages[page].take(boxes[i].width, boxes[i].height)) {
                placements[i] = {page, *place};
                break;
            }
        }
    }
    return placements;
}

} // namespace vw::bake
