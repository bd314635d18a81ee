/*
 * Packs a page's texels or blocks into one Zstandard stream and unpacks it a piece at a time.
 * `encodePage` turns each texel into its difference from the one above before `pack` compresses
 * the lot, and `PageReader::read` unpacks rows and adds each to the one before. Pages in blocks
 * skip the differences. A reader only goes forward, because its decoder, its unread bytes and its
 * last row carry over from call to call.
 */
#include "platform/page_file.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <zstd.h>

namespace vw {
namespace {

/// From 1, the quickest to bake, to 19, the smallest.
constexpr int compressionEffort = 15;
/// The reader must remember 2 to this power of the bytes that it has unpacked.
constexpr int historyBits = 17;
constexpr std::size_t readAheadBytes = 32 * 1024;

// The casts keep the low eight bits, so `changed` undoes `difference` exactly: 10 - 250 is stored
// as 16, and 250 + 16 wraps back to 10.
Pixel wrapped(int red, int green, int blue, int alpha) {
    return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue),
            static_cast<std::uint8_t>(alpha)};
}

/// Colours mostly brighten and darken together, so red and blue say only how their change differs from
/// green's.
Pixel difference(Pixel from, Pixel to) {
    const int green = to.green - from.green;
    return wrapped(to.red - from.red - green, green, to.blue - from.blue - green, to.alpha - from.alpha);
}

Pixel changed(Pixel from, Pixel by) {
    return wrapped(from.red + by.red + by.green, from.green + by.green, from.blue + by.blue + by.green,
                   from.alpha + by.alpha);
}

std::string pack(std::span<const std::byte> plain) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> encoder{ZSTD_createCCtx(), ZSTD_freeCCtx};
    ZSTD_CCtx_setParameter(encoder.get(), ZSTD_c_compressionLevel, compressionEffort);
    ZSTD_CCtx_setParameter(encoder.get(), ZSTD_c_windowLog, historyBits);
    ZSTD_CCtx_setParameter(encoder.get(), ZSTD_c_checksumFlag, 1);

    // The bound is the most that this input can need, so a single call has room to finish the
    // stream.
    std::string bytes(ZSTD_compressBound(plain.size()), '\0');
    const std::size_t size =
        ZSTD_compress2(encoder.get(), bytes.data(), bytes.size(), plain.data(), plain.size());
    if (ZSTD_isError(size)) throw std::runtime_error("cannot compress a page");
    bytes.resize(size);
    return bytes;
}

} // namespace

std::string encodePage(std::vector<Pixel> texels, int width) {
    // The row above the first counts as all zeros, here and in the reader.
    std::vector<Pixel> lastRow(static_cast<std::size_t>(width));
    for (auto texel = texels.begin(); texel != texels.end();) {
        // The number of texels must be a multiple of a width above 0, since the end is checked
        // only between rows. The exchange saves the original texel for the row below before its
        // difference replaces it.
        for (Pixel& above : lastRow) {
            *texel = difference(std::exchange(above, *texel), *texel);
            ++texel;
        }
    }
    return pack(std::as_bytes(std::span(texels)));
}

std::vector<BandLevel> bandLevels(const Page& page, int top) {
    const int rows = std::min(bandRowsOf(page), page.height - top);
    std::vector<BandLevel> levels;
    // With 16 rows from row 32, level 1 has 8 rows from row 16.
    for (int level = 0; level < page.mipmapLevels; ++level)
        levels.push_back({level, page.width >> level, top >> level, rows >> level});
    return levels;
}

std::string encodeBlockPage(std::span<const std::byte> bands) {
    return pack(bands);
}

void PageReader::Closer::operator()(ZSTD_DCtx* decoder) const {
    ZSTD_freeDCtx(decoder);
}

PageReader::PageReader(const std::filesystem::path& file, int width)
    : path_(file), file_(file, std::ios::binary), decoder_(ZSTD_createDCtx()),
      lastRow_(static_cast<std::size_t>(width)), buffer_(readAheadBytes) {}

void PageReader::read(std::span<Pixel> texels) {
    unpack(std::as_writable_bytes(texels));
    for (auto texel = texels.begin(); texel != texels.end();) {
        // `lastRow_` outlives the call, so each call must ask for whole rows.
        for (Pixel& above : lastRow_) {
            *texel = above = changed(above, *texel);
            ++texel;
        }
    }
}

void PageReader::unpack(std::span<std::byte> bytes) {
    ZSTD_outBuffer output{bytes.data(), bytes.size(), 0};
    while (output.pos < output.size) {
        if (unread_.empty()) readAhead();
        ZSTD_inBuffer input{unread_.data(), unread_.size(), 0};
        const std::size_t before = output.pos;
        if (ZSTD_isError(ZSTD_decompressStream(decoder_.get(), &output, &input))) fail();
        // Nothing taken and nothing given means that the file has run out. A missing file also
        // ends up here, as its first read yields no bytes.
        if (input.pos == 0 && output.pos == before) fail();
        unread_ = unread_.subspan(input.pos);
    }
}

void PageReader::readAhead() {
    file_.read(buffer_.data(), std::ssize(buffer_));
    unread_ = std::span(buffer_).first(static_cast<std::size_t>(file_.gcount()));
}

void PageReader::fail() const {
    throw std::runtime_error("cannot read the picture " + path_.string());
}

} // namespace vw
