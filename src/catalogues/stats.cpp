/*
 * Lets stats be handled in loops, by tying the `Stat` values to the fields of the two stat structs
 * through tables of member pointers. The operators and conversions below all walk these tables, so
 * a new stat has to be entered there as well as in the structs.
 */
#include "catalogues/stats.h"

#include <cstddef>
#include <iterator>

namespace vw {
namespace {

struct StatField {
    std::string_view name;
    double StatBlock::*field;
};

// In the order of `Stat`.
constexpr StatField statFields[] = {
    {"damage", &StatBlock::damage}, {"fire", &StatBlock::fire},       {"ammo", &StatBlock::ammo},
    {"armor", &StatBlock::armor},   {"speed", &StatBlock::speed},     {"regen", &StatBlock::regen},
    {"find", &StatBlock::find},     {"special", &StatBlock::special}, {"specialCD", &StatBlock::specialCD},
};
// Catches a missing or extra row but not a wrong order, which would silently swap stats.
static_assert(std::size(statFields) == allStats.size());

// Uses the enum value as an index: `Stat::armor` is 3 and finds the fourth row.
const StatField& fieldOf(Stat stat) {
    return statFields[static_cast<std::size_t>(stat)];
}

// Pairs a stat's flat field with its percentage field.
struct BonusFields {
    Stat stat;
    double BonusStatSet::*points;
    double BonusStatSet::*percent;
};

// Every stat that has a percentage. `specialCD` has none.
constexpr BonusFields bonusFields[] = {
    {Stat::damage, &BonusStatSet::damage, &BonusStatSet::damageP},
    {Stat::fire, &BonusStatSet::fire, &BonusStatSet::fireP},
    {Stat::ammo, &BonusStatSet::ammo, &BonusStatSet::ammoP},
    {Stat::armor, &BonusStatSet::armor, &BonusStatSet::armorP},
    {Stat::speed, &BonusStatSet::speed, &BonusStatSet::speedP},
    {Stat::regen, &BonusStatSet::regen, &BonusStatSet::regenP},
    {Stat::find, &BonusStatSet::find, &BonusStatSet::findP},
};

// Shared by `+=` and `-=`, with a factor of 1 or -1.
BonusStatSet& addScaled(BonusStatSet& sum, const BonusStatSet& other, double factor) {
    for (const BonusFields& fields : bonusFields) {
        sum.*fields.points += other.*fields.points * factor;
        sum.*fields.percent += other.*fields.percent * factor;
    }
    // Done apart from the loop, since `specialCD` has no row in `bonusFields`.
    sum.specialCD += other.specialCD * factor;
    return sum;
}

} // namespace

std::string_view statName(Stat stat) {
    return fieldOf(stat).name;
}

double& StatBlock::operator[](Stat stat) {
    return this->*fieldOf(stat).field;
}

double StatBlock::operator[](Stat stat) const {
    return this->*fieldOf(stat).field;
}

StatBlock& StatBlock::operator+=(const StatBlock& other) {
    for (const Stat stat : allStats) (*this)[stat] += other[stat];
    return *this;
}

// `special` stays 0, as a bonus set has no such field.
StatBlock BonusStatSet::points() const {
    StatBlock block{.specialCD = specialCD};
    for (const BonusFields& fields : bonusFields) block[fields.stat] = this->*fields.points;
    return block;
}

// `special` and `specialCD` stay 0.
StatBlock BonusStatSet::percents() const {
    StatBlock block;
    for (const BonusFields& fields : bonusFields) block[fields.stat] = this->*fields.percent;
    return block;
}

// Ignores `special` and `specialCD` in the argument, and leaves the flat points alone.
void BonusStatSet::addPercents(const StatBlock& percents) {
    for (const BonusFields& fields : bonusFields) this->*fields.percent += percents[fields.stat];
}

BonusStatSet& BonusStatSet::operator+=(const BonusStatSet& other) {
    return addScaled(*this, other, 1);
}

BonusStatSet& BonusStatSet::operator-=(const BonusStatSet& other) {
    return addScaled(*this, other, -1);
}

} // namespace vw
