#include "bake/atlas.h"

#include <optional>

#include "bake/packing.h"
#include "bake/painter.h"
#include "platform/texel_blocks.h"

namespace vw::bake {
namespace {

// A sprite's cell is whole texels of the quarter-size mipmap, and filtering there reaches half of one beyond
// the sprite. So no sprite picks up colour from its neighbour.
constexpr int cellUnit = 4;
constexpr int padding = cellUnit / 2;
static_assert(largestSprite + 2 * padding <= pageSide);

/// A page halves without remainder down to its smallest mipmap, and is whole blocks there.
int pageUnitOf(int mipmapLevels) {
    return std::max(8, blockSide << (mipmapLevels - 1));
}

int roundUp(int length, int unit) {
    return (length + unit - 1) / unit * unit;
}

Box cellFor(const Image& image) {
    return {0, 0, roundUp(image.width + 2 * padding, cellUnit),
            roundUp(image.height + 2 * padding, cellUnit)};
}

/// The image's outermost texels fill the padding, so a hard edge stays hard and a clear one clear.
void fillCell(Image& page, const Box& cell, const Image& image) {
    for (int y = 0; y < cell.height; ++y) {
        const int row = std::clamp(y - padding, 0, image.height - 1);
        for (int x = 0; x < cell.width; ++x)
            page.at(cell.x + x, cell.y + y) = image.at(std::clamp(x - padding, 0, image.width - 1), row);
    }
}

/// Pictures are cut on a grid of this many texels of their page, which is whole blocks at the largest two
/// levels, and only those at least two pieces wide and high.
constexpr int pieceSide = 32;

enum class Paint { clear, partly, opaque };

/// What the filter may read for a texel of the box, which is whole blocks at every level, since a block's
/// texels share its endpoints: a block of one alpha throughout keeps it exactly.
Paint paintAround(const Image& page, const Box& box, int mipmapLevels) {
    const int reach = blockSide << (mipmapLevels - 1);
    const int left = std::max(0, (box.x - reach) / reach * reach);
    const int top = std::max(0, (box.y - reach) / reach * reach);
    const int right = std::min(page.width, roundUp(box.right() + reach, reach));
    const int bottom = std::min(page.height, roundUp(box.bottom() + reach, reach));
    bool clear = true;
    bool opaque = true;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::uint32_t alpha = page.at(x, y) >> 24;
            clear = clear && alpha == 0;
            opaque = opaque && alpha == 0xff;
        }
    }
    return clear ? Paint::clear : opaque ? Paint::opaque : Paint::partly;
}

/// The sprite, a box of the page, without what is clear even to the filter: rows of the grid's squares, each
/// row's runs of one kind joined, and runs of the same width in rows one below the other, with the opaque
/// ones first. None for a sprite that would come out whole.
std::vector<Piece> piecesOf(const Image& page, const Box& sprite, int mipmapLevels) {
    if (sprite.width < 2 * pieceSide || sprite.height < 2 * pieceSide) return {};
    struct Run {
        Box box;
        Paint paint;
    };
    std::vector<Run> runs;
    for (int top = sprite.y / pieceSide * pieceSide; top < sprite.bottom(); top += pieceSide) {
        const int y = std::max(top, sprite.y);
        const int height = std::min(top + pieceSide, sprite.bottom()) - y;
        std::optional<Run> row;
        const auto endRun = [&] {
            if (!row || row->paint == Paint::clear) return;
            const auto above = std::ranges::find_if(runs, [&](const Run& run) {
                return run.paint == row->paint && run.box.x == row->box.x &&
                       run.box.width == row->box.width && run.box.bottom() == row->box.y;
            });
            if (above == runs.end()) {
                runs.push_back(*row);
            } else {
                above->box.height += row->box.height;
            }
        };
        for (int left = sprite.x / pieceSide * pieceSide; left < sprite.right(); left += pieceSide) {
            const int x = std::max(left, sprite.x);
            const Box square{x, y, std::min(left + pieceSide, sprite.right()) - x, height};
            const Paint paint = paintAround(page, square, mipmapLevels);
            if (row && row->paint == paint) {
                row->box.width += square.width;
                continue;
            }
            endRun();
            row = Run{square, paint};
        }
        endRun();
    }
    if (runs.size() == 1 && runs[0].paint == Paint::partly && runs[0].box.width == sprite.width &&
        runs[0].box.height == sprite.height)
        return {};
    std::vector<Piece> pieces;
    for (const Paint paint : {Paint::opaque, Paint::partly}) {
        for (const Run& run : runs) {
            if (run.paint != paint) continue;
            const Box part{run.box.x - sprite.x, run.box.y - sprite.y, run.box.width, run.box.height};
            pieces.push_back({part.rect(), paint == Paint::opaque});
        }
    }
    return pieces;
}

bool isOpaque(const Image& image) {
    return std::ranges::all_of(image.texels, [](std::uint32_t texel) { return texel >> 24 == 0xff; });
}

std::optional<Pixel> colourOf(const Image& image) {
    if (image.texels.empty()) return {};
    const std::uint32_t first = image.texels.front();
    if (!std::ranges::all_of(image.texels, [first](std::uint32_t texel) { return texel == first; }))
        return {};
    return Pixel{static_cast<std::uint8_t>(first >> 16), static_cast<std::uint8_t>(first >> 8),
                 static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(first >> 24)};
}

std::vector<Box> pageSizes(const std::vector<Placement>& placements, int mipmapLevels) {
    const int unit = pageUnitOf(mipmapLevels);
    std::vector<Box> sizes;
    for (const auto& [page, cell] : placements) {
        if (page >= std::ssize(sizes)) sizes.resize(page + 1);
        sizes[page].width = std::max(sizes[page].width, roundUp(cell.right(), unit));
        sizes[page].height = std::max(sizes[page].height, roundUp(cell.bottom(), unit));
    }
    return sizes;
}

} // namespace

int Atlas::add(const Picture& picture, const Bundle& bundle) {
    std::vector<Entry>& entries = bundles_[bundle];
    auto entry =
        std::ranges::find_if(entries, [&](const Entry& other) { return *other.image == picture.image; });
    if (entry == entries.end()) entry = entries.insert(entry, {&picture.image, {}});
    areas_.push_back(picture.area);
    return entry->sprites.emplace_back(static_cast<int>(areas_.size()) - 1);
}

Atlas::Layout Atlas::layOut() const {
    Layout layout;
    layout.sprites.resize(areas_.size());
    for (const auto& [bundle, entries] : bundles_) layOutBundle(bundle, entries, layout);
    return layout;
}

void Atlas::layOutBundle(const Bundle& bundle, const std::vector<Entry>& entries, Layout& layout) const {
    std::vector<Box> cells;
    for (const Entry& entry : entries) cells.push_back(cellFor(*entry.image));
    const std::vector<Placement> placements = pack(cells);

    const auto firstPage = static_cast<int>(layout.pages.size());
    for (const Box& size : pageSizes(placements, bundle.mipmapLevels))
        layout.pages.push_back({bundle, {size.width, size.height}});
    for (std::size_t i = 0; i < entries.size(); ++i)
        fillCell(layout.pages[firstPage + placements[i].page].image, placements[i].box, *entries[i].image);
    // The pieces look beyond each sprite, at its neighbours too.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Image& image = *entries[i].image;
        const int page = firstPage + placements[i].page;
        const Box& cell = placements[i].box;
        const Box texels{cell.x + padding, cell.y + padding, image.width, image.height};
        const std::vector<Piece> pieces = piecesOf(layout.pages[page].image, texels, bundle.mipmapLevels);
        for (const int sprite : entries[i].sprites)
            layout.sprites[sprite] = {page, texels.rect(),  areas_[sprite], isOpaque(image), pieces,
                                      -1,   colourOf(image)};
    }
}

} // namespace vw::bake
