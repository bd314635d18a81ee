#pragma once

#include <array>
#include <string_view>

namespace vw {

enum class Stat { damage, fire, ammo, armor, speed, regen, find, special, specialCD };

inline constexpr std::array allStats{Stat::damage, Stat::fire, Stat::ammo,    Stat::armor,    Stat::speed,
                                     Stat::regen,  Stat::find, Stat::special, Stat::specialCD};

/// The stat's key in a saved profile, which is also the label of its frame among the stat icons.
std::string_view statName(Stat stat);

/// The nine stats of the ship, or the points that something adds to them.
struct StatBlock {
    double damage = 0;
    double fire = 0;
    double ammo = 0;
    double armor = 0;
    double speed = 0;
    double regen = 0;     ///< "Repair" on screen.
    double find = 0;      ///< Percent more salvage and drops.
    double special = 0;   ///< 1 opens the ability slot.
    double specialCD = 0; ///< Percent off the ability's cooldown.

    double& operator[](Stat stat);
    double operator[](Stat stat) const;
    StatBlock& operator+=(const StatBlock& other);
    friend bool operator==(const StatBlock&, const StatBlock&) = default;
};

/// What tech and crew give the ship: flat points, and percentages (the P fields) on the points of its gear.
struct BonusStatSet {
    double damage = 0;
    double damageP = 0;
    double fire = 0;
    double fireP = 0;
    double ammo = 0;
    double ammoP = 0;
    double armor = 0;
    double armorP = 0;
    double speed = 0;
    double speedP = 0;
    double regen = 0;
    double regenP = 0;
    double find = 0;
    double findP = 0;
    double specialCD = 0;

    StatBlock points() const;
    StatBlock percents() const;
    void addPercents(const StatBlock& percents);
    BonusStatSet& operator+=(const BonusStatSet& other);
    BonusStatSet& operator-=(const BonusStatSet& other);
    friend bool operator==(const BonusStatSet&, const BonusStatSet&) = default;
};

} // namespace vw
