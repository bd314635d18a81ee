#pragma once

#include <memory>

#include "platform/geometry.h"
#include "platform/sdl/subsystem.h"

namespace vw {

/// A window with an OpenGL ES 3 context, which is current from the start.
class Window {
public:
    enum class Mode {
        windowed,
        fullscreen,
        offscreen, ///< Only the context is wanted, and no display is needed.
    };

    /// Throws `std::runtime_error` if there is no display or no OpenGL ES.
    Window(const char* title, Mode mode);

    /// Where the design screen lies, in the units of mouse events.
    Rect screenArea() const;
    /// The same in the pixels that are drawn, of which a high-DPI display has more.
    Rect viewport() const;
    Point size() const;
    /// Not minimised or hidden, so that what is drawn can be seen.
    bool visible() const;

    void makeCurrent();
    void present();

private:
    Rect fit(int width, int height) const;

    Mode mode_;
    Subsystem video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

} // namespace vw
