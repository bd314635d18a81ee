#pragma once

#include <functional>
#include <string_view>

#include "platform/clip.h"
#include "platform/text_field.h"

namespace vw {

struct Library;

/// The display tree: makes clips, moves their frames on and runs their frame handlers. It needs no window,
/// and it must outlive its clips.
class Display {
public:
    explicit Display(const Library& library);
    ~Display();

    const Library& library() const { return library_; }
    Clip& root() const { return *root_; }

    ClipPtr makeClip(ClipName name);
    ClipPtr makeContainer();
    ClipPtr makeText(std::string_view text, const TextFormat& format, double width, double height);

    /// Moves every shown clip on by one frame.
    void advance();

    /// A clip has at most one handler: attaching replaces it. The handler is called once a frame, on the display
    /// or not, until it is detached or the clip dies. Both calls are safe from inside a handler; one attached
    /// there first runs in the next frame.
    void attachHandler(Clip& clip, std::function<void()> handler);
    void detachHandler(const Clip& clip);
    void detachAllHandlers();
    bool hasHandler(const Clip& clip) const;
    /// In the order in which they were attached.
    void runHandlers();

    /// Clips in memory, on the display or not.
    int clipCount() const { return clipCount_; }

private:
    friend class Clip;

    const Library& library_;
    int clipCount_ = 0;
    ClipPtr root_;
};

} // namespace vw
