#pragma once

#include <GLES3/gl3.h>
#include <cstdint>
#include <future>
#include <vector>

#include "platform/library.h"
#include "platform/sdl/image.h"

namespace vw {

/// The library's pages as textures, decoded on other threads. The atlases are loaded from the start and stay,
/// so nothing in them is ever late. A picture with a page of its own is loaded when it is expected or drawn,
/// and the one longest unused is let go when such pages outgrow their budget.
///
/// It may be made before there is a GL context, to decode while the window opens. Its textures die with the
/// context.
class PageTextures {
public:
    explicit PageTextures(const Library& library);

    /// The page will soon be drawn.
    void expect(int page);
    /// The page is drawn in this frame. Call it for all of them before `texture`, so that they decode side by
    /// side.
    void need(int page);
    /// Of a needed page. Waits for it if it must, and throws `std::runtime_error` if its file is damaged.
    GLuint texture(int page);
    /// Call after each frame.
    void tidy();

    const Page& page(int index) const { return *entries_[static_cast<std::size_t>(index)].page; }
    bool loaded(int index) const { return entries_[static_cast<std::size_t>(index)].texture != 0; }

private:
    using Mipmap = std::vector<Image>;

    struct Entry {
        const Page* page = nullptr;
        bool wanted = false;
        std::int64_t lastUsed = 0; ///< The frame in which it was last needed or expected.
        std::future<Mipmap> decoding;
        GLuint texture = 0;
    };

    void startDecoding(Entry& entry);
    void decodeNextWanted();
    void upload(Entry& entry);
    void keepToBudget();

    std::filesystem::path folder_;
    std::vector<Entry> entries_;
    std::int64_t frame_ = 0;
};

} // namespace vw
