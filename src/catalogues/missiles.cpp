/*
 * Holds the constant table of missile data, such as size, speed, damage, sounds and the effects of
 * shot and hit, and finds an entry by its ID. The shared sound lists are built first at start-up,
 * then the table that takes them, and after that both are only read. allMissiles() exposes the
 * whole table and generateMissileDetails() searches it, so a missile that splits is followed by a
 * second lookup with the ID in its Splits. Entries use designated initialisers, which must keep
 * the order of the members in MissileEntry; a member that is left out keeps its default.
 */
#include "catalogues/missiles.h"

#include "catalogues/lookup.h"

namespace vw {
namespace {

// The sounds that several missiles share.
const std::vector<SoundName> photonImpacts{"gun_photonShoot5", "gun_photonShoot4", "gun_photonShoot3"};
// Firing sounds of trooperPlasma, warriorPellet, alphaBomb and elitePlasma, although the assets
// are called Hit. photonImpacts is the mirror case: it holds assets called Shoot and serves hits.
// Choose a list by its variable name, not by the names inside it, or a plasma shot would sound
// like its own impact. The number beside a list belongs to the entry, here 40 or 45, so entries
// can share sounds and still differ in it.
const std::vector<SoundName> plasmaShots{"gun_photonHit3", "gun_photonHit2", "gun_photonHit1"};
// Used for hits only, by eight entries from meteor to hurledAlien. A change here therefore reaches
// missiles as different as hellRocket, with 450 damage and a model, and swarmBird, which sets no
// model. The entries rocket and bomb also show explode_00 on a hit but name no sounds, so this
// list does not reach them.
const std::vector<SoundName> explosions{"explosion_1", "explosion_2", "explosion_3"};
// Hit sounds of chargerBall, commandBall, energyBlade and strayPlasma. The first three are
// penetrating, the last is not. strayPlasma borrows the clip of trooperPlasma, base_missile_02,
// but not its sounds, so neither the clip nor the word plasma tells which list an entry uses.
// These assets, too, are called Shoot while they serve hits.
const std::vector<SoundName> chargerImpacts{"gun_chargerShoot3", "gun_chargerShoot2", "gun_chargerShoot1"};
// Firing sounds of chargerBall and commandBall, both with the number 50. chargerBomb and
// chargerFragment set no sounds at all, so a shared prefix in the ID does not mean shared sounds.
// gun_shock5 also stands in the list that chainBolt writes out for itself; replacing it here
// leaves that one as it is.
const std::vector<SoundName> chargerShots{"gun_shock4", "gun_shock5"};
// Firing sounds of hellRocket, fireball and hurledAlien, whose numbers are 25, 35 and 20. All
// three pair this list with explosions for the hit. The entry called rocket does not use it, so a
// change here does not alter that missile.
const std::vector<SoundName> rocketShots{"gun_missileShoot1", "gun_missileShoot2"};
// Firing sounds of meteor and ancientMeteor, which both use 60 here and both take explosions with
// 50 for the hit. The two differ in clip, size, speed, damage and hit effects, but not in sound.
// To give one of them a voice of its own, write a list inside its entry, as photon does for its
// shots; editing this list changes both.
const std::vector<SoundName> meteorShots{"meteorShoot1", "meteorShoot2", "meteorShoot3"};
// Firing sounds of titanTorpedo, titanGlobe and titanStar. None of the three sets shoot effects,
// so these sounds are all that their entries give for the moment of firing. titanGlobe uses 30
// where the other two use 15.
const std::vector<SoundName> titanShots{"titanShoot1", "titanShoot2", "titanShoot3"};
// Hit sounds of the same three missiles; titanGlobe has 75 and the others 50. Objects at namespace
// scope in one source file are initialised in the order of their definitions, so each list is
// filled before an entry takes it. A new shared list belongs above the table for that reason: one
// that is built after it would still be empty when the table reads it.
const std::vector<SoundName> titanImpacts{"titanShootExp1", "titanShootExp2", "titanShootExp3"};

// clang-format off
const MissileEntry missiles[] = {
    {.id = MissileId::rocket, .model = ClipName{"base_missile_00"}, .size = 0.7, .speed = 80, .damage = 200,
     .shoot = {effect("shoot_00", 0.7, {1, 0.25, 0}), effect("wave_00", 0.7, {1, 0.2, 1})},
     .hit = {effect("explode_00", 1, {0.1, 0.2, 0}), effect("wave_00", 4, {1.5, 0.2, 0})}},

    {.id = MissileId::photon, .model = ClipName{"base_missile_01"}, .size = 1, .speed = 520, .damage = 110,
     .soundShoot = {{"gun_photonShoot6", "gun_photonShoot7", "gun_photonShoot8"}, 20},
     .soundHit = {photonImpacts, 50},
     .shoot = {effect("shoot_01", 0.7, {1, 0.2, 4}), effect("wave_01", 0.7, {1, 0.2, 0})},
     .hit = {effect("explode_01", 1, {0.1, 0.2, 3}), effect("wave_01", 1, {0.75, 0.15, 0})}},

    {.id = MissileId::trooperPlasma, .model = ClipName{"base_missile_02"}, .size = 1.1, .speed = 150,
     .damage = 230,
     .soundShoot = {plasmaShots, 40}, .soundHit = {photonImpacts, 50},
     .shoot = {effect("shoot_01", 0.6, {0.3, 0.2, 6}), effect("wave_01", 0.7, {1.5, 0.3, 0})},
     .hit = {effect("explode_01", 0.6, {0.1, 0.2, 2}), effect("wave_01", 1, {1.5, 0.2, 0})}},

    {.id = MissileId::meteor, .model = ClipName{"base_missile_03"}, .size = 1, .speed = 300, .damage = 280,
     .soundShoot = {meteorShots, 60}, .soundHit = {explosions, 50},
     .hit = {effect("explode_00", 1.2, {0.15, 0.2, 5}), effect("wave_00", 7, {2, 0.3, 2})}},

    {.id = MissileId::vortexRock, .model = ClipName{"base_missile_04"}, .size = 0.5, .speed = 240,
     .damage = 310,
     .soundHit = {{"rockHit"}, 120},
     .hit = {effect("explode_04", 0.7, {0.1, 0.2, 5}), effect("wave_04", 1, {0.3, 0.3, 2})}},

    {.id = MissileId::chargerBomb, .model = ClipName{"base_missile_05"}, .size = 0.7, .speed = 450,
     .damage = 180,
     .penetrating = true,
     .shoot = {effect("shoot_00", 3, {0.5, 0.1, 2}), effect("wave_05", 0.5, {0.4, 0.2, 7})},
     .hit = {effect("explode_05", 0.7, {0, 0.1, 5}), effect("wave_05", 1, {0.5, 0.2, 0})}},

    {.id = MissileId::smallBomb, .model = ClipName{"base_missile_05"}, .size = 0.5, .speed = 180,
     .damage = 100,
     .hit = {effect("explode_05", 0.5, {0, 0.1, 5}), effect("wave_05", 0.3, {0.2, 0.2, 0})}},

    {.id = MissileId::clusterShell, .model = ClipName{"base_missile_06"}, .size = 0.8, .speed = 500,
     .damage = 150,
     .splits = Splits{MissileId::clusterFragment, 12},
     .shoot = {effect("explode_04", 0.8, {0.01, 0.1, 20}), effect("wave_04", 1, {0.02, 0.1, 5})},
     .hit = {effect("explode_00", 2, {0.1, 0.1, 6}), effect("explode_04", 0.6, {0.1, 0.2, 2}),
             effect("wave_05", 0.5, {0.3, 0.2, 7})}},

    {.id = MissileId::clusterFragment, .model = ClipName{"base_missile_06_mini"}, .size = 0.8, .speed = 220,
     .damage = 150,
     .hit = {effect("explode_00", 1, {0.1, 0.1, 3}), effect("explode_04", 0.6, {0.1, 0.2, 2})}},

    {.id = MissileId::hailPellet, .model = ClipName{"base_missile_08"}, .size = 0.8, .speed = 800,
     .damage = 100,
     .shoot = {effect("shoot_00", 1, {0.3, 0.1, 0})},
     .hit = {effect("explode_00", 0.5, {0.1, 0.2, 0}), effect("wave_05", 0.3, {0.1, 0.2, 5})}},

    {.id = MissileId::firebirdDive, .model = ClipName{"base_missile_09"}, .size = 0.6, .speed = 290,
     .damage = 300,
     .soundShoot = {{"birdAttack_1", "birdAttack_2", "birdAttack_3", "birdAttack_4", "birdAttack_5",
                     "birdAttack_6", "birdAttack_7", "birdAttack_8"}, 7},
     .soundHit = {explosions, 40},
     .hit = {effect("explode_00", 1, {0.1, 0.2, 3}), effect("wave_00", 4, {1, 0.2, 6})}},

    {.id = MissileId::lightning, .model = ClipName{"base_missile_10"}, .size = 0.76, .speed = 600,
     .damage = 200,
     .chain = 20,
     .soundShoot = {{"gun_shootP1", "gun_shootP2", "gun_shootP3"}, 65}, .soundHit = {photonImpacts, 50},
     .shoot = {effect("shoot_01", 0.7, {1, 0.2, 4}), effect("wave_01", 0.7, {1, 0.2, 1})},
     .hit = {effect("explode_10", 1, {0, 0.2, 3}), effect("wave_10", 0.3, {0.25, 0.25, 0})}},

    {.id = MissileId::hellRocket, .model = ClipName{"base_missile_11"}, .size = 0.55, .speed = 300,
     .damage = 450,
     .soundShoot = {rocketShots, 25}, .soundHit = {explosions, 40},
     .shoot = {effect("shoot_00", 1, {0.6, 0.1, 5}), effect("wave_00", 1, {1, 0.2, 1})},
     .hit = {effect("explode_00", 1.2, {0.15, 0.2, 2}), effect("wave_00", 3, {1.5, 0.3, 2})}},

    {.id = MissileId::hellFragment, .model = ClipName{"base_missile_11_mini"}, .size = 0.65, .speed = 160,
     .damage = 80,
     .hit = {effect("explode_00", 0.5, {0.1, 0.1, 3}), effect("explode_04", 0.3, {0.1, 0.2, 2})}},

    {.id = MissileId::hailTracer, .model = ClipName{"base_missile_12"}, .size = 0.7, .speed = 1100,
     .damage = 240,
     .soundShoot = {{"gun_hailShoot1"}, 35}, .soundHit = {photonImpacts, 60},
     .shoot = {effect("shoot_05", 0.1, {0.05, 0.1, 0})},
     .hit = {effect("explode_00", 0.5, {0.1, 0.2, 0}), effect("wave_05", 0.3, {0.1, 0.2, 5})}},

    {.id = MissileId::hailFragment, .model = ClipName{"base_missile_11_mini"}, .size = 0.5, .speed = 210,
     .damage = 60,
     .hit = {effect("explode_00", 0.4, {0.15, 0.1, 0})}},

    {.id = MissileId::warlordShell, .model = ClipName{"base_missile_13"}, .size = 0.85, .speed = 650,
     .damage = 650,
     .splits = Splits{MissileId::warlordFragment, 6},
     .soundShoot = {{"gun_marshalShoot1", "gun_marshalShoot2", "gun_marshalShoot3"}, 40},
     .soundHit = {explosions, 55},
     .shoot = {effect("explode_04", 0.8, {0.01, 0.1, 20}), effect("wave_04", 1, {0.02, 0.2, 5})},
     .hit = {effect("explode_00", 2, {0.1, 0.2, 2}), effect("explode_04", 0.6, {0.05, 0.2, 6}),
             effect("wave_05", 0.5, {0.3, 0.2, 0})}},

    {.id = MissileId::warlordFragment, .model = ClipName{"base_missile_11_mini"}, .size = 1.1, .speed = 250,
     .damage = 250,
     .soundHit = {photonImpacts, 40},
     .hit = {effect("explode_00", 1, {0.05, 0.2, 0}), effect("wave_05", 0.5, {0.2, 0.2, 0})}},

    {.id = MissileId::chargerBall, .model = ClipName{"base_missile_14"}, .size = 0.7, .speed = 450,
     .damage = 380,
     .penetrating = true,
     .soundShoot = {chargerShots, 50}, .soundHit = {chargerImpacts, 30},
     .shoot = {effect("shoot_00", 3, {0.5, 0.1, 2}), effect("wave_05", 0.5, {0.4, 0.2, 7})},
     .hit = {effect("wave_05", 1, {0.3, 0.2, 0}), effect("base_missile_14_mini", 0.6, {-0.1, 0.1, 0})}},

    {.id = MissileId::chargerFragment, .model = ClipName{"base_missile_14_mini"}, .size = 0.6, .speed = 260,
     .damage = 35,
     .penetrating = true},

    {.id = MissileId::warriorPellet, .model = ClipName{"base_missile_15"}, .size = 0.8, .speed = 120,
     .damage = 80,
     .soundShoot = {plasmaShots, 45}, .soundHit = {photonImpacts, 50},
     .shoot = {effect("shoot_01", 0.6, {0.3, 0.2, 6}), effect("wave_01", 0.7, {1.5, 0.3, 0})},
     .hit = {effect("explode_01", 0.6, {0.1, 0.2, 2}), effect("wave_01", 1, {1.5, 0.2, 0})}},

    {.id = MissileId::commandBall, .model = ClipName{"base_missile_14"}, .size = 0.8, .speed = 450,
     .damage = 320,
     .penetrating = true,
     .soundShoot = {chargerShots, 50}, .soundHit = {chargerImpacts, 45},
     .shoot = {effect("shoot_00", 3, {0.5, 0.1, 2}), effect("wave_05", 0.5, {0.4, 0.2, 7})},
     .hit = {effect("base_missile_14_mini", 1.5, {0, 0.05, 15}), effect("wave_05", 1, {0.5, 0.1, 0})}},

    {.id = MissileId::decimatorFlame, .model = ClipName{"base_missile_16"}, .size = 0.9, .speed = 180,
     .damage = 90,
     .penetrating = true,
     .soundShoot = {{"flameShoot1", "flameShoot2", "flameShoot3"}, 60}, .soundHit = {{"flameHit"}, 40}},

    {.id = MissileId::fighterBead, .model = ClipName{"base_missile_14_mini"}, .size = 0.6, .speed = 240,
     .damage = 150,
     .soundShoot = {{"gun_shoot1", "gun_shoot2", "gun_shoot3"}, 80}, .soundHit = {photonImpacts, 50},
     .shoot = {effect("shoot_01", 0.6, {0.3, 0.2, 6}), effect("wave_01", 0.7, {1.5, 0.3, 0})},
     .hit = {effect("explode_01", 0.6, {0.1, 0.2, 2}), effect("wave_01", 1, {1.5, 0.2, 0})}},

    {.id = MissileId::nuke, .model = ClipName{"base_missile_05"}, .size = 1.5, .speed = 140, .damage = 280,
     .penetrating = true,
     .shoot = {effect("shoot_00", 3, {0.5, 0.1, 2}), effect("wave_05", 0.5, {0.4, 0.2, 7})},
     .hit = {effect("explode_05", 0.7, {0, 0.1, 5}), effect("wave_05", 1, {0.5, 0.2, 0})}},

    {.id = MissileId::alphaBomb, .model = ClipName{"base_missile_05"}, .size = 1, .speed = 140,
     .damage = 250,
     .soundShoot = {plasmaShots, 40}, .soundHit = {photonImpacts, 50},
     .hit = {effect("explode_05", 0.35, {0, 0.1, 0}), effect("wave_05", 0.5, {0.3, 0.2, 0})}},

    {.id = MissileId::titanTorpedo, .model = ClipName{"base_missile_17"}, .size = 0.5, .speed = 280,
     .damage = 165,
     .soundShoot = {titanShots, 15}, .soundHit = {titanImpacts, 50},
     .hit = {effect("explode_01", 1.5, {0.15, 0.1, 5}), effect("wave_01", 1.5, {1.5, 0.1, 0})}},

    {.id = MissileId::chainBolt, .model = ClipName{"base_missile_18"}, .size = 0.55, .speed = 1,
     .damage = 210,
     .chain = 75, .instantHit = 100,
     .soundShoot = {{"gun_shock1", "gun_shock2", "gun_shock3", "gun_shock5"}, 20},
     .shoot = {effect("effect_07", 0.3, {0.1, 0.1, 0}), effect("wave_05", 0.5, {0.4, 0.2, 0})},
     .hit = {effect("explode_10", 1, {0, 0.1, 3}), effect("wave_10", 0.6, {0.25, 0.2, 0})}},

    {.id = MissileId::smiteRay, .model = ClipName{"base_missile_19"}, .size = 4, .speed = 1, .damage = 280,
     .instantHit = 10, .streight = true,
     .soundShoot = {{"gun_beam1", "gun_beam2", "gun_beam3"}, 25},
     .shoot = {effect("effect_07", 0.3, {0.1, 0.2, 0})},
     .hit = {effectChanging("shoot_06", 1.5, {0.15, 0.2, 0})}},

    {.id = MissileId::penetratorBeam, .model = ClipName{"base_missile_20"}, .size = 0.8, .speed = 1,
     .damage = 50,
     .instantHit = 5, .streight = true,
     .soundShoot = {{"alienBeam1", "alienBeam2", "alienBeam3"}, 30},
     .shoot = {effect("effect_07", 0.3, {0.1, 0.2, 0})},
     .hit = {effectChanging("explode_20", 4, {0.15, 0.2, 0})}},

    {.id = MissileId::ghostWisp, .model = ClipName{"base_missile_21"}, .size = 1.9, .speed = 400,
     .damage = 400,
     .soundShoot = {{"gun_ghostShoot1", "gun_ghostShoot2"}, 50},
     .soundHit = {{"gun_ghostHit1", "gun_ghostHit2"}, 50},
     .shoot = {effect("wave_01", 0.7, {1, 0.2, 1})},
     .hit = {effect("effect_07", 0.4, {0.05, 0.05, 0}), effect("explode_21", 1.3, {0.2, 0.2, 1})}},

    {.id = MissileId::fireball, .model = ClipName{"base_missile_22"}, .size = 0.8, .speed = 350,
     .damage = 330,
     .soundShoot = {rocketShots, 35}, .soundHit = {explosions, 40},
     .shoot = {effect("shoot_00", 0.7, {1, 0.2, 4}), effect("wave_00", 0.7, {1, 0.2, 1})},
     .hit = {effect("explode_00", 1, {0.2, 0.25, 0}), effect("wave_00", 7, {2, 0.3, 0})}},

    {.id = MissileId::elitePlasma, .model = ClipName{"base_missile_35"}, .size = 1.2, .speed = 130,
     .damage = 300,
     .soundShoot = {plasmaShots, 45}, .soundHit = {photonImpacts, 50},
     .shoot = {effect("shoot_01", 0.9, {0.3, 0.2, 6}), effect("wave_01", 1, {1.5, 0.3, 0})},
     .hit = {effect("explode_01", 0.9, {0.1, 0.2, 2}), effect("wave_01", 1.5, {0.7, 0.2, 0})}},

    {.id = MissileId::shadowflameBeam, .model = ClipName{"base_missile_23"}, .size = 0.8, .speed = 1,
     .damage = 50,
     .instantHit = 5, .streight = true,
     .soundShoot = {{"alienBeamFast1"}, 35},
     .shoot = {effect("effect_07", 0.3, {0.1, 0.2, 0})},
     .hit = {effectChanging("shoot_06", 1.5, {0.15, 0.2, 0})}},

    {.id = MissileId::unstableMote, .model = ClipName{"base_missile_24"}, .size = 1.3, .speed = 180,
     .damage = 230,
     .hit = {effect("explode_10", 1, {0, 0.2, 3}), effect("wave_10", 0.3, {0.25, 0.25, 0})}},

    {.id = MissileId::stormerOrb, .model = ClipName{"base_missile_25"}, .size = 3, .speed = 550,
     .damage = 1000,
     .penetrating = true,
     .shoot = {effect("shoot_01", 0.6, {0.3, 0.2, 6}), effect("wave_01", 0.7, {1.5, 0.3, 0})},
     .hit = {effect("explode_10", 1, {0, 0.2, 3}), effect("wave_10", 0.3, {0.25, 0.25, 0})}},

    {.id = MissileId::electricBall, .model = ClipName{"base_missile_26"}, .size = 0.9, .speed = 200,
     .damage = 220,
     .penetrating = true,
     .shoot = {effect("shoot_01", 0.6, {0.3, 0.2, 6}), effect("wave_01", 0.7, {1.5, 0.3, 0})},
     .hit = {effect("explode_10", 1, {0, 0.2, 3}), effect("wave_10", 0.3, {0.25, 0.25, 0})}},

    {.id = MissileId::spiritBolt, .model = ClipName{"effect_13"}, .size = 0.8, .speed = 240, .damage = 240,
     .soundHit = {{"gun_lightning3", "gun_lightning2", "gun_lightning1"}, 50},
     .hit = {effect("explode_01", 0.9, {0.1, 0.2, 2}), effect("effect_07", 0.2, {0.05, 0.2, 0})}},

    {.id = MissileId::ancientMeteor, .model = ClipName{"base_missile_32"}, .size = 0.38, .speed = 350,
     .damage = 250,
     .soundShoot = {meteorShots, 60}, .soundHit = {explosions, 50},
     .hit = {effect("explode_00", 1, {0.2, 0.1, 0}), effect("wave_00", 7, {1, 0.2, 0})}},

    {.id = MissileId::blank, .size = 0.7, .speed = 120, .damage = 0,
     .penetrating = true},

    {.id = MissileId::ancientGas, .model = ClipName{"enemy_15_gas"}, .size = 0.9, .speed = 0, .damage = 450,
     .hit = {effect("explode_00", 1.5, {0.05, 0.1, 10}), effect("wave_00", 7, {1.5, 0.2, 0})}},

    {.id = MissileId::swarmBird, .size = 0.8, .speed = 150, .damage = 400,
     .soundHit = {explosions, 40},
     .hit = {effect("explode_00", 1, {0.1, 0.2, 3}), effect("wave_00", 4, {1, 0.2, 6})}},

    {.id = MissileId::energyBlade, .model = ClipName{"base_missile_27"}, .size = 0.75, .speed = 40,
     .damage = 220,
     .penetrating = true,
     .soundHit = {chargerImpacts, 30},
     .shoot = {effect("shoot_01", 0.6, {0.3, 0.2, 6}), effect("wave_01", 0.7, {1.5, 0.3, 0})},
     .hit = {effect("explode_10", 1, {0, 0.2, 3}), effect("wave_10", 0.3, {0.25, 0.25, 0})}},

    {.id = MissileId::hurledAlien, .size = 0.8, .speed = 0, .damage = 500,
     .soundShoot = {rocketShots, 20}, .soundHit = {explosions, 50},
     .hit = {effect("explode_00", 1.2, {0.15, 0.2, 5}), effect("wave_00", 4, {1, 0.2, 6})}},

    {.id = MissileId::strayPlasma, .model = ClipName{"base_missile_02"}, .size = 1.55, .speed = 170,
     .damage = 240,
     .soundHit = {chargerImpacts, 40},
     .hit = {effect("explode_10", 1.5, {0, 0.2, 0}), effect("wave_10", 0.45, {0.35, 0.25, 0})}},

    {.id = MissileId::titanGlobe, .model = ClipName{"base_missile_33"}, .size = 0.65, .speed = 220,
     .damage = 250,
     .soundShoot = {titanShots, 30}, .soundHit = {titanImpacts, 75},
     .hit = {effect("explode_01", 1.5, {0.15, 0.1, 5}), effect("wave_01", 2.5, {1.5, 0.1, 0})}},

    {.id = MissileId::titanStar, .model = ClipName{"base_missile_34"}, .size = 1.15, .speed = 30,
     .damage = 180,
     .soundShoot = {titanShots, 15}, .soundHit = {titanImpacts, 50},
     .hit = {effect("explode_01", 1.5, {0.15, 0.15, 5}), effect("wave_01", 1.5, {1.5, 0.15, 0})}},

    {.id = MissileId::salv, .model = ClipName{"base_missile_16"}, .size = 0.9, .speed = 0, .damage = 0},

    {.id = MissileId::salvX, .model = ClipName{"base_missile_16"}, .size = 1.1, .speed = 0, .damage = 0},

    {.id = MissileId::bomb,
     .hit = {effect("explode_00", 3, {0, 0.2, 0}), effect("explode_00", 2, {0.01, 0.01, 0}),
             effect("wave_00", 18, {3, 0.3, 0}), effect("wave_00", 12, {2, 0.2, 2}),
             effect("wave_00", 6, {0.5, 0.1, 3})}},
};
// clang-format on

} // namespace

// Gives a view of the table, not a copy. The length comes from the array itself, so a new entry
// counts without a constant to update. The order of the entries does not matter to a lookup, but
// their IDs must be unique: the search stops at the first match, and a second entry with the same
// ID would never be found. A walk over the span cannot count on a model being set, as blank,
// swarmBird, hurledAlien and bomb have none; bomb sets nothing but its hit effects.
std::span<const MissileEntry> allMissiles() {
    // The view stays valid after the return because the array has static storage. Its length is
    // fixed at compile time, but the entries are constructed at start-up. Before that, the span
    // already has its full length over storage that is still zero, so a search would compare
    // against IDs of 0 instead of meeting an empty table.
    return missiles;
}

// Returns a reference to the table's entry, or to the shared empty one when the table lacks the
// ID. Unlike generateGear(), it does not write the requested ID into the result, so after a miss
// the caller must remember what was asked for. For example, clusterShell gives speed 500, damage
// 150 and a Splits of clusterFragment with 12. Looking up clusterFragment then gives speed 220,
// damage 150 and no Splits, so the chain ends after one step. warlordShell, with 6 of
// warlordFragment, ends the same way.
const MissileEntry& generateMissileDetails(MissileId id) {
    // Passing the span lets the compiler deduce the entry type; the bare array would need it
    // spelled out, as slotName() does with lookUp<SlotTexts>. IDs are compared one by one from
    // rocket onwards, so bomb, the last entry, and an ID that is missing take the most steps. Code
    // that needs several values of one missile can look it up once and keep the reference, since
    // the entries neither move nor change.
    return lookUp(allMissiles(), id);
}

} // namespace vw
