#pragma once

#include <cstdint>
#include <vector>

#include "platform/input.h"
#include "platform/random.h"
#include "state/game.h"

namespace vw {

/// A player with no plan and too many fingers: it taps, double-taps, drags, presses keys and takes the focus
/// away. Half of its touches are aimed at buttons. Its chance is its own, not the game's.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    /// What it does before the next frame.
    std::vector<InputEvent> act(const Game& game);
    /// Lifts every finger, releases every key and gives the focus back.
    std::vector<InputEvent> letGo();

private:
    struct Finger {
        int id = 0;
        Point at;
        Point move;
        int wait = 0;   ///< Frames until it comes down.
        int frames = 0; ///< For which it then stays down.
        bool down = false;
    };

    void startGesture(const Game& game);
    void planTouch(Point at, int wait, int frames, Point move = {});
    void toggleKey();
    void toggleFocus();
    Point aim(const Game& game);
    /// True once it has lifted.
    bool stepFinger(Finger& finger);

    Random random_;
    double haste_ = 0.2; ///< The chance of one more gesture in a frame.
    std::vector<Finger> fingers_;
    int touches_ = 0;
    std::vector<Key> keys_;
    bool focused_ = true;
    std::vector<InputEvent> events_;
};

} // namespace vw
