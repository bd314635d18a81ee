#pragma once

#include <optional>
#include <variant>

#include "platform/geometry.h"

namespace vw {

/// What the three fighting bosses share. All counts are frames.
struct BossFight {
    int count = 300;            ///< To the next attack.
    int soundCount = 150;       ///< To the next roar.
    bool startBossTrack = true; ///< The first attack, which starts the music, is still to come.
};

struct Titan : BossFight {
    int count2 = 0;       ///< To the next summons.
    int count3 = 390;     ///< To the next supply drop.
    int shootTimes = 0;   ///< Shots left in this volley.
    int shootInt = 0;     ///< To the volley's next shot.
    int shootedTimes = 0; ///< Volleys begun.
};

struct Stormer : BossFight {
    std::optional<int> count2; ///< Left of the time in which it can be hurt; unset while its shield is up.
};

struct Ancient : BossFight {
    enum class Attack { aimedMeteors, rows, sweep, fallingBolts, laserColumns };

    /// The point that runs to and fro, dropping meteors, during the sweep.
    struct Sweeper {
        Point at;
        double moveX = 3;
        int Wait = 1; ///< To its next shot.
    };

    Attack Phase = Attack::laserColumns;
    int Timeline = 0;  ///< Frames into the phase.
    double lastX = 50; ///< Where the next row starts.
    std::optional<Sweeper> shooter;
};

struct SpaceTrader {};

using Boss = std::variant<Titan, SpaceTrader, Stormer, Ancient>;

} // namespace vw
