/*
 * Holds the constant table of the things the player can fight or meet, from common ships through
 * bosses to short-lived mirrors and shields, and finds rows by id. Deaths that several rows share
 * are defined ahead of the table, because the rows are built from them at start-up, from top to
 * bottom. Rows refer to missiles, abilities and bonuses by id, so their details come from lookups
 * elsewhere. A row names its fields in the order in which EnemyEntry declares them, as C++
 * demands, and a field left out keeps its default.
 */
#include "catalogues/enemies.h"

#include "catalogues/lookup.h"

namespace vw {
namespace {

// The deaths that several kinds share.
// clang-format off
const DeathProgram mediumDeath
    {.effects = {effect("effect_01", 1.5, {0.003, 0.1, 30}), effect("effect_00", 0.8, {0.2, 0.15, 1}),
                 effectByChance(20, "effect_02", 0.12, {0.006, 0.1, 10})},
     .fade = FadeStep{.shrink = 0.01, .fade = 0.05, .spin = 5}};
// Shared by elite and ghost, so a change here alters both. The trooper's own death is the same but
// for a hold of 15 instead of 20 on the first effect, and doesn't follow changes made here. That
// first effect holds for 20 frames and loses a full alpha in 10 more, growing from 0.5 to about
// 0.56. The fading copy loses its alpha in 20 frames and 0.2 of its scale with it. One death in
// five adds the third effect.
const DeathProgram lightDeath
    {.effects = {effect("effect_01", 0.5, {0.002, 0.1, 20}), effect("effect_00", 0.4, {0.1, 0.15, 1}),
                 effectByChance(20, "effect_02", 0.1, {0.005, 0.1, 10})},
     .fade = FadeStep{.shrink = 0.01, .fade = 0.05, .spin = 5}};
// Shared by titan, stormer and ancient. It runs far longer than the other deaths: the first effect
// holds for 90 frames and then takes 100 to lose a full alpha, 190 in all. The second lasts about
// 105 frames and grows by 0.2 in each, from 1.5 to about 22.5, so even a small change to its grow
// or fade alters its final size a lot. The fading copy is gone long before either, after about 34
// frames.
const DeathProgram bossDeath
    {.effects = {effect("effect_01", 2.5, {0.001, 0.01, 90}), effect("effect_00", 1.5, {0.2, 0.01, 5})},
     .fade = FadeStep{.shrink = 0.004, .fade = 0.03, .spin = 3}};
// For the four rows marked effUnit: no effects, no shards, and a copy that keeps its size and
// angle while it fades. A full alpha would take 20 frames; from the mirror's alpha of 0.5 it is
// 10.
const DeathProgram dissolve{.fade = FadeStep{.shrink = 0, .fade = 0.05, .spin = 0}};

// Drop chances count per mille here: 1000 is certain, and the raging galacticon's 40 and 250 mean
// 4 and 25 percent. Copying a list from a carrier, which counts in percent, would make its drops
// ten times rarer. Tell a boss by its boss flag and not by its level, since level 0 is also given
// to galacticon, spaceTrader and unstable, among others. Bosses have no weapon in their rows, nor
// do queen, galacticon, spaceTrader and the effUnit rows, so code that fires for an enemy has to
// check for one.
const EnemyEntry enemies[] = {
    {.id = EnemyId::trooper, .name = "Devor Trooper", .model = ClipName{"enemy_00"},
     .level = 1, .size = 1.45, .speed = 5, .hp = 250,
     .alien = true, .normalSound = true, .randMove = true,
     .weapon = EnemyWeapon{.missile = MissileId::trooperPlasma, .reload = 120, .shootRate = 100, .range = 80,
                           .shootCommand = 0},
     .onDeath = {.effects = {effect("effect_01", 0.5, {0.002, 0.1, 15}),
                             effect("effect_00", 0.4, {0.1, 0.15, 1}),
                             effectByChance(20, "effect_02", 0.1, {0.005, 0.1, 10})},
                 .fade = FadeStep{.shrink = 0.01, .fade = 0.05, .spin = 5}}},

    {.id = EnemyId::alphaShip, .name = "Alpha Ship", .model = ClipName{"enemy_01"},
     .level = 3, .size = 2, .speed = 4, .hp = 5000,
     .alien = true, .normalSound = true, .randMove = true,
     .weapon = EnemyWeapon{.missile = MissileId::alphaBomb, .reload = 90, .shootRate = 150, .range = 120},
     .ability = {{EnemyAbility::nuke, 4}},
     .onDeath = {.effects = {effect("effect_01", 1.5, {0.001, 0.05, 90}),
                             effect("effect_00", 1, {0.2, 0.1, 3})},
                 .fade = FadeStep{.shrink = 0.002, .fade = 0.03, .spin = 3}}},

    {.id = EnemyId::galacticon, .name = "Galacticon", .model = ClipName{"event5_bird"},
     .level = 0, .size = 0.7, .speed = 16, .hp = 1,
     .randMove = true, .special = EnemySpecial::trails,
     .drop = DropList{{BonusId::ammo, 1000}},
     .onDeath = {.effects = {effect("effect_00", 0.4, {0.1, 0.3, 0})}}},

    {.id = EnemyId::ragingGalacticon, .name = "Raging Galacticon", .model = ClipName{"event5_firebird"},
     .level = 0, .size = 0.7, .speed = 45, .hp = 200,
     .randMove = true, .special = EnemySpecial::sears,
     .weapon = EnemyWeapon{.missile = MissileId::firebirdDive, .reload = 0, .shootRate = 60, .range = 60},
     .drop = DropList{{BonusId::ammo, 40}, {BonusId::fireFeather, 250}},
     .onDeath = {.effects = {effect("wave_00", 1, {0.2, 0.05, 2}), effect("wave_00", 2, {0.5, 0.1, 8}),
                             effect("wave_00", 4, {1, 0.2, 2})}}},

    {.id = EnemyId::warrior, .name = "Devor Warrior", .model = ClipName{"enemy_02"},
     .level = 2, .size = 1.1, .speed = 4, .hp = 1100,
     .alien = true, .normalSound = true, .randMove = true,
     .weapon = EnemyWeapon{.missile = MissileId::warriorPellet, .reload = 90, .shootRate = 400,
                           .shootTimes = 5, .range = 110, .shootCommand = 0},
     .onDeath = {.effects = {effect("effect_01", 1.5, {0.003, 0.1, 15}),
                             effect("effect_00", 0.8, {0.2, 0.15, 1}),
                             effectByChance(20, "effect_02", 0.12, {0.006, 0.1, 10})},
                 .fade = FadeStep{.shrink = 0.005, .fade = 0.03, .spin = 3}}},

    {.id = EnemyId::commandShip, .name = "Command Ship", .model = ClipName{"enemy_03"},
     .level = 3, .size = 2.5, .speed = 0, .hp = 3000,
     .alien = true, .normalSound = true,
     .weapon = EnemyWeapon{.missile = MissileId::commandBall, .reload = 100, .shootRate = 150, .range = 60,
                           .shootCommand = 2},
     .ability = {{EnemyAbility::shields, 18}, {EnemyAbility::mirror, 12}},
     .drop = DropList{{BonusId::energyRestore, 1000}, {BonusId::starium, 100}},
     .onDeath = {.effects = {effect("effect_01", 2.5, {0.006, 0.05, 60}),
                             effect("effect_00", 2, {0.3, 0.15, 1})},
                 .fade = FadeStep{.shrink = 0.005, .fade = 0.03, .spin = 3}}},

    {.id = EnemyId::decimator, .name = "Decimator", .model = ClipName{"enemy_04"},
     .level = 2, .size = 1.5, .speed = 5, .hp = 2500,
     .alien = true, .normalSound = true, .randMove = true,
     .weapon = EnemyWeapon{.missile = MissileId::decimatorFlame, .reload = 60, .shootRate = 50,
                           .shootTimes = 3, .range = 120, .shootCommand = 1},
     .onDeath = mediumDeath},

    {.id = EnemyId::fighter, .name = "Devor Fighter", .model = ClipName{"enemy_05"},
     .level = 1, .size = 1.15, .speed = 5, .hp = 130,
     .alien = true, .normalSound = true, .randMove = true,
     .weapon = EnemyWeapon{.missile = MissileId::fighterBead, .reload = 120, .shootRate = 100, .range = 60,
                           .shootCommand = 0},
     .onDeath = {.effects = {effect("effect_01", 0.5, {0.002, 0.1, 15}),
                             effect("effect_00", 0.4, {0.1, 0.15, 1}),
                             effectByChance(20, "effect_02", 0.1, {0.005, 0.1, 10})},
                 .fade = FadeStep{.shrink = 0.007, .fade = 0.05, .spin = 5}}},

    {.id = EnemyId::titan, .name = "Titan", .model = ClipName{"enemy_06"},
     .level = 0, .size = 4, .speed = 50, .hp = 50000,
     .alien = true, .boss = true, .weakFlash = true, .retreatOnDeath = true,
     .score = 800,
     .onDeath = bossDeath},

    {.id = EnemyId::penetrator, .name = "Penetrator", .model = ClipName{"enemy_07"},
     .level = 2, .size = 1.1, .speed = 5, .hp = 1400,
     .alien = true, .normalSound = true, .shooty = true, .warming = true,
     .weapon = EnemyWeapon{.missile = MissileId::penetratorBeam, .reload = 100, .shootRate = 1000,
                           .shootTimes = 1, .range = 30, .repeatFire = 25},
     .onDeath = mediumDeath},

    {.id = EnemyId::spaceTrader, .name = "Space Trader", .model = ClipName{"neutral_merchant"},
     .level = 0, .size = 1.5, .speed = 35, .hp = 1,
     .alien = true, .immune = true,
     .drop = DropList{}},

    {.id = EnemyId::elite, .name = "Devor Elite", .model = ClipName{"enemy_10"},
     .level = 1, .size = 1.2, .speed = 16, .hp = 350,
     .alien = true, .normalSound = true, .randMove = true,
     .weapon = EnemyWeapon{.missile = MissileId::elitePlasma, .reload = 180, .shootRate = 200, .range = 80,
                           .shootCommand = 0},
     .onDeath = lightDeath},

    {.id = EnemyId::incinerator, .name = "Devor Incinerator", .model = ClipName{"enemy_09"},
     .level = 2, .size = 1.45, .speed = 5, .hp = 2000,
     .alien = true, .normalSound = true, .randMove = true,
     .weapon = EnemyWeapon{.missile = MissileId::fireball, .reload = 75, .shootRate = 500, .shootTimes = 1,
                           .range = 30},
     .onDeath = mediumDeath},

    {.id = EnemyId::ghost, .name = "Devor Ghost", .model = ClipName{"enemy_08"},
     .level = 2, .size = 1.1, .speed = 6, .hp = 600,
     .alien = true, .normalSound = true, .randMove = true,
     .weapon = EnemyWeapon{.missile = MissileId::ghostWisp, .reload = 200, .shootRate = 200, .range = 70},
     .ability = {{EnemyAbility::ghost, 6}},
     .onDeath = lightDeath},

    {.id = EnemyId::shadowflame, .name = "Shadowflame", .model = ClipName{"enemy_11"},
     .level = 1, .size = 1.2, .speed = 5, .hp = 1000,
     .alien = true, .normalSound = true, .shooty = true, .warming = true,
     .weapon = EnemyWeapon{.missile = MissileId::shadowflameBeam, .reload = 60, .shootRate = 1000,
                           .shootTimes = 1, .range = 30, .repeatFire = 10},
     .onDeath = mediumDeath},

    {.id = EnemyId::stormer, .name = "Stormer", .model = ClipName{"enemy_12"},
     .level = 0, .size = 3, .speed = 50, .hp = 40000,
     .alien = true, .boss = true, .weakFlash = true, .retreatOnDeath = true,
     .score = 1200,
     .onDeath = bossDeath},

    {.id = EnemyId::unstable, .name = "Devor Unstable", .model = ClipName{"enemy_13"},
     .level = 0, .size = 1.25, .speed = 5, .hp = 400,
     .alien = true, .normalSound = true, .randMove = true, .warming = true, .deathOnShoot = true,
     .weapon = EnemyWeapon{.missile = MissileId::unstableMote, .reload = 60, .shootRate = 1000,
                           .shootTimes = 4, .range = 600},
     .drop = DropList{{BonusId::ammo, 60}, {BonusId::energyRestore, 60}},
     .onDeath = {.effects = {effect("effect_01", 0.5, {0.002, 0.1, 15}),
                             effect("effect_00", 0.4, {0.1, 0.2, 1}),
                             effectByChance(20, "effect_02", 0.1, {0.005, 0.1, 10})},
                 .fade = FadeStep{.shrink = 0.01, .fade = 0.05, .spin = 5}}},

    {.id = EnemyId::queen, .name = "Devor Queen", .model = ClipName{"enemy_14"},
     .level = 2, .size = 1.65, .speed = 6, .hp = 1337,
     .alien = true, .normalSound = true, .randMove = true,
     .onDeath = {.effects = {effect("effect_01", 1.5, {0.003, 0.1, 30}),
                             effect("effect_00", 0.8, {0.2, 0.1, 1}),
                             effectByChance(20, "effect_02", 0.12, {0.006, 0.1, 10})},
                 .fade = FadeStep{.shrink = 0.005, .fade = 0.03, .spin = 3}}},

    {.id = EnemyId::ancient, .name = "Ancient", .model = ClipName{"enemy_15"},
     .level = 0, .size = 4.3, .speed = 50, .hp = 185000,
     .alien = true, .boss = true, .weakFlash = true, .retreatOnDeath = true,
     .score = 2000,
     .onDeath = bossDeath},

    {.id = EnemyId::ancientLaser, .name = "Ancient Laser",
     .level = 0, .size = 1, .speed = 0, .hp = 1337,
     .alien = true, .shooty = true,
     .weapon = EnemyWeapon{.missile = MissileId::penetratorBeam, .reload = 200, .shootRate = 1000,
                           .shootTimes = 1, .range = 30, .repeatFire = 10},
     .lifeTime = 60},

    {.id = EnemyId::archer, .name = "Devor Archer", .model = ClipName{"enemy_16"},
     .level = 2, .size = 1.4, .speed = 6, .hp = 2200,
     .alien = true, .randMove = true,
     .weapon = EnemyWeapon{.missile = MissileId::energyBlade, .reload = 60, .shootRate = 45, .shootTimes = 1,
                           .range = 120},
     .onDeath = mediumDeath},

    {.id = EnemyId::behemoth, .name = "Devor Behemoth", .model = ClipName{"enemy_17"},
     .level = 3, .size = 2.5, .speed = 0, .hp = 10000,
     .alien = true, .normalSound = true,
     .weapon = EnemyWeapon{.missile = MissileId::meteor, .reload = 30, .shootRate = 250, .shootTimes = 1,
                           .range = 150, .shootCommand = 2},
     .ability = {{EnemyAbility::rage, 6}}, .drop = DropList{{BonusId::energyRestore, 1000}},
     .onDeath = {.effects = {effect("effect_01", 1.5, {0.003, 0.1, 30}),
                             effect("effect_00", 0.8, {0.2, 0.07, 1}),
                             effectByChance(20, "effect_02", 0.12, {0.006, 0.1, 10})},
                 .fade = FadeStep{.shrink = 0.01, .fade = 0.05, .spin = 5}}},

    {.id = EnemyId::mirror, .model = ClipName{"effect_09"},
     .size = 1.1, .speed = 0, .hp = 1333337,
     .reflects = true, .effUnit = true,
     .drop = DropList{}, .alpha = 0.5, .lifeTime = 150,
     .onDeath = dissolve},

    {.id = EnemyId::mirrorWeak, .model = ClipName{"effect_09"},
     .size = 0.8, .speed = 0, .hp = 2100,
     .alien = true, .immune = true, .effUnit = true,
     .drop = DropList{}, .alpha = 0.3, .lifeTime = 210,
     .onDeath = dissolve},

    {.id = EnemyId::shields, .model = ClipName{"effect_10"},
     .size = 0.8, .speed = 0, .hp = 800,
     .alien = true, .immune = true, .effUnit = true,
     .drop = DropList{}, .alpha = 0.6, .lifeTime = 300,
     .onDeath = dissolve},

    {.id = EnemyId::shieldsStrong, .model = ClipName{"effect_17"},
     .size = 0.8, .speed = 0, .hp = 1000000,
     .alien = true, .blunting = true, .effUnit = true,
     .drop = DropList{}, .alpha = 0.7, .lifeTime = 150,
     .onDeath = dissolve},
};
// clang-format on

} // namespace

// The span holds more than ships: mirrors and shields, marked effUnit, are rows like the others,
// and so is ancientLaser, which lacks that mark. A caller that loops over it to list or pick
// opponents has to filter by the flags it cares about.
std::span<const EnemyEntry> allEnemies() {
    // Filled by start-up code, because the drop lists and death effects are vectors. Code that
    // runs in the initialiser of a global in another file may come before that, so call this only
    // once start-up is over.
    return enemies;
}

// The row is a shared, constant description: its hp is what an enemy of the kind starts from, and
// damage has to be counted on the caller's own copy. The reference stays good for the whole run.
const EnemyEntry& generateEnemyDetails(EnemyId id) {
    // Not every row is complete. The effUnit rows have no name, and ancientLaser has a name but no
    // model and no death of its own, so a caller that shows or draws an enemy has to cope with
    // either being absent.
    return lookUp(allEnemies(), id);
}

} // namespace vw
