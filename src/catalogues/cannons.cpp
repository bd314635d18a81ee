/*
 * Holds two linked tables, the cannons and the sets in which they are mounted, and finds rows of
 * either by id. A set names one cannon to mount and one to label its bonus with, so whoever uses a
 * set takes those ids to generateCannonDetails for the rest. How a salvo plays out depends on both
 * rows: reload, sequence and cost come from the cannon, slots and shootTimes from the set. The
 * base set stands outside the tables and has its own getter.
 */
#include "catalogues/cannons.h"

#include "catalogues/lookup.h"

namespace vw {
namespace {

// clang-format off
const CannonEntry cannons[] = {
    {.id = CannonId::photonCannon, .name = "Photon Cannon",
     .model = ClipName{"base_cannon_00"}, .icon = ClipName{"bonus_weapon_photon"},
     .missile = MissileId::photon, .reload = 120, .sequence = 10},

    {.id = CannonId::missileLauncher, .name = "Missile Launcher",
     .model = ClipName{"base_cannon_01"}, .icon = ClipName{"bonus_weapon_missile"},
     .missile = MissileId::rocket, .reload = 35, .sequence = 10},

    {.id = CannonId::charger, .name = "Charger",
     .model = ClipName{"base_cannon_05"}, .icon = ClipName{"bonus_weapon_charge"},
     .missile = MissileId::chargerBomb, .reload = 50, .sequence = 0, .charging = true},

    {.id = CannonId::marshalCannon, .name = "Marshal Cannon",
     .model = ClipName{"base_cannon_06"}, .icon = ClipName{"bonus_weapon_marshal"},
     .missile = MissileId::clusterShell, .reload = 30, .sequence = 60},

    {.id = CannonId::hailGun, .name = "Hail Gun",
     .model = ClipName{"base_cannon_08"}, .icon = ClipName{"bonus_weapon_hail"},
     .missile = MissileId::hailPellet, .reload = 40, .sequence = 5},

    {.id = CannonId::lightningGun, .name = "Lightning Gun",
     .model = ClipName{"base_cannon_10"},
     .missile = MissileId::lightning, .reload = 120, .sequence = 10, .cost = 13},

    {.id = CannonId::hellLauncher, .name = "Hell Launcher",
     .model = ClipName{"base_cannon_11"},
     .missile = MissileId::hellRocket, .reload = 70, .sequence = 10, .cost = 28},

    {.id = CannonId::hailGunV3, .name = "Hail Gun V3.0",
     .model = ClipName{"base_cannon_12"}, .icon = ClipName{"bonus_weapon_hail"},
     .missile = MissileId::hailTracer, .reload = 70, .sequence = 6, .cost = 8},

    {.id = CannonId::warlordCannon, .name = "Warlord Cannon",
     .model = ClipName{"base_cannon_13"}, .icon = ClipName{"bonus_weapon_marshal"},
     .missile = MissileId::warlordShell, .reload = 65, .sequence = 45, .cost = 70},

    {.id = CannonId::heavyCharger, .name = "Charger",
     .model = ClipName{"base_cannon_14"}, .icon = ClipName{"bonus_weapon_charge"},
     .missile = MissileId::chargerBall, .reload = 50, .sequence = 0, .charging = true, .cost = 55},

    {.id = CannonId::warDeformer, .name = "War Deformer",
     .model = ClipName{"base_cannon_15"}, .icon = ClipName{"bonus_weapon_deformer"},
     .missile = MissileId::chainBolt, .reload = 150, .sequence = 10, .cost = 25},

    {.id = CannonId::smiteRay, .name = "Smite Ray",
     .model = ClipName{"base_cannon_16"}, .icon = ClipName{"bonus_weapon_ray"},
     .missile = MissileId::smiteRay, .reload = 80, .sequence = 0, .repeatFire = 15, .cost = 8},
};

// A label needs a cannon with an icon: lightningGun and hellLauncher have none, so their sets
// borrow from photonCannon and missileLauncher. Worked through for hail, a sequence of 6 over five
// slots puts the last slot's first shot 24 frames after the first slot's, and 5 cannons with 6
// shots each at 8 ammo use 240 ammo per reload.
const CannonSetEntry cannonSets[] = {
    {.id = CannonSetId::lightning, .label = CannonId::photonCannon, .cannon = CannonId::lightningGun,
     .slots = {0, 1, 2, 3, 4}},
    {.id = CannonSetId::missiles, .label = CannonId::missileLauncher, .cannon = CannonId::hellLauncher,
     .slots = {2, 3, 4}, .shootTimes = 4},
    {.id = CannonSetId::charger, .label = CannonId::charger, .cannon = CannonId::heavyCharger,
     .slots = {2, 3, 4}},
    {.id = CannonSetId::marshal, .label = CannonId::marshalCannon, .cannon = CannonId::warlordCannon,
     .slots = {2, 3, 4}},
    {.id = CannonSetId::hail, .label = CannonId::hailGun, .cannon = CannonId::hailGunV3,
     .slots = {0, 1, 2, 3, 4}, .shootTimes = 6},
    {.id = CannonSetId::deformer, .label = CannonId::warDeformer, .cannon = CannonId::warDeformer,
     .slots = {2, 3, 4}},
    {.id = CannonSetId::ray, .label = CannonId::smiteRay, .cannon = CannonId::smiteRay,
     .slots = {3}},
};
// clang-format on

const CannonSetEntry baseSet{
    .label = CannonId::photonCannon, .cannon = CannonId::photonCannon, .slots = {0, 1, 2, 3, 4}};

} // namespace

std::span<const CannonEntry> allCannons() {
    return cannons;
}

// Optional fields are empty where a row leaves them out, so test them before reading: photonCannon
// has no cost, lightningGun no icon, and only smiteRay has repeatFire.
const CannonEntry& generateCannonDetails(CannonId id) {
    return lookUp(allCannons(), id);
}

// Leaves out the base set but includes deformer and ray, so a caller that offers sets early in a
// run has to skip those itself, by lateCannonSets.
std::span<const CannonSetEntry> allCannonSets() {
    return cannonSets;
}

const CannonSetEntry& generateCannonSet(CannonSetId id) {
    // Ids aren't positions: deformer is 10 but stands in the sixth row, so a set has to be found
    // by its id and not by indexing the span.
    return lookUp(allCannonSets(), id);
}

// The id field of this set is not filled in and reads as 0, the same as lightning, so it can't
// tell the two apart. The mounted photonCannon has no cost.
const CannonSetEntry& baseCannons() {
    return baseSet;
}

} // namespace vw
