#include "bake/atlas.h"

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

bool isOpaque(const Image& image) {
    return std::ranges::all_of(image.texels, [](std::uint32_t texel) { return texel >> 24 == 0xff; });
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
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Image& image = *entries[i].image;
        const int page = firstPage + placements[i].page;
        const Box& cell = placements[i].box;
        fillCell(layout.pages[page].image, cell, image);
        const Rect texels = Box{cell.x + padding, cell.y + padding, image.width, image.height}.rect();
        for (const int sprite : entries[i].sprites)
            layout.sprites[sprite] = {page, texels, areas_[sprite], isOpaque(image)};
    }
}

} // namespace vw::bake
