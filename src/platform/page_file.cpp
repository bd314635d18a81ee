#include "platform/page_file.h"

#include <stdexcept>
#include <zstd.h>

namespace vw {
namespace {

/// From 1, the quickest to bake, to 19, the smallest.
constexpr int compressionEffort = 7;
/// The reader must remember 2 to this power of the bytes that it has unpacked.
constexpr int historyBits = 17;
constexpr std::size_t readAheadBytes = 32 * 1024;

} // namespace

std::string encodePage(std::span<const std::byte> texels) {
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> encoder{ZSTD_createCCtx(), ZSTD_freeCCtx};
    ZSTD_CCtx_setParameter(encoder.get(), ZSTD_c_compressionLevel, compressionEffort);
    ZSTD_CCtx_setParameter(encoder.get(), ZSTD_c_windowLog, historyBits);
    ZSTD_CCtx_setParameter(encoder.get(), ZSTD_c_checksumFlag, 1);

    std::string bytes(ZSTD_compressBound(texels.size()), '\0');
    const std::size_t size =
        ZSTD_compress2(encoder.get(), bytes.data(), bytes.size(), texels.data(), texels.size());
    if (ZSTD_isError(size)) throw std::runtime_error("cannot compress a page");
    bytes.resize(size);
    return bytes;
}

void PageReader::Closer::operator()(ZSTD_DCtx* decoder) const {
    ZSTD_freeDCtx(decoder);
}

PageReader::PageReader(const std::filesystem::path& file)
    : path_(file), file_(file, std::ios::binary), decoder_(ZSTD_createDCtx()), buffer_(readAheadBytes) {}

void PageReader::read(std::span<std::byte> texels) {
    ZSTD_outBuffer output{texels.data(), texels.size(), 0};
    while (output.pos < output.size) {
        if (unread_.empty()) readAhead();
        ZSTD_inBuffer input{unread_.data(), unread_.size(), 0};
        const std::size_t before = output.pos;
        if (ZSTD_isError(ZSTD_decompressStream(decoder_.get(), &output, &input))) fail();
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
