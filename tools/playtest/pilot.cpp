#include "playtest/pilot.h"

#include "playtest/pilot_course.h"
#include "playtest/pilot_taps.h"
#include "state/flow.h"

namespace vw {
namespace {

// Far from the identities that scripts give their own fingers.
constexpr int steeringFinger = 2000;
constexpr int tappingFinger = 2001;

constexpr int framesPerTap = 9;

/// Clear of every control, so that the finger coming down presses nothing.
constexpr Point landingSpot{160, 440};
constexpr Point belowShip{0, 20};

} // namespace

std::vector<TouchEvent> Pilot::act(const Game& game) {
    if (game.gameStage != GameStage::battle) return letGo();
    ++frame_;

    std::vector<TouchEvent> touches = steeringAllowed(game) ? steer(game) : letGo();
    if (frame_ % framesPerTap != 0) return touches;
    if (const std::optional<Point> at = chooseTap(game)) {
        touches.push_back({TouchPhase::begin, tappingFinger, *at});
        touches.push_back({TouchPhase::end, tappingFinger, *at});
    }
    return touches;
}

std::vector<TouchEvent> Pilot::letGo() {
    if (!finger_) return {};
    return {{TouchPhase::end, steeringFinger, *std::exchange(finger_, std::nullopt)}};
}

std::vector<TouchEvent> Pilot::steer(const Game& game) {
    // A moving finger would close the choice of abilities.
    if (frame_ % reactionFrames != 0 || !game.offButtons.empty()) return {};

    std::vector<TouchEvent> touches;
    if (!finger_) touches.push_back({TouchPhase::begin, steeringFinger, landingSpot});
    finger_ = course_ + belowShip;
    course_ = chooseCourse(game, course_);
    touches.push_back({TouchPhase::move, steeringFinger, *finger_});
    return touches;
}

} // namespace vw
