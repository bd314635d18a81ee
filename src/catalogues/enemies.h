#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "catalogues/abilities.h"
#include "catalogues/bonuses.h"
#include "catalogues/effect_steps.h"
#include "catalogues/missiles.h"
#include "platform/asset_names.h"

namespace vw {

enum class EnemyId {
    trooper = 0,
    alphaShip = 1,
    galacticon = 2,
    ragingGalacticon = 3,
    warrior = 4,
    commandShip = 5,
    decimator = 6,
    fighter = 7,
    titan = 8,
    penetrator = 9,
    spaceTrader = 10,
    elite = 11,
    incinerator = 12,
    ghost = 13,
    shadowflame = 14,
    stormer = 15,
    unstable = 16,
    queen = 17,
    ancient = 18,
    ancientLaser = 19,
    archer = 20,
    behemoth = 21,

    // Effect units: what abilities put on the field.
    mirror,
    mirrorWeak,
    shields,
    shieldsStrong,
};

enum class EnemySpecial {
    none,
    trails, ///< Leaves afterimages, and its death enrages the flock.
    sears,  ///< Burns, shoots straight and dies with its volley.
};

struct EnemyWeapon {
    MissileId missile{};
    int reload = 0;                    ///< Frames between volleys.
    double shootRate = 0;              ///< Chance per mille, each frame, of firing once reloaded.
    int shootTimes = 1;                ///< Missiles per volley.
    double range = 0;                  ///< The largest horizontal distance at which it aims at the ship.
    std::optional<int> shootCommand{}; ///< The volley group, 0 to 2, whose pace it shares.
    std::optional<int> repeatFire{};   ///< Frames of a burst, with one volley in each.
};

struct AbilityUse {
    EnemyAbility ability{};
    int cooldown = 0; ///< In ability checks, not frames.
};

struct EnemyEntry {
    EnemyId id{};
    std::string_view name{};
    std::optional<ClipName> model{}; ///< Without one the unit is a bare clip.
    std::optional<int> level{};      ///< 0 to 3: sets its voice and what a kill pays. Effect units have none.
    double size = 0;
    double speed = 0; ///< Eighths of a pixel per frame, when it enters from a side.
    double hp = 0;    ///< Before the act's factor.

    bool alien = false;       ///< Is pooled, sent away between stages, and can be given shields.
    bool normalSound = false; ///< Calls out now and then, and cries at its death.
    bool randMove = false;    ///< Drifts at random unless it flies in a squad.
    bool boss = false;
    bool immune = false;         ///< No target for missiles.
    bool reflects = false;       ///< Turns missiles back.
    bool blunting = false;       ///< Stops penetrating missiles.
    bool effUnit = false;        ///< An effect unit: never breathes, never pooled, ends with its stage.
    bool weakFlash = false;      ///< Flashes only faintly when hit.
    bool retreatOnDeath = false; ///< Withdraws with its last hit point.
    bool shooty = false;         ///< Fires without aiming, at any range.
    bool warming = false;        ///< Glows and reddens as its reload runs out.
    bool deathOnShoot = false;   ///< Dies with its volley.

    EnemySpecial special = EnemySpecial::none;
    std::optional<EnemyWeapon> weapon{};
    std::vector<AbilityUse> ability{};
    /// Chances per mille, of which the first success drops. Without a list, that of its level is used.
    std::optional<DropList> drop{};
    std::optional<int> score{}; ///< Without it, the score of a kill follows from the level.
    double alpha = 1;
    std::optional<int> lifeTime{}; ///< Frames.
    DeathProgram onDeath{};
};

std::span<const EnemyEntry> allEnemies();
const EnemyEntry& generateEnemyDetails(EnemyId id);

} // namespace vw
