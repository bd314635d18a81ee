/*
 * Makes up random input frame by frame and remembers what it holds down. act starts gestures,
 * which either add an event at once or plan a finger; stepFinger then takes each finger one frame
 * further, and the events gathered on the way are handed over together. letGo ends whatever is
 * still held, so that the game is left with no stuck finger or key.
 */
#include "playtest/monkey.h"

#include "playtest/buttons.h"

namespace vw {
namespace {

/// Far from the identities that scripts and the pilot give their fingers.
constexpr int firstFinger = 3000;
// planTouch drops a touch beyond these.
constexpr std::size_t mostFingers = 10;

/// A calm monkey lets fades and scripts run their course, and a frantic one acts several times in a frame.
constexpr std::array hastes{0.02, 0.08, 0.25, 0.6};
constexpr std::array allKeys{Key::back, Key::menu, Key::w, Key::a, Key::s, Key::d, Key::e, Key::space};

} // namespace

std::vector<InputEvent> Monkey::act(const Game& game) {
    // The haste is the chance of each further gesture, so 0.6 starts 1.5 a frame on average, and
    // 0.02 about one in fifty frames.
    if (random_.chance(0.01)) haste_ = random_.pick(hastes);
    if (!focused_ && random_.chance(0.2)) toggleFocus();
    while (random_.chance(haste_)) startGesture(game);

    // Fingers planned just now are stepped too, so one without a wait comes down in this same
    // frame.
    for (auto finger = fingers_.begin(); finger != fingers_.end();) {
        finger = stepFinger(*finger) ? fingers_.erase(finger) : finger + 1;
    }
    return std::exchange(events_, {});
}

std::vector<InputEvent> Monkey::letGo() {
    for (const Finger& finger : std::exchange(fingers_, {})) {
        // A finger that is still waiting has sent no begin, so it gets no end.
        if (finger.down) events_.emplace_back(TouchEvent{TouchPhase::end, finger.id, finger.at});
    }
    for (const Key key : std::exchange(keys_, {})) events_.emplace_back(KeyEvent{key, false});
    if (!focused_) toggleFocus();
    haste_ = random_.pick(hastes);
    return std::exchange(events_, {});
}

void Monkey::startGesture(const Game& game) {
    // One draw chooses the gesture: 1% focus, 14% a key, 20% a drag, 25% two taps at one point and
    // 40% a single tap.
    const double draw = random_.next();
    if (draw < 0.01) return toggleFocus();
    if (draw < 0.15) return toggleKey();

    const Point at = aim(game);
    if (game.switches.dis && random_.chance(0.5)) {
        events_.emplace_back(MousePress{at});
    } else if (draw < 0.35) {
        planTouch(at, 0, random_.from(5, 90), {random_.spread(12), random_.spread(12)});
    } else {
        planTouch(at, 0, random_.below(3));
        if (draw < 0.6) planTouch(at, random_.below(8), random_.below(3));
    }
}

void Monkey::planTouch(Point at, int wait, int frames, Point move) {
    // The number grows only when a touch is kept, and no two fingers share an identity.
    if (fingers_.size() < mostFingers) fingers_.push_back({firstFinger + touches_++, at, move, wait, frames});
}

void Monkey::toggleKey() {
    const Key key = random_.pick(allKeys);
    // A key that was held is taken off the list and released; otherwise it is pressed and noted.
    const bool down = std::erase(keys_, key) == 0;
    if (down) keys_.push_back(key);
    events_.emplace_back(KeyEvent{key, down});
}

void Monkey::toggleFocus() {
    focused_ = !focused_;
    events_.emplace_back(FocusEvent{focused_});
}

/// Buttons that are hidden, covered or fading are aimed at too: they must not act.
Point Monkey::aim(const Game& game) {
    // Half of the points are anywhere. With buttons about, 35% go to one within reach and 15% to
    // the middle of any; if none is within reach, the latter takes both shares.
    if (game.buttons.empty() || random_.chance(0.5)) {
        const double x = random_.upTo(screenWidth);
        return {x, random_.upTo(screenHeight)};
    }
    if (random_.chance(0.7)) {
        const std::vector<ReachableButton> reachable = reachableButtons(game);
        if (!reachable.empty()) return random_.pick(reachable).at;
    }
    return keptOnScreen(random_.pick(game.buttons)->clip->screenBounds().centre());
}

bool Monkey::stepFinger(Finger& finger) {
    // With a wait of 2, two frames pass and the finger comes down in the third.
    if (finger.wait-- > 0) return false;
    const auto send = [&](TouchPhase phase) {
        events_.emplace_back(TouchEvent{phase, finger.id, finger.at});
    };
    if (!std::exchange(finger.down, true)) {
        send(TouchPhase::begin);
    } else if (finger.move != Point{}) {
        finger.at = keptOnScreen(finger.at + finger.move);
        send(TouchPhase::move);
    }
    // With 0 frames the finger lifts in the frame in which it came down; with 2, two frames later.
    if (finger.frames-- > 0) return false;
    send(TouchPhase::end);
    return true;
}

} // namespace vw
