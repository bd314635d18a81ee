#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/quads.h"

namespace vw {

/// The most that a frame may take.
inline constexpr std::size_t mostDrawCalls = 12;

/// Cuts quads into their sprites' pieces and sorts them into few runs of one page each, without changing the
/// picture: a quad may join an earlier run if it touches nothing that is drawn in between. A grid of plates,
/// icons and captions then takes three draw calls however many cells it has. What hides all beneath it and
/// lies under nothing drawn before it goes first, in runs drawn without blending, which the software renderer
/// fills far faster, unless that would take more than `mostDrawCalls`. A picture with a copy in whole texels,
/// which cost far less to fill than blocks, is drawn from it where the frame then keeps within
/// `mostDrawCalls`; otherwise each picture with copies is drawn from the one on the page of a run that it may
/// join, or else from the one on the sheet of the copy that the quad names.
class Batches {
public:
    /// A coarse map of the screen, one word to a row of cells.
    using Coverage = std::array<std::uint64_t, 240>;

    struct Batch {
        int page = 0;
        bool blended = true;
        std::vector<const Quad*> quads;
        Coverage coverage{};
    };

    /// The result, in drawing order, lasts until the next call.
    std::span<const Batch> sort(const Library& library, std::span<const Quad> quads);

private:
    /// One copy of a quad's picture, cut into pieces: `pieces_` from `first` up to `end`.
    struct Copy {
        const Sprite* sprite = nullptr;
        std::size_t first = 0;
        std::size_t end = 0;
    };
    /// A quad, and its copies from `copies_`, the one that it names first.
    struct Entry {
        Rect box; ///< On the screen.
        std::size_t firstCopy = 0;
        std::size_t endCopy = 0;
    };

    void cutIntoPieces(const Library& library, std::span<const Quad> quads);
    void sortPieces(const Library& library, bool firstUnblended, bool wholeTexels);
    const Copy& copyToDraw(const Library& library, const Entry& entry, bool wholeTexels) const;
    void add(const Quad& quad, bool blended);

    std::vector<Entry> entries_;
    std::vector<Copy> copies_;
    std::vector<Quad> pieces_;
    std::vector<bool> goesFirst_; ///< By piece.
    std::vector<Batch> batches_;  ///< Kept between frames for their memory; only the first `used_` count.
    std::size_t used_ = 0;
    std::size_t firstBlended_ = 0; ///< No blended quad joins a run before this one.
};

/// The views of a page held in a window (`Page::windowed`) that a frame draws from it: spans of the columns
/// that its quads show, cut wherever more than `columnsBetweenViews` lie between, in order along the page,
/// and the one that each quad is drawn from. Each view has a band of the window's rows to itself, so that
/// neither holds the columns between them.
struct PageViews {
    static constexpr int columnsBetweenViews = 16;

    std::vector<Columns> views;
    std::unordered_map<const Quad*, int>
        viewOf; ///< Every quad of the page; one that shows nothing, the first.
};
PageViews viewsOf(int page, std::span<const Batches::Batch> batches);
/// How much of the screen a frame's quads cover, in screens, for finding where the renderer's work goes.
struct Fill {
    std::string sheet;
    std::string drawn; ///< "opaque", "blended" or "added".
    double screens = 0;
    double faint = 0; ///< Of those, where the quad's alpha is below a tenth.
};

/// The share of the screen that the quad covers: what it costs the renderer to fill.
double screensOf(const Quad& quad);
/// By sheet and way of drawing.
std::vector<Fill> fillOf(const Library& library, std::span<const Batches::Batch> batches);

} // namespace vw
