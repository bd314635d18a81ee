/*
 * Turns SDL's events into the game's own touches, presses, keys and changes of focus. `read` first
 * stores the window's size and the screen's area, which the translation to design pixels needs,
 * then empties SDL's queue through `translate` and returns what has gathered. A request to quit
 * only sets a flag. Finger numbers are kept between reads, so a touch has the same one from
 * beginning to end.
 */
#include "platform/sdl/event_reader.h"

#include <optional>

namespace vw {
namespace {

std::optional<Key> keyFor(const SDL_Keysym& symbol) {
    // Keys that are known by their caption go by it; the steering keys go by their place, whatever the
    // layout.
    switch (symbol.sym) {
    case SDLK_AC_BACK:
    case SDLK_ESCAPE: return Key::back;
    case SDLK_MENU:
    case SDLK_TAB:
    case SDLK_p: return Key::menu;
    default: break;
    }
    // On a layout that has Z in the place of W, that key still gives `Key::w`.
    switch (symbol.scancode) {
    case SDL_SCANCODE_W: return Key::w;
    case SDL_SCANCODE_A: return Key::a;
    case SDL_SCANCODE_S: return Key::s;
    case SDL_SCANCODE_D: return Key::d;
    case SDL_SCANCODE_E: return Key::e;
    case SDL_SCANCODE_SPACE: return Key::space;
    default: return std::nullopt;
    }
}

/// A trackpad reports fingers too, but they move the mouse and touch nothing on the screen.
bool isTrackpad(SDL_TouchID device) {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        if (SDL_GetTouchDevice(index) == device)
            return SDL_GetTouchDeviceType(device) != SDL_TOUCH_DEVICE_DIRECT;
    }
    return false;
}

} // namespace

std::vector<InputEvent> EventReader::read(Point windowSize, const Rect& screenArea) {
    windowSize_ = windowSize;
    screenArea_ = screenArea;
    for (SDL_Event event; SDL_PollEvent(&event);) translate(event);
    // SDL's own repeats are dropped in `translateKey`, so held keys repeat only through the queue.
    queue_.repeatKeys();
    return queue_.take();
}

void EventReader::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: quitAsked_ = true; break;
    case SDL_FINGERDOWN: translateFinger(TouchPhase::begin, event.tfinger); break;
    case SDL_FINGERMOTION: translateFinger(TouchPhase::move, event.tfinger); break;
    case SDL_FINGERUP: translateFinger(TouchPhase::end, event.tfinger); break; // Also a cancelled touch.
    case SDL_MOUSEMOTION: translateMouse(TouchPhase::move, event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        translateMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::begin : TouchPhase::end,
                       event.button.x, event.button.y);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: translateKey(event.key); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) queue_.push(FocusEvent{true});
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) queue_.push(FocusEvent{false});
        break;
    default: break;
    }
}

void EventReader::translateMouse(TouchPhase phase, int x, int y) {
    const Point at = toDesign({static_cast<double>(x), static_cast<double>(y)});
    // As a finger, the mouse sends its moves and releases as touches too; otherwise only the press
    // counts.
    if (mouse_ == Mouse::finger) {
        queue_.push(TouchEvent{phase, mouseId, at});
    } else if (phase == TouchPhase::begin) {
        queue_.push(MousePress{at});
    }
}

void EventReader::translateFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
    if (isTrackpad(finger.touchId)) return;
    // The device is part of the key because two devices may use the same finger id.
    const auto [entry, isNew] = fingerIds_.try_emplace({finger.touchId, finger.fingerId});
    if (isNew) entry->second = ++lastId_;
    // SDL gives a finger's place as a fraction of the window: 0.5 in a window 800 wide is 400.
    queue_.push(
        TouchEvent{phase, entry->second, toDesign({finger.x * windowSize_.x, finger.y * windowSize_.y})});
    // Erased only after its number has been sent. If SDL uses the finger id again, the next touch
    // gets a new number.
    if (phase == TouchPhase::end) fingerIds_.erase(entry);
}

void EventReader::translateKey(const SDL_KeyboardEvent& key) {
    const bool down = key.type == SDL_KEYDOWN;
    // Tab with Alt or the system key belongs to the window switcher and must not open the menu.
    const bool switchesWindows =
        down && key.keysym.sym == SDLK_TAB && (key.keysym.mod & (KMOD_ALT | KMOD_GUI));
    if (key.repeat || switchesWindows) return;
    if (const auto known = keyFor(key.keysym)) queue_.push(KeyEvent{*known, down});
}

// Takes off the screen area's offset, then scales: with a design 320 wide and an area 640 wide
// that starts at 100, a window x of 420 becomes 160.
Point EventReader::toDesign(Point inWindow) const {
    return keptOnScreen({(inWindow.x - screenArea_.x) * screenWidth / screenArea_.width,
                         (inWindow.y - screenArea_.y) * screenHeight / screenArea_.height});
}

} // namespace vw
