#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/library.h"
#include "platform/pixel.h"
#include "platform/texel_blocks.h"

// The file that holds a page, in one Zstandard stream. A page of whole texels holds them premultiplied, row
// by row from the top, each as its difference from the one above: a little larger than a lossless picture
// format, but it unpacks several times as fast, and a few rows at a time. A page in blocks (texel_blocks.h)
// holds them band by band: a band's blocks at each of the page's levels in turn, so that every level of a
// band can go into the texture together.

struct ZSTD_DCtx_s;

namespace vw {

/// A page goes into its texture a band of this many rows of its largest level at a time: 16, or as many as
/// make a row of blocks at its smallest level, for a page in blocks of more levels. Its height is a whole
/// number of such rows of blocks.
constexpr int bandRowsOf(const Page& page) {
    return page.format == PageFormat::blocks ? std::max(16, blockSide << (page.mipmapLevels - 1)) : 16;
}

/// A band's share of one level of a page in blocks, in that level's own texels.
struct BandLevel {
    int level = 0;
    int width = 0;
    int top = 0;
    int rows = 0;
};

/// The levels of the band that starts at that row of the largest level, in the order of the page's file.
std::vector<BandLevel> bandLevels(const Page& page, int top);

std::string encodePage(std::vector<Pixel> texels, int width);
std::string encodeBlockPage(std::span<const std::byte> bands);

class PageReader {
public:
    PageReader(const std::filesystem::path& file, int width);

    /// Fills `texels` with the next rows. Throws `std::runtime_error` if the file is missing or damaged.
    void read(std::span<Pixel> texels);
    /// Fills `blocks` with the next ones of a page in blocks. Throws as `read` does.
    void readBlocks(std::span<std::byte> blocks) { unpack(blocks); }

private:
    struct Closer {
        void operator()(ZSTD_DCtx_s* decoder) const;
    };

    [[noreturn]] void fail() const;
    void unpack(std::span<std::byte> bytes);
    void readAhead();

    std::filesystem::path path_;
    std::ifstream file_;
    std::unique_ptr<ZSTD_DCtx_s, Closer> decoder_;
    std::vector<Pixel> lastRow_;
    std::vector<char> buffer_;
    std::span<const char> unread_; ///< The part of the buffer that the decoder has yet to take.
};

} // namespace vw
