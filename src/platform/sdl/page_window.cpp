#include "platform/sdl/page_window.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/page_file.h"
#include "platform/sdl/image.h"
#include "platform/texel_blocks.h"

namespace vw {
namespace {

int blocksBelow(int column) {
    return column / blockSide * blockSide;
}

int blocksAbove(int column) {
    return blocksBelow(column + blockSide - 1);
}

/// Blocks may hold colour above alpha, which the game's shader clamps: whole texels never do, and may be
/// drawn with the plain program.
void premultiply(Pixel& texel) {
    texel.red = std::min(texel.red, texel.alpha);
    texel.green = std::min(texel.green, texel.alpha);
    texel.blue = std::min(texel.blue, texel.alpha);
}

} // namespace

PageWindow::PageWindow(const Page& page, std::filesystem::path file, PageUpload::Forms forms)
    : page_(page), file_(std::move(file)), forms_(forms) {
    if (page.format != PageFormat::blocks || page.mipmapLevels != 1)
        throw std::runtime_error("only a page of one level in blocks is held in a window: " + page.file);
}

PageWindow::~PageWindow() {
    if (texture_ != 0) glDeleteTextures(1, &texture_);
}

void PageWindow::show(std::span<const Columns> views) {
    // The ring is made again where a view's columns no longer fit, and where all would fit in half of it.
    int widest = 0;
    for (const Columns view : views)
        widest =
            std::max(widest, std::clamp(view.end, 0, page_.width) - std::clamp(view.first, 0, page_.width));
    const int fitting =
        std::min(static_cast<int>(std::bit_ceil(static_cast<unsigned>(widest + spareColumns))), page_.width);
    if (texture_ == 0 || fitting > width_ || 2 * fitting <= width_ || views.size() != bands_.size())
        make(fitting, views.size());
    for (std::size_t view = 0; view < views.size(); ++view) show(static_cast<int>(view), views[view]);
}

void PageWindow::show(int view, Columns columns) {
    Band& band = bands_[static_cast<std::size_t>(view)];
    const int first = std::clamp(columns.first, 0, page_.width);
    const int end = std::clamp(columns.end, first, page_.width);
    if (first >= band.first && end <= band.end) return;

    const bool towardLower = first < band.first;
    // Whole blocks, with the spare ones on the side that the columns move to. A ring narrower than the page
    // leaves a block free, so that where it reaches an edge of the page, the texel beyond can be as the
    // filter reads it on a page clamped there: the edge's own.
    const int room = width_ == page_.width ? width_ : width_ - blockSide;
    const int from = std::clamp(towardLower ? blocksAbove(end - room) : blocksBelow(first), 0,
                                std::max(0, page_.width - room));
    const int to = std::min(from + room, page_.width);
    if (to <= band.first || from >= band.end) {
        read(view, from, to);
    } else {
        if (from < band.first) read(view, from, band.first);
        if (to > band.end) read(view, band.end, to);
    }
    band = {from, to};
}

void PageWindow::make(int width, std::size_t views) {
    if (texture_ != 0) glDeleteTextures(1, &texture_);
    width_ = width;
    bands_.assign(views, {});
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Whole texels of one level, made as a page of them is.
    PageUpload::makeRoom(held(), forms_);
    if (repeats()) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
}

Page PageWindow::held() const {
    return {.width = width_, .height = height(), .mipmapLevels = 1, .format = PageFormat::texels};
}

void PageWindow::upload(std::span<const Pixel> texels, int left, int top, int width, int height) const {
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, width, height,
                    PageUpload::orderOf(PageUpload::formOf(held(), forms_)), GL_UNSIGNED_BYTE, texels.data());
}

void PageWindow::read(int view, int first, int end) {
    const int across = end - first;
    const int ringFirst = first % width_;
    const int beforeSeam = std::min(across, width_ - ringFirst);
    PageReader reader(file_, page_.width);
    std::vector<std::byte> band;
    std::vector<std::byte> part;
    Image texels;
    std::vector<Pixel> side;
    glBindTexture(GL_TEXTURE_2D, texture_);
    for (int top = 0; top < page_.height; top += bandRowsOf(page_)) {
        const BandLevel level = bandLevels(page_, top).front();
        band.resize(blockBytes(page_.width, level.rows));
        reader.readBlocks(band);
        // The band's rows of blocks, each cut down to the columns.
        part.clear();
        const std::size_t rowBytes = blockBytes(page_.width, blockSide);
        for (std::size_t row = 0; row < band.size(); row += rowBytes) {
            const auto from = band.begin() + static_cast<std::ptrdiff_t>(row + blockBytes(first, blockSide));
            part.insert(part.end(), from, from + static_cast<std::ptrdiff_t>(blockBytes(across, blockSide)));
        }
        texels.resize(across, level.rows);
        decodeBlocks(part, across, texels.pixels);
        for (Pixel& texel : texels.pixels) {
            premultiply(texel);
            if (forms_.blueFirst) std::swap(texel.red, texel.blue);
        }
        // Some of the rows at a row of the texture, in rows of one width, which the renderer copies as they
        // are.
        const auto put = [&](int firstRow, int endRow, int at) {
            const auto columns = [&](int from, int to, int left) {
                side.clear();
                for (int row = firstRow; row < endRow; ++row) {
                    const auto start = texels.pixels.begin() + static_cast<std::ptrdiff_t>(row) * across;
                    side.insert(side.end(), start + from, start + to);
                }
                upload(side, left, at, to - from, endRow - firstRow);
            };
            if (beforeSeam == across && firstRow == 0 && endRow == level.rows) {
                upload(texels.pixels, ringFirst, at, across, level.rows);
            } else {
                columns(0, beforeSeam, ringFirst);
                if (beforeSeam < across) columns(beforeSeam, across, 0);
            }
            // The texel beyond an edge of the page, where the ring wraps.
            if (repeats() && first == 0) columns(0, 1, width_ - 1);
            if (repeats() && end == page_.width) columns(across - 1, across, page_.width % width_);
        };
        const int bandTop = this->top(view);
        put(0, level.rows, bandTop + top);
        // The rows beyond the page's, which the filter reads at its edges.
        if (top == 0) put(0, 1, bandTop - 1);
        if (top + level.rows == page_.height) put(level.rows - 1, level.rows, bandTop + page_.height);
    }
}

} // namespace vw
