#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "catalogues/abilities.h"
#include "catalogues/cannons.h"
#include "catalogues/gear.h"
#include "catalogues/stats.h"
#include "platform/input.h"
#include "state/effect.h"
#include "state/unit.h"

namespace vw {

/// A mounted cannon. The frame of its clip is its state: ready, recoiling or reloading.
struct ShipCannon {
    static constexpr double scale = 0.7; ///< On a level hull.
    static constexpr int readyFrame = 1;
    static constexpr int recoilFrame = 2;
    static constexpr int reloadFrame = 5;
    static constexpr int lastFrame = 60;

    struct Charge {
        ClipPtr chargeModel;       ///< The glow between the prongs.
        double chargeAmount = 50;  ///< Percent.
        int chargeModelUpdate = 0; ///< Frames since the glow was resized.
    };

    ClipPtr clip;
    const CannonEntry* entry = nullptr;
    double reloadTime = 0; ///< A speed: hundredths of a clip frame per game frame.
    double aniCount = 0;   ///< Hundredths of a clip frame gathered so far.
    double baseWait = 0;   ///< Frames from the start of a volley to this cannon's shot.
    double wait = 0;
    int shootTimes = 0; ///< Quick shots left before the next full reload.
    int shootTimesMax = 0;
    std::optional<Charge> charge;
};

enum class CannonLevel { baseCannons, specialCannons };

/// The clear sheet over the playfield on which fingers steer.
struct TouchField {
    ClipPtr clip;
    std::optional<int> touched;  ///< The finger that steers.
    std::optional<int> secondID; ///< The finger that takes over when that one lifts.
};

/// A flight that a script gives the ship.
struct Glide {
    Point moveTar;                   ///< The step per frame.
    int moveTarCount = 0;            ///< Frames left.
    int moveTarSpeed = 0;            ///< Frames in all.
    std::optional<Point> saveTarLoc; ///< Where it must end exactly.
};

/// An ability that fires shot after shot.
struct Barrage {
    int time = 0;     ///< Frames left.
    int interval = 0; ///< Frames to the next shot.
};

/// A tab on the right edge that casts an ability.
struct ItemSlot {
    static constexpr int readyFrame = 5;
    static constexpr int useFrame = 6;
    static constexpr int coolingFrame = 7;
    static constexpr int cdMax = 3000;

    ClipPtr clip;
    ClipPtr model;                   ///< Its icon.
    std::optional<PlayerAbility> ID; ///< Unset: the use slot is empty, or the ability is still to be chosen.
    int cd = 0;                      ///< Frames until the ability slot is ready again.
};

/// The frames of the button that switches the special cannons.
enum class AmmoButtonState { on = 1, ready = 2, unavailable = 3 };

/// The ship's parts of the battle screen.
struct ShipHud {
    ClipPtr plate;
    ClipPtr ammoBar;
    ClipPtr salvTxt;
    ClipPtr stariumTxt;
    ClipPtr ammoBG; ///< The special-cannon button.
    ItemSlot useBG; ///< Holds an item that is used once.
    ItemSlot abiBG; ///< Holds the run's ability.

    bool disableOnce = false; ///< The E key has switched the cannons, so its release will not.
};

struct PlayerShip : Unit {
    static constexpr double ammoMax = 1000;

    /// The point that rams, and from which lightning leaves.
    Point nose() const { return clip->position() - Point{0, 20}; }

    ClipPtr sideLeft; ///< The halves of the hull, which are scaled across to bank it.
    ClipPtr sideRight;
    ClipPtr base;   ///< Holds both halves, above the cannons.
    EffectPtr hitf; ///< The red glow along the bottom edge at a hit.
    ClipPtr idle;   ///< The hint for a player who does not steer.
    TouchField field;
    std::optional<ShipHud> hud; ///< None in the story.

    StatBlock stats;
    GearLoadout gear;
    double ammo = 0;
    int salv = 0;

    std::optional<Point> clickLoc; ///< Where the finger or the keys want it.
    Point move;                    ///< The distance still to travel.
    double moveSpeed = 0;
    int disableMovement = 0; ///< Frames for which `clickLoc` is ignored.
    bool moving = false;     ///< A finger steers.
    int idleTime = 0;
    std::vector<Key> heldKeys; ///< The steering keys that are down, in the order in which they were pressed.
    std::optional<Glide> glide;
    double speedCount = 0; ///< Tilt from steering.
    double giveAngle = 0;  ///< Tilt from gliding.

    std::array<std::optional<ShipCannon>, cannonSlotCount> cannons;
    CannonLevel cannonLevel = CannonLevel::baseCannons;
    CannonSetId cannonSet = CannonSetId::hail; ///< The special set, mounted or not.
    bool fire = false;                         ///< The trigger is held.
    int fireIn = 0;                            ///< Frames until `fire` turns on.
    int blockShooting = 0;                     ///< Frames for which no cannon fires.
    std::optional<int> repeate;                ///< Shots left in a beam burst.

    int boost = 0; ///< Frames of faster firing.
    std::optional<int> reflectsDuration;
    std::optional<int> demonicCD; ///< Frames until a shot may start the next boost.
    std::optional<int> chainCD;   ///< Frames until a shot may carry the next sure chain.
    std::optional<Barrage> galaSwarm;
    std::optional<Barrage> fireSpray;
    int effectPer15 = 450; ///< Frames until gear and tech next do what they do every 15 seconds.
    int regen = 90;        ///< Frames to the next repair.

    int aniCount = 30; ///< Frames until its pulse turns.
    int aniType = 1;   ///< 1 swelling, -1 shrinking.
};

} // namespace vw
