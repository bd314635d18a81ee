#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/pixel.h"

// The file that holds a page's premultiplied texels: row by row from the top, each as its difference from the
// one above, in one Zstandard stream. That is a little larger than a lossless picture format, but it unpacks
// several times as fast, and a few rows at a time.

struct ZSTD_DCtx_s;

namespace vw {

std::string encodePage(std::vector<Pixel> texels, int width);

class PageReader {
public:
    PageReader(const std::filesystem::path& file, int width);

    /// Fills `texels` with the next rows. Throws `std::runtime_error` if the file is missing or damaged.
    void read(std::span<Pixel> texels);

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
