#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

// The file that holds a page's texels: premultiplied red, green, blue and alpha bytes, row by row from the
// top, as one Zstandard stream. That is half as large again as a lossless picture format, but it unpacks ten
// times as fast, a few rows at a time, into just what the graphics driver takes.

struct ZSTD_DCtx_s;

namespace vw {

std::string encodePage(std::span<const std::byte> texels);

class PageReader {
public:
    explicit PageReader(const std::filesystem::path& file);

    /// Fills `texels` with the next ones. Throws `std::runtime_error` if the file is missing or damaged.
    void read(std::span<std::byte> texels);

private:
    struct Closer {
        void operator()(ZSTD_DCtx_s* decoder) const;
    };

    [[noreturn]] void fail() const;
    void readAhead();

    std::filesystem::path path_;
    std::ifstream file_;
    std::unique_ptr<ZSTD_DCtx_s, Closer> decoder_;
    std::vector<char> buffer_;
    std::span<const char> unread_; ///< The part of the buffer that the decoder has yet to take.
};

} // namespace vw
