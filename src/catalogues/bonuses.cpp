/*
 * Builds a constant table of the things that can be picked up or broken open, one row for each
 * BonusId, and finds rows by id. Plain pickups share one quick death, while the three carriers get
 * a burst and a cargo that both grow with the tier. Rows name other bonuses and cannon sets by id
 * only, so a dropped bonus takes a second lookup here, and a weapon set one in the cannon
 * catalogue. The table is filled at start-up and doesn't change after that.
 */
#include "catalogues/bonuses.h"

#include "catalogues/lookup.h"

namespace vw {
namespace {

using enum CannonSetId;

// For the rows that aren't carriers: no effects and no shards, just the fading copy. At 0.25 a
// frame a full alpha is gone in 4 frames, in which the scale loses only 0.016.
const DeathProgram vanish{.fade = FadeStep{.shrink = 0.004, .fade = 0.25}};

// Only the effect's starting scale depends on the carrier; the fading copy is the same for all
// three. The effect holds for 1 frame, then loses a full alpha in 4, growing by 0.2 a frame, so
// burst(0.5) has reached a scale of about 1.5 when it goes.
DeathProgram burst(double scale) {
    return {.effects = {effect("effect_00", scale, {0.2, 0.25, 1})},
            .fade = FadeStep{.shrink = 0.01, .fade = 0.01, .spin = 3}};
}

/// A carrier holds salvage for certain, and three chances each of ammo and of repair.
DropList cargo(double percent) {
    // Percent, because a carrier rolls it. On an enemy the same Drop would count per mille, and 15
    // would mean 1.5 percent.
    const Drop ammo{BonusId::ammo, percent};
    const Drop repair{BonusId::energyRestore, percent};
    // Repeating an entry is what gives several chances, since entries are rolled separately. With
    // cargo(15) at least one ammo falls in about 39 percent of breaks (1 - 0.85 * 0.85 * 0.85),
    // with cargo(50) in 87.5 percent. Seven bonuses fall at most.
    return {{BonusId::salv, 100}, ammo, ammo, ammo, repair, repair, repair};
}

// clang-format off
const BonusEntry bonuses[] = {
    {.id = BonusId::ammo, .name = "Ammo", .model = ClipName{"bonus_weapon_up"},
     .dropSound = SoundName{"bonus_drop"}, .onDeath = vanish},

    {.id = BonusId::energyRestore, .name = "Energy Restore", .model = ClipName{"bonus_energy"},
     .dropSound = SoundName{"bonus_drop"}, .onDeath = vanish},

    {.id = BonusId::weaponChange, .name = "Weapon Change", .model = ClipName{"bonus_weapon_base"},
     .dropSound = SoundName{"bonus_drop"}, .ghost = true,
     .weapons = {lightning, missiles, charger, marshal, hail}, .onDeath = vanish},

    {.id = BonusId::skull, .name = "Skull", .model = ClipName{"bonus_skull"},
     .dropSound = SoundName{"bonus_drop"}, .onDeath = vanish},

    {.id = BonusId::instant, .name = "Instant", .model = ClipName{"bonus_effect_instant"},
     .dropSound = SoundName{"bonus_drop"}, .ghost = true, .onDeath = vanish},

    {.id = BonusId::usable, .name = "Usable", .model = ClipName{"bonus_effect_use"},
     .dropSound = SoundName{"bonus_drop"}, .ghost = true, .onDeath = vanish},

    {.id = BonusId::tinyPlanet, .name = "Tiny Planet", .model = ClipName{"bonus_planet"},
     .dropSound = SoundName{"bonus_dropTiny"}, .ghost = true, .onDeath = vanish},

    {.id = BonusId::fireFeather, .name = "Fire Feather", .model = ClipName{"bonus_feather"},
     .dropSound = SoundName{"bonus_drop"}, .mission = true, .onDeath = vanish},

    {.id = BonusId::stariumCarrier, .name = "Starium Carrier", .model = ClipName{"bonus_carrier_0"},
     .dropSound = SoundName{"bonus_dropCarrier"}, .breakable = true, .size = 0.4, .dropMotion = 3,
     .drop = cargo(15), .onDeath = burst(0.5)},

    {.id = BonusId::starium, .name = "Starium", .model = ClipName{"bonus_starium"},
     .dropSound = SoundName{"bonus_drop"}, .onDeath = vanish},

    {.id = BonusId::greatCarrier, .name = "Great Starium Carrier", .model = ClipName{"bonus_carrier_1"},
     .dropSound = SoundName{"bonus_dropCarrier"}, .breakable = true, .size = 0.4, .dropMotion = 3,
     .drop = cargo(30), .onDeath = burst(0.6)},

    {.id = BonusId::immenseCarrier, .name = "Immense Starium Carrier", .model = ClipName{"bonus_carrier_2"},
     .dropSound = SoundName{"bonus_dropCarrier"}, .breakable = true, .size = 0.4, .dropMotion = 3,
     .drop = cargo(50), .onDeath = burst(0.7)},

    {.id = BonusId::techTier1, .name = "Tech Tier I", .model = ClipName{"bonus_techTierI"},
     .dropSound = SoundName{"bonus_drop"}, .ghost = true, .onDeath = vanish},

    {.id = BonusId::techTier2, .name = "Tech Tier II", .model = ClipName{"bonus_techTierII"},
     .dropSound = SoundName{"bonus_drop"}, .ghost = true, .onDeath = vanish},

    {.id = BonusId::techTier3, .name = "Tech Tier III", .model = ClipName{"bonus_techTierIII"},
     .dropSound = SoundName{"bonus_drop"}, .ghost = true, .onDeath = vanish},

    {.id = BonusId::techTierX, .name = "Tech Tier X", .model = ClipName{"bonus_techTierX"},
     .dropSound = SoundName{"bonus_drop"}, .ghost = true, .onDeath = vanish},

    {.id = BonusId::salv, .name = "Salv", .model = ClipName{"bonus_salv"},
     .dropSound = SoundName{"bonus_drop"}, .onDeath = vanish},
};
// clang-format on

} // namespace

std::span<const BonusEntry> allBonuses() {
    // The span takes its length from the array, so a new row reaches callers and
    // generateBonusDetails with no other edit.
    return bonuses;
}

// The reference is into the constant table, so a caller may keep it. A new BonusId needs its row
// before it is asked for here.
const BonusEntry& generateBonusDetails(BonusId id) {
    return lookUp(allBonuses(), id);
}

} // namespace vw
