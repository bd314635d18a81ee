#pragma once

#include <GLES3/gl3.h>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/library.h"
#include "platform/quads.h"
#include "platform/sdl/page_upload.h"

namespace vw {

/// A page in blocks, far wider than the screen, held in whole texels only for the columns that the screen
/// shows (`Page::windowed`). Its texture is a ring of columns: column `c` of the page lies at `c` modulo the
/// ring's width, and the texture repeats across, so a quad takes its texels at `c / width()` and is filtered
/// across the ring's seam as anywhere else. As the page slides, the columns that come into view are read
/// again from its file, over those that left. Each view of the page, such as two panels of one sky, has a
/// band of the texture's rows to itself, all of the page's rows between two more that repeat its edges, as a
/// page clamped there has them; so two views cost one draw call, as one does, and neither holds the columns
/// between them. Whole texels are sampled some four times as fast as blocks; a sky's ring of 512 columns
/// holds 1.6 MiB a view, where its page took 0.9 MiB in blocks.
class PageWindow {
public:
    /// Throws `std::runtime_error` if the page is not one of one level in blocks.
    PageWindow(const Page& page, std::filesystem::path file, PageUpload::Forms forms);
    ~PageWindow();
    PageWindow(const PageWindow&) = delete;
    PageWindow& operator=(const PageWindow&) = delete;

    /// Holds at least these columns, which lie on the page, each in a band of its own, in their order. A
    /// wider ring is made if one of them needs it, and a narrower one if all fit in half of it, and the
    /// texture is made again for a view more or fewer; the rest of a band's ring goes to the side that its
    /// columns move to. Throws `std::runtime_error` if the file is missing or damaged.
    void show(std::span<const Columns> views);

    GLuint texture() const { return texture_; }
    /// Of the ring, in texels: a power of two, or the page's width if that is less.
    int width() const { return width_; }
    /// Of the texture, every band's rows and their edges.
    int height() const { return static_cast<int>(bands_.size()) * bandRows(); }
    /// Where the view's first row lies in the texture.
    int top(int view) const { return view * bandRows() + 1; }
    /// Whether the ring repeats across, as one narrower than the page does: one as wide holds it all and is
    /// clamped at its edges, as a page is.
    bool repeats() const { return width_ < page_.width; }
    std::int64_t bytes() const { return std::int64_t{4} * width_ * height(); }

    /// A ring holds this many columns more than it was first asked for, so that it need not grow as soon as
    /// the page comes further into view.
    static constexpr int spareColumns = 16;

private:
    /// The columns that a band holds, from the first up to the end.
    struct Band {
        int first = 0;
        int end = 0;
    };

    int bandRows() const { return page_.height + 2; }
    void make(int width, std::size_t views);
    /// What the texture holds, as a page of whole texels.
    Page held() const;
    void show(int view, Columns columns);
    /// Into the bound texture, rows of `width` texels.
    void upload(std::span<const Pixel> texels, int left, int top, int width, int height) const;
    /// Reads the columns from `first` up to `end`, whole blocks, into their places in the view's band.
    void read(int view, int first, int end);

    const Page& page_;
    std::filesystem::path file_;
    PageUpload::Forms forms_;
    GLuint texture_ = 0;
    int width_ = 0;
    std::vector<Band> bands_;
};

} // namespace vw
