#include "platform/sdl/window.h"

#include <csignal>
#include <string_view>

#include "platform/sdl/muted_stderr.h"

namespace vw {
namespace {

/// Left to itself, Xlib ends the program with a page of jargon when OpenGL is missing, before SDL can say so.
void surviveXErrors() {
    using Handler = int (*)(void* display, void* error);
    void* const xlib = SDL_LoadObject("libX11.so.6");
    if (!xlib) return;
    const auto setHandler =
        reinterpret_cast<Handler (*)(Handler)>(SDL_LoadFunction(xlib, "XSetErrorHandler"));
    if (setHandler) setHandler([](void*, void*) { return 0; });
}

Subsystem startVideo(Window::Mode mode) {
    if (mode == Window::Mode::offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // SDL turns SIGINT into a quit event only if it is not ignored, as it is in a script's background
        // job.
        std::signal(SIGINT, SIG_DFL);
        surviveXErrors();
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const MutedStderr muted;
    return {SDL_INIT_VIDEO, "cannot open a display"};
}

/// With no display SDL falls back on a driver that shows nothing, and the game would run unseen.
void requireDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("cannot open a display: is DISPLAY or WAYLAND_DISPLAY set?");
    }
}

/// The largest multiple of the design screen, in quarters, that leaves room for a title bar.
double openingScale() {
    constexpr int titleBar = 48;
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return 1;
    const double largest = std::min(room.w / screenWidth, (room.h - titleBar) / screenHeight);
    return std::max(std::floor(largest * 4) / 4, 0.5);
}

void askForPlainGles() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(colour, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Uint32 flagsFor(Window::Mode mode) {
    if (mode == Window::Mode::offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    const Uint32 shown = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return mode == Window::Mode::fullscreen ? shown | SDL_WINDOW_FULLSCREEN_DESKTOP : shown;
}

/// The game keeps its own time. Waiting for the display only avoids tearing, and a slow one would hold it
/// back.
void chooseSwapInterval(SDL_Window* window) {
    SDL_DisplayMode display{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &display);
    SDL_GL_SetSwapInterval(display.refresh_rate >= 50 ? 1 : 0);
}

} // namespace

Window::Window(const char* title, Mode mode) : mode_(mode), video_(startVideo(mode)) {
    requireDisplay();
    askForPlainGles();
    const double scale = openingScale();
    const MutedStderr muted;
    window_.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(screenWidth * scale),
                                   static_cast<int>(screenHeight * scale), flagsFor(mode)));
    if (!window_) throwSdlError("cannot open an OpenGL ES 3 window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throwSdlError("cannot start OpenGL ES 3");

    SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(screenWidth / 2),
                             static_cast<int>(screenHeight / 2));
    SDL_StopTextInput();
    chooseSwapInterval(window_.get());
}

/// The design screen is stretched over the window. A monitor on its side is the one shape that the player has
/// not chosen and cannot change, so there the picture stays upright between black bars.
Rect Window::fit(int width, int height) const {
    const Rect all{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (mode_ != Mode::fullscreen || width <= height) return all;
    const double upright = std::round(all.height * screenWidth / screenHeight);
    return {std::floor((all.width - upright) / 2), 0, upright, all.height};
}

Point Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

Rect Window::screenArea() const {
    const Point whole = size();
    return fit(static_cast<int>(whole.x), static_cast<int>(whole.y));
}

Rect Window::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return fit(width, height);
}

bool Window::visible() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(window_.get(), context_.get());
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

} // namespace vw
