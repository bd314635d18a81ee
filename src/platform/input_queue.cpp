/*
 * Keeps the stream of input balanced: a release goes out only for a finger or key that is on
 * record as down. `push` updates that record and queues events, `repeatKeys` queues more from the
 * record, and `take` empties the queue but leaves the record alone.
 */
#include "platform/input_queue.h"

#include <utility>

namespace vw {

void InputQueue::push(const InputEvent& event) {
    std::visit([this](const auto& each) { add(each); }, event);
}

void InputQueue::add(const TouchEvent& touch) {
    const bool wasDown =
        std::erase_if(fingers_, [&](const TouchEvent& last) { return last.id == touch.id; }) > 0;
    // Once a focus loss has emptied `fingers_`, the remaining moves and the end of a finger stop
    // here, until a new begin.
    if (!wasDown && touch.phase != TouchPhase::begin) return;
    if (touch.phase != TouchPhase::end) fingers_.push_back(touch);
    events_.emplace_back(touch);
}

void InputQueue::add(const MousePress& press) {
    events_.emplace_back(press);
}

void InputQueue::add(const KeyEvent& key) {
    const bool wasDown = std::erase_if(keys_, [&](const HeldKey& held) { return held.key == key.key; }) > 0;
    if (key.down) keys_.push_back({key.key});
    if (key.down || wasDown) events_.emplace_back(key);
}

void InputQueue::add(const FocusEvent& focus) {
    if (!focus.gained) {
        for (const TouchEvent& last : std::exchange(fingers_, {})) {
            events_.emplace_back(TouchEvent{TouchPhase::end, last.id, last.at});
        }
        for (const HeldKey& held : std::exchange(keys_, {})) events_.emplace_back(KeyEvent{held.key, false});
    }
    events_.emplace_back(focus);
}

void InputQueue::repeatKeys() {
    for (HeldKey& held : keys_) {
        // The first call after a press only clears `fresh`, because `add` has queued that press
        // already.
        if (!std::exchange(held.fresh, false) && isSteeringKey(held.key))
            events_.emplace_back(KeyEvent{held.key, true});
    }
}

std::vector<InputEvent> InputQueue::take() {
    return std::exchange(events_, {});
}

} // namespace vw
