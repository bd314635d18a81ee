#pragma once

#include <variant>

#include "platform/geometry.h"

namespace vw {

enum class TouchPhase { begin, move, end };

struct TouchEvent {
    TouchPhase phase = TouchPhase::begin;
    int id = 0; ///< The same from a finger's begin to its end.
    Point at;   ///< In design pixels.
};

/// Sent in place of the mouse's touches when the mouse does not act as a finger.
struct MousePress {
    Point at;
};

enum class Key { back, menu, w, a, s, d, e, space };

constexpr bool isSteeringKey(Key key) {
    return key == Key::w || key == Key::a || key == Key::s || key == Key::d;
}

struct KeyEvent {
    Key key = Key::back;
    bool down = true;
};

struct FocusEvent {
    bool gained = true;
};

using InputEvent = std::variant<TouchEvent, MousePress, KeyEvent, FocusEvent>;

} // namespace vw
