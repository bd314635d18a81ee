/*
 * Moves the ship by steering toward a target and by timed glides, then tilts the hull and guns to
 * match. Steering feeds speedCount and gliding feeds giveAngle; showTilt adds the two, so both
 * kinds of movement can lean the ship at once. stepMotion runs them in that order, so the tilt
 * shows the movement of the same frame.
 */
#include "combat/ship/motion.h"

namespace vw {
namespace {

constexpr std::size_t leftWingSlot = 2;
constexpr std::size_t rightWingSlot = 4;

// Stops at zero instead of crossing it: 0.3 with a step of 0.2 goes to 0.1, then 0.
double easeToZero(double value, double step) {
    return value > 0 ? std::max(value - step, 0.0) : std::min(value + step, 0.0);
}

void aimAtTarget(PlayerShip& ship) {
    if (!ship.clickLoc) return;
    if (ship.disableMovement == 0) ship.move = *ship.clickLoc - ship.clip->position();
    countDown(ship.disableMovement);
}

void keepOnScreen(PlayerShip& ship) {
    double& x = ship.clip->x;
    if (x >= 0 && x <= screenWidth) return;
    x = std::clamp(x, 0.0, screenWidth);
    ship.move.x = 0;
}

// move.x is the distance still to go, and the stride grows with it. At moveSpeed 1 with 150 left
// the stride is 1 + 4 + 5 = 10, leaving 140. speedCount stays within 1.5 either way, which
// showTilt divides by 5 to reach its full tilt of 0.3.
void stepAcross(PlayerShip& ship) {
    double& left = ship.move.x;
    const double stride = 1 + 4 * ship.moveSpeed + std::abs(left) / 30;
    const double step = std::copysign(std::min(stride, std::abs(left)), left);
    left -= step;
    ship.clip->x += step;
    ship.speedCount = std::clamp(ship.speedCount + step / 15, -1.5, 1.5);
    // Only a flight to the right snaps onto its target.
    if (std::abs(left) < 1.5 * step) ship.clip->x += std::exchange(left, 0);
}

void steer(const Game& game, PlayerShip& ship) {
    aimAtTarget(ship);
    keepOnScreen(ship);
    if (game.gamePause && std::abs(ship.move.x) > 1) {
        stepAcross(ship);
    } else {
        ship.speedCount = easeToZero(ship.speedCount, 0.2);
    }
    // The vertical move is used up in one go. While a target is set, aimAtTarget renews it each
    // frame, so the ship eases in: 30 away at moveSpeed 1, it moves 2.
    if (game.gamePause && std::abs(ship.move.y) > 1)
        ship.clip->y += std::exchange(ship.move.y, 0) / 15 * ship.moveSpeed;
}

void stepGlide(PlayerShip& ship) {
    if (!ship.glide) return;
    ship.clip->moveBy(ship.glide->moveTar);
    if (!runsOut(ship.glide->moveTarCount)) return;
    // Puts right what rounding or steering has added along the way.
    if (ship.glide->saveTarLoc) ship.clip->moveTo(*ship.glide->saveTarLoc);
    ship.glide.reset();
}

void bankIntoGlide(PlayerShip& ship) {
    const std::optional<Glide>& glide = ship.glide;
    // moveTarSpeed is the glide's full length in frames. A 30-frame glide to the right stops
    // adding lean from 0.075: at 11 a frame the first step gives 0.1, and no more is added.
    if (glide && ship.giveAngle < glide->moveTarSpeed / 400.0) {
        ship.giveAngle += glide->moveTar.x / 110;
    } else if (!glide || glide->moveTarCount < 6 || ship.giveAngle * glide->moveTar.x < 0) {
        ship.giveAngle = easeToZero(ship.giveAngle, 0.1);
    }
}

void placeWingGun(std::optional<ShipCannon>& cannon, double restX, double tilt) {
    constexpr double restY = -12;
    if (!cannon) return;
    const bool rising = tilt * restX < 0;
    if (rising) {
        cannon->clip->y = restY - 14 * std::abs(tilt);
    } else {
        cannon->clip->moveTo({restX - 7 * tilt, restY + 7 * tilt});
    }
}

/// Fakes a roll: the rising half of the hull widens, the sinking half narrows, and the wing guns follow.
void showTilt(PlayerShip& ship) {
    // Flying right makes the tilt positive. At 0.3 the left side is 1.3 wide and the right side
    // 0.7.
    const double tilt = std::clamp(ship.speedCount / 5 + ship.giveAngle, -0.3, 0.3);
    ship.sideLeft->scaleX = 1 + tilt;
    ship.sideRight->scaleX = 1 - tilt;

    // One factor per slot, in the order of the mounts in cannons.cpp.
    constexpr std::array<double, cannonSlotCount> widening{0.5, -0.5, 0.5, -1.0 / 3, -0.5};
    for (std::size_t slot = 0; slot < widening.size(); ++slot) {
        if (ship.cannons[slot]) ship.cannons[slot]->clip->scaleX = ShipCannon::scale + tilt * widening[slot];
    }

    placeWingGun(ship.cannons[leftWingSlot], -22, tilt);
    placeWingGun(ship.cannons[rightWingSlot], 22, tilt);
}

} // namespace

// Replaces a glide under way. `frames` must not be 0, as the distance is divided by it.
void glideTo(PlayerShip& ship, Point target, int frames) {
    const Point way = target - ship.clip->position();
    ship.glide =
        Glide{.moveTar = {way.x / frames, way.y / frames}, .moveTarCount = frames, .moveTarSpeed = frames};
}

void parkAt(PlayerShip& ship, Point target) {
    glideTo(ship, target, framesPerSecond);
    // Has to follow glideTo, which builds a new glide without an end point.
    ship.glide->saveTarLoc = target;
}

void stepMotion(Game& game, PlayerShip& ship) {
    steer(game, ship);
    stepGlide(ship);
    bankIntoGlide(ship);
    showTilt(ship);
}

} // namespace vw
