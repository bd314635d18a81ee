#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "catalogues/talks.h"
#include "platform/clip.h"

namespace vw {

/// Chain lightning that a unit carries and lets off bolt by bolt. Its bolts are always the player's.
struct ChainCharge {
    int countdown = 0; ///< Frames to the next bolt.
    int stacks = 0;    ///< Bolts still to come.
};

/// A talk in progress.
struct SpeechQueue {
    int count = 0;                   ///< Frames until the bubble on show closes and the next one opens.
    std::span<const TalkLine> lines; ///< Still to come.
    std::uint64_t askedIn = 0; ///< The frame of the request, which does not count toward the first line.
};

/// What the ship and the enemies have in common: whatever a missile can touch.
struct Unit {
    virtual ~Unit() = default;

    ClipPtr clip;
    bool player = false; ///< On the player's side: the ship and its mirror.
    double hp = 0;
    double hpMax = 0;
    ClipPtr hpBar; ///< Scaled in height to the hit points left, if it has one.

    bool immune = false;   ///< Is hit, but takes no damage from missiles.
    bool reflects = false; ///< Turns missiles back.
    std::optional<ChainCharge> chain;

    std::optional<int> Flash; ///< Frames left of the white flash.
    bool weakFlash = false;
    bool blockFlash = false; ///< The next change of hit points shows no flash.

    bool dying = false;
    int deathTime = 0; ///< Frames left of the explosions of a dying unit.

    std::optional<SpeechQueue> say;
    ClipPtr sayMC; ///< The speech bubble on show.
};

using UnitPtr = std::shared_ptr<Unit>;

} // namespace vw
