#pragma once

#include <SDL.h>
#include <map>
#include <utility>
#include <vector>

#include "platform/input_queue.h"

namespace vw {

/// Turns SDL's events into the game's.
class EventReader {
public:
    enum class Mouse { finger, pressesOnly };

    explicit EventReader(Mouse mouse) : mouse_(mouse) {}

    /// Call once a frame. `screenArea` is where the design screen lies in a window of `windowSize`.
    std::vector<InputEvent> read(Point windowSize, const Rect& screenArea);

    /// The window was closed, or SIGINT or SIGTERM came.
    bool quitAsked() const { return quitAsked_; }

private:
    void translate(const SDL_Event& event);
    void translateMouse(TouchPhase phase, int x, int y);
    void translateFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger);
    void translateKey(const SDL_KeyboardEvent& key);
    Point toDesign(Point inWindow) const;

    static constexpr int mouseId = 1;

    Mouse mouse_;
    Point windowSize_;
    Rect screenArea_;
    InputQueue queue_;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingerIds_;
    int lastId_ = mouseId;
    bool quitAsked_ = false;
};

} // namespace vw
