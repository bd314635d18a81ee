#pragma once

#include <GLES3/gl3.h>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/library.h"
#include "platform/quads.h"
#include "platform/sdl/page_upload.h"
#include "platform/sdl/page_window.h"

namespace vw {

/// The library's pages as textures in the current GL context, with which they die. A page is loaded a little
/// in every frame once it is expected or foreseen, or all at once if it is drawn before that, and is let go
/// soon after its last use, or at once when the screen changes. A page held in a window (`Page::windowed`) is
/// loaded only as far as it is shown, when it is shown.
class PageTextures {
public:
    /// Throws `std::runtime_error` if a page's file is missing.
    explicit PageTextures(const Library& library);

    /// The page will soon be drawn.
    void expect(int page);
    /// The page is drawn by a screen that may come in any frame. It is wanted until the next frame, and it is
    /// held only while the pictures held stay within `foreseenBytesAtMost`: as far as they do, in the
    /// library's order, and chosen afresh in each frame.
    void foresee(int page);
    /// The page is drawn in this frame.
    void keep(int page);
    /// The screen changes: only what this frame keeps or expects is wanted. Call before either.
    void forgetAll();
    /// Lets go of what is no longer wanted. Call before loading anything for a frame.
    void releaseUnwanted();
    /// The page, which is held in a window, is drawn in this frame from these columns, each a view of its
    /// own in the window, in their order: call before `texture` and `placeOf` for such a page. Throws
    /// `std::runtime_error` if the page's file is missing or damaged.
    void show(int page, std::span<const Columns> views);
    /// The page is drawn in this frame. Throws `std::runtime_error` if its file is missing or damaged.
    GLuint texture(int page);
    /// Where a page's texels lie in its texture: the texture's size, and the row of the first, which differs
    /// by the view of a page held in a window, of those last shown.
    struct Place {
        int width = 0;
        int height = 0;
        int top = 0;
    };
    Place placeOf(int page, int view = 0) const;
    /// Call between frames. Throws as `texture` does.
    void tidy();

    const Page& page(int index) const { return *entries_[static_cast<std::size_t>(index)].page; }
    bool loaded(int index) const { return entries_[static_cast<std::size_t>(index)].loaded(); }
    PageUpload::Forms forms() const { return forms_; }
    /// What the textures made so far take, loaded or not.
    std::int64_t bytesHeld() const;

    /// Pages foreseen are loaded only while all the pictures held stay within this, so that holding two
    /// screens at once never raises the whole launch's peak: play holds up to some 17 MiB at a change of
    /// stage at the trader, but by a launch's end the rest of the process has grown by some 2 MiB.
    static constexpr std::int64_t foreseenBytesAtMost = 14 << 20;

private:
    struct Entry {
        const Page* page = nullptr;
        std::int64_t keptUntil = 0;     ///< The first frame in which it is no longer wanted.
        std::int64_t foreseenUntil = 0; ///< The same for a screen that may come.
        GLuint texture = 0;
        std::unique_ptr<PageUpload> upload; ///< Until the texture is whole.
        std::unique_ptr<PageWindow> window; ///< For a page held in one, once it is shown.

        bool loaded() const { return window || (texture != 0 && !upload); }
    };

    Entry& keep(int page, int frames);
    /// Drawn in this frame: a page held in a window for as long as its window is of use, any other longer.
    Entry& keepDrawn(int page);
    std::int64_t bytesOf(const Entry& entry) const;
    int loadBand(Entry& entry);
    void loadAhead(int allowance);
    void loadForeseen(int allowance);
    /// Wanted by a screen to come, and by this one neither drawn nor expected.
    bool isOnlyForeseen(const Entry& entry) const;
    void letGo(Entry& entry);

    std::filesystem::path folder_;
    PageUpload::Forms forms_;
    std::vector<Entry> entries_;
    std::int64_t frame_ = 0;
};

} // namespace vw
