#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/clip.h"
#include "platform/text_field.h"

namespace vw {

struct Library;

struct FrameHandler {
    Clip* clip = nullptr; ///< Null once it is detached.
    std::function<void()> call;
};

/// The display tree: makes clips, moves their frames on and runs their frame handlers. It needs no window,
/// and it must outlive its clips.
class Display {
public:
    explicit Display(const Library& library);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    const Library& library() const { return library_; }
    Clip& root() const { return *root_; }

    ClipPtr makeClip(ClipName name);
    ClipPtr makeContainer();
    ClipPtr makeText(std::string_view text, const TextFormat& format, double width, double height);

    /// Moves every shown clip on by one frame.
    void advance();

    /// A clip has at most one handler: attaching replaces it. The handler is called once a frame, on the
    /// display or not, until it is detached or the clip dies. Both calls are safe from inside a handler; one
    /// attached there first runs in the next frame.
    void attachHandler(Clip& clip, std::function<void()> handler);
    void detachHandler(const Clip& clip);
    void detachAllHandlers();
    bool hasHandler(const Clip& clip) const;
    /// In the order in which they were attached.
    void runHandlers();

    /// Says that this frame of the class will soon be shown, so that its pixels can be loaded meanwhile.
    void expect(ClipName name, int frame = 1);
    /// The same for a clip that is made but hidden, on the frame that it shows.
    void expect(const Clip& clip);
    /// For the renderer: the library's pages that were expected since the last call.
    std::vector<int> takeExpectedPages();
    /// Says that a screen which may be built in any frame from now draws from this sheet in its first frames,
    /// so that its pages are loaded before it comes. Unlike an expectation, this holds for the frame alone: a
    /// screen that is still to come is foreseen in each.
    void foreseeSheet(std::string_view sheet);
    /// The same for one frame of a class.
    void foresee(ClipName name, int frame = 1);
    /// For the renderer: the library's pages that were foreseen since the last call.
    std::vector<int> takeForeseenPages();
    /// Says that another screen is built in this frame, so that the pictures which it neither draws nor
    /// expects can go before its own are loaded.
    void changeScreen() { screenChanged_ = true; }
    /// For the renderer: whether the screen changed since the last call.
    bool takeScreenChange() { return std::exchange(screenChanged_, false); }

    /// Clips in memory, on the display or not.
    int clipCount() const { return clipCount_; }

private:
    friend class Clip;

    ClipPtr instantiate(const ClipClass& clipClass);
    ClipPtr instantiate(const ChildSlot& slot);
    void expect(const ClipClass& clipClass, int frame);
    void collectPages(const ClipClass& clipClass, int frame, std::vector<int>& pages) const;
    void dropDetachedHandlers();

    const Library& library_;
    int clipCount_ = 0;
    std::vector<std::unique_ptr<FrameHandler>> handlers_;
    std::vector<int> expectedPages_;
    std::vector<int> foreseenPages_;
    bool screenChanged_ = false;
    ClipPtr root_;
};

} // namespace vw
