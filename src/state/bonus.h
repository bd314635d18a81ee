#pragma once

#include <memory>
#include <optional>
#include <string>

#include "catalogues/abilities.h"
#include "catalogues/bonuses.h"
#include "platform/clip.h"

namespace vw {

inline constexpr int planetKindCount = 10;

struct TinyPlanet {
    int frameID = 1; ///< Its kind: a frame of the planet picture.
    std::string nick;

    friend bool operator==(const TinyPlanet&, const TinyPlanet&) = default;
};

/// A pick-up, a tiny planet, or a carrier that taps break open.
struct BonusPickup {
    static constexpr int popInFrames = 12;

    explicit BonusPickup(const BonusEntry& catalogueEntry) : entry(catalogueEntry) {}

    BonusId ID() const { return entry.id; }

    const BonusEntry& entry;
    ClipPtr clip;
    ClipPtr untouched; ///< The ring of one that can be tapped, and that expires.
    Point move;        ///< Pixels per frame.
    double rotating = 0;
    std::optional<int> lifeTime;
    int popIn = 0;      ///< Frames left of its swelling and settling.
    bool ghost = false; ///< The ship flies through it until it has been tapped.
    bool tours = false; ///< The tutorial waits for it.

    // A carrier.
    std::optional<int> hits; ///< Taps left before it breaks.
    std::optional<int> Flash;
    DropList drop;
    bool UNtouchable = false; ///< Its drops have no ring and fly toward the ship.

    // What it gives.
    CannonSetId wep{};
    PlayerAbility effID{};
    TinyPlanet planet;
    int worth = 0; ///< A tiny planet's score.
};

using BonusPtr = std::shared_ptr<BonusPickup>;

} // namespace vw
