#pragma once

#include <vector>

#include "platform/input.h"

namespace vw {

/// Input on its way to the game. It knows which fingers and keys are down, so that it can repeat the steering
/// keys, release everything when the focus goes, and drop what is left of a touch that it has released.
class InputQueue {
public:
    void push(const InputEvent& event);
    /// Call once a frame: presses W, A, S and D again if they have been held since an earlier frame.
    void repeatKeys();
    std::vector<InputEvent> take();

private:
    struct HeldKey {
        Key key;
        bool fresh = true;
    };

    void add(const TouchEvent& touch);
    void add(const MousePress& press);
    void add(const KeyEvent& key);
    void add(const FocusEvent& focus);

    std::vector<InputEvent> events_;
    std::vector<TouchEvent> fingers_; ///< The last event of each finger that is down.
    std::vector<HeldKey> keys_;
};

} // namespace vw
