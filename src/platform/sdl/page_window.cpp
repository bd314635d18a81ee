#include "platform/sdl/page_window.h"

#include <GLES2/gl2ext.h>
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

GLenum orderOf(PageUpload::Forms forms) {
    return forms.blueFirst ? GL_BGRA_EXT : GL_RGBA;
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

void PageWindow::show(int first, int end) {
    first = std::clamp(first, 0, page_.width);
    end = std::clamp(end, first, page_.width);
    // The ring is made again where the columns no longer fit, and where they would fit in half of it: a ring
    // that held the columns of two views of one picture holds no more than it needs once one has gone.
    const int fitting = std::min(
        static_cast<int>(std::bit_ceil(static_cast<unsigned>(end - first + spareColumns))), page_.width);
    const bool remade = texture_ == 0 || fitting > width_ || 2 * fitting <= width_;
    if (!remade && first >= first_ && end <= end_) return;

    const bool towardLower = !remade && first < first_;
    if (remade) make(fitting);
    // Whole blocks, with the spare ones on the side that the columns move to. A ring narrower than the page
    // leaves a block free, so that where it reaches an edge of the page, the texel beyond can be as the
    // filter reads it on a page clamped there: the edge's own.
    const int room = width_ == page_.width ? width_ : width_ - blockSide;
    const int from = std::clamp(towardLower ? blocksAbove(end - room) : blocksBelow(first), 0,
                                std::max(0, page_.width - room));
    const int to = std::min(from + room, page_.width);
    if (to <= first_ || from >= end_) {
        read(from, to);
    } else {
        if (from < first_) read(from, first_);
        if (to > end_) read(end_, to);
    }
    first_ = from;
    end_ = to;
}

void PageWindow::make(int width) {
    if (texture_ != 0) glDeleteTextures(1, &texture_);
    width_ = width;
    first_ = end_ = 0;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    const GLenum form = forms_.blueFirst ? GL_BGRA_EXT : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(form), width_, page_.height, 0, orderOf(forms_),
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void PageWindow::upload(std::span<const Pixel> texels, int left, int top, int width, int height) const {
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, width, height, orderOf(forms_), GL_UNSIGNED_BYTE,
                    texels.data());
}

void PageWindow::read(int first, int end) {
    const int across = end - first;
    const int ringFirst = first % width_;
    const int beforeSeam = std::min(across, width_ - ringFirst);
    PageReader reader(file_, page_.width);
    std::vector<std::byte> band;
    std::vector<std::byte> part;
    Image texels;
    std::vector<Pixel> side;
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Rows of one width, each part of them, which the renderer copies as they are.
    const auto uploadColumns = [&](int from, int to, int at, int top, int rows) {
        side.clear();
        for (int row = 0; row < rows; ++row) {
            const auto start = texels.pixels.begin() + static_cast<std::ptrdiff_t>(row) * across;
            side.insert(side.end(), start + from, start + to);
        }
        upload(side, at, top, to - from, rows);
    };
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
        if (beforeSeam == across) {
            upload(texels.pixels, ringFirst, top, across, level.rows);
        } else {
            uploadColumns(0, beforeSeam, ringFirst, top, level.rows);
            uploadColumns(beforeSeam, across, 0, top, level.rows);
        }
        // The texel beyond an edge of the page, where the ring wraps.
        if (repeats() && first == 0) uploadColumns(0, 1, width_ - 1, top, level.rows);
        if (repeats() && end == page_.width)
            uploadColumns(across - 1, across, page_.width % width_, top, level.rows);
    }
}

} // namespace vw
