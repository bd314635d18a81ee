#pragma once

#include <GLES3/gl3.h>
#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/library.h"
#include "platform/sdl/page_upload.h"

namespace vw {

/// A page in blocks, far wider than the screen, held in whole texels only for the columns that the screen
/// shows (`Page::windowed`). Its texture is a ring of columns: column `c` of the page lies at `c` modulo the
/// ring's width, and the texture repeats across, so a quad takes its texels at `c / width()` and is filtered
/// across the ring's seam as anywhere else. As the page slides, the columns that come into view are read
/// again from its file, over those that left; the rows are all there. Whole texels are sampled some four
/// times as fast as blocks; a sky's ring of 512 columns holds 1.6 MiB, where its page took 0.9 MiB in blocks.
class PageWindow {
public:
    /// Throws `std::runtime_error` if the page is not one of one level in blocks.
    PageWindow(const Page& page, std::filesystem::path file, PageUpload::Forms forms);
    ~PageWindow();
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;

    /// Holds at least the columns from `first` up to `end`, which lie on the page. A wider ring is made if
    /// they need it, and a narrower one if they fit in half of it; the rest of the ring goes to the side that
    /// they move to. Throws `std::runtime_error` if the file is missing or damaged.
    void show(int first, int end);

    GLuint texture() const { return texture_; }
    /// Of the ring, in texels: a power of two, or the page's width if that is less.
    int width() const { return width_; }
    /// Whether the ring repeats across, as one narrower than the page does: one as wide holds it all and is
    /// clamped at its edges, as a page is.
    bool repeats() const { return width_ < page_.width; }
    int height() const { return page_.height; }
    std::int64_t bytes() const { return std::int64_t{4} * width_ * page_.height; }
    /// The columns held, from the first up to the end.
    int firstHeld() const { return first_; }
    int endHeld() const { return end_; }

    /// A ring holds this many columns more than it was first asked for, so that it need not grow as soon as
    /// the page comes further into view.
    static constexpr int spareColumns = 16;

private:
    void make(int width);
    /// Into the bound texture, rows of `width` texels.
    void upload(std::span<const Pixel> texels, int left, int top, int width, int height) const;
    /// Reads the columns from `first` up to `end`, whole blocks, into their places in the ring.
    void read(int first, int end);

    const Page& page_;
    std::filesystem::path file_;
    PageUpload::Forms forms_;
    GLuint texture_ = 0;
    int width_ = 0;
    int first_ = 0;
    int end_ = 0;
};

} // namespace vw
