#pragma once

#include <optional>
#include <span>
#include <vector>

#include "catalogues/effect_steps.h"
#include "platform/asset_names.h"

namespace vw {

enum class MissileId {
    rocket = 0,
    photon = 1,
    trooperPlasma = 2,
    meteor = 3,
    vortexRock = 4,
    chargerBomb = 5,
    smallBomb = 6,
    clusterShell = 7,
    hailPellet = 8,
    firebirdDive = 9,
    lightning = 10,
    hellRocket = 11,
    hailTracer = 12,
    warlordShell = 13,
    chargerBall = 14,
    warriorPellet = 15,
    commandBall = 16,
    decimatorFlame = 17,
    fighterBead = 18,
    nuke = 19,
    titanTorpedo = 20,
    chainBolt = 21,
    smiteRay = 22,
    penetratorBeam = 23,
    ghostWisp = 24,
    fireball = 25,
    elitePlasma = 26,
    shadowflameBeam = 27,
    unstableMote = 28,
    stormerOrb = 29,
    electricBall = 30,
    spiritBolt = 31,
    ancientMeteor = 32,
    blank = 33,
    ancientGas = 34,
    swarmBird = 35,
    energyBlade = 36,
    hurledAlien = 37,
    strayPlasma = 38,
    titanGlobe = 39,
    titanStar = 40,
    clusterFragment,
    hellFragment,
    hailFragment,
    warlordFragment,
    chargerFragment,
    alphaBomb,
    salv,
    salvX, ///< The salvage spark that flies from a kill to the ship.
    bomb,  ///< The blast of the seeking bomb: hit effects and nothing else.
};

/// Sounds of which one is picked each time. Without any, the moment is silent.
struct SoundChoice {
    std::vector<SoundName> sounds{};
    double volume = 100; ///< Percent.
};

/// The missiles that fly out of every point of impact.
struct Splits {
    MissileId child{};
    int count = 0;
};

struct MissileEntry {
    MissileId id{};
    std::optional<ClipName> model{}; ///< Without one the missile is a bare clip, which its shooter dresses.
    double size = 0;
    double speed = 0; ///< Fiftieths of a pixel per frame.
    double damage = 0;
    bool penetrating = false;
    std::optional<Splits> splits{};
    std::optional<double> chain{}; ///< Percent chance that a player's hit starts chain lightning.
    /// Marks a beam: the side in pixels of the probe that finds its target.
    std::optional<double> instantHit{};
    bool streight = false; ///< The beam keeps its firing direction and sounds once per burst.
    SoundChoice soundShoot{};
    SoundChoice soundHit{};
    EffectSteps shoot{};
    EffectSteps hit{};
};

std::span<const MissileEntry> allMissiles();
const MissileEntry& generateMissileDetails(MissileId id);

} // namespace vw
