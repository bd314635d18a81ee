#pragma once

#include <optional>
#include <vector>

#include "platform/input.h"
#include "state/game.h"

namespace vw {

/// A fair player of the battle screen. It may see the whole game, but it acts only by touch, and no faster
/// than a person: one finger steers, and another taps.
class Pilot {
public:
    /// What its fingers do before the next frame.
    std::vector<TouchEvent> act(const Game& game);
    /// Takes the steering finger off the screen.
    std::vector<TouchEvent> letGo();

private:
    std::vector<TouchEvent> steer(const Game& game);

    std::optional<Point> finger_; ///< Where the steering finger rests.
    Point course_{160, 410};      ///< Chosen, but not yet acted on.
    int frame_ = 0;
};

} // namespace vw
