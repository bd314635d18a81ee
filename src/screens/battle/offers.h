#pragma once

#include <optional>
#include <vector>

#include "state/game.h"

namespace vw {

inline constexpr std::size_t maxOffers = 8;

/// What the trader of a tier, 1 to 3, sells, no item twice. A pick of a grade that has run out is unset.
std::vector<std::optional<GearId>> drawOffers(Random& random, int tier, Act act);

/// The item's cost less that of the gear it would replace, and now and then a little more or less.
int drawPrice(Random& random, GearId offer, const GearLoadout& fitted);

} // namespace vw
