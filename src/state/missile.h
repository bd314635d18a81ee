#pragma once

#include <memory>
#include <optional>

#include "catalogues/missiles.h"
#include "platform/clip.h"

namespace vw {

/// The side-to-side swing of a weaving shot.
struct Weave {
    double dir = 0;      ///< Sideways push per frame.
    double dirSpeed = 0; ///< Sideways speed.
    int dirTime = 25;    ///< Frames until the push turns round.
};

/// A shot of either side. Shots are pooled, and a reused one keeps whatever its launch does not set.
struct Missile {
    explicit Missile(const MissileEntry& catalogueEntry) : entry(catalogueEntry) {}

    MissileId ID() const { return entry.id; }

    const MissileEntry& entry;
    ClipPtr clip;
    Point move; ///< Pixels per frame.

    bool side = false;   ///< True for the player's side.
    bool player = false; ///< The player owns it. A swarm bird is on that side, but ownerless and so harmless.
    double dmg = 0;
    double dmgMax = 0;           ///< At launch, before its shooter's bonuses.
    std::optional<double> chain; ///< Percent chance that its hit starts chain lightning.

    int disable = 0;              ///< Frames before it can hit.
    int waitPene = 0;             ///< Frames for which it sinks into a target before the hit counts.
    std::optional<int> reflected; ///< Frames before it can be turned back again.
    std::optional<int> lifetime;  ///< Frames left to the unseen marker that deals a beam's damage.

    // What only some kinds use.
    bool matched = false; ///< Its one roll of the dice has been made.
    bool shrinks = false;
    Weave weave;
    int changeTimes = 0;    ///< Frames for which a vortex rock still wanders.
    double rotateSpeed = 0; ///< Degrees per frame.
    int enrage = 0;         ///< Frames until a swarm bird catches fire.
    ClipPtr fire;           ///< The flame round a hurled alien.
    int salvAmount = 0;     ///< What a salvage spark pays.
};

using MissilePtr = std::shared_ptr<Missile>;

} // namespace vw
