#pragma once

#include <functional>
#include <string>

#include "state/game.h"

namespace vw {

enum class StatTone {
    plain,
    idle,    ///< Grey: the stat adds nothing.
    harmful, ///< Reddish: it takes away.
};

StatTone toneOf(double value);

/// What a stat row says about one stat.
struct StatFigures {
    std::string amount;
    std::string percent{};                  ///< Smaller, under the amount. May be empty.
    StatTone tone = StatTone::plain;        ///< Of the symbol and both figures.
    StatTone percentTone = StatTone::plain; ///< Of the percentage alone.
};

/// "+25%", "+0%" or "-30%".
std::string signedPercent(double percent);

/// The five main stats with their figures: 300 by 32 pixels, centred on `at`.
ClipPtr createStatRow(Game& game, Clip& parent, Point at, const std::function<StatFigures(Stat)>& figuresOf);

} // namespace vw
