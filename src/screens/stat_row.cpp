/*
 * Lays out a row of five stat cells. The caller's function is asked once for each stat, from left
 * to right, and supplies both the texts and their tones, so the row knows nothing of where the
 * figures come from.
 */
#include "screens/stat_row.h"

#include "drawing/color.h"
#include "drawing/label.h"
#include "drawing/symbols.h"

namespace vw {
namespace {

constexpr std::array statsFromLeft{Stat::regen, Stat::armor, Stat::ammo, Stat::fire, Stat::damage};
constexpr double pitch = 58;

void applyTone(Clip& clip, StatTone tone) {
    if (tone == StatTone::idle) setColor(clip, shade(-80), 0.6);
    if (tone == StatTone::harmful) setColor(clip, {50, 0, 0}, 0.8);
}

void fillCell(Game& game, Clip& cell, Stat stat, const StatFigures& figures) {
    constexpr double textLeft = 1;
    constexpr double textWidth = 28;

    addStatIcon(game, cell, stat, {-12.5, 0}, 0.3);
    // An amount alone sits on the middle line; with a percentage below, it moves up by 7.
    createLabel(game, cell, figures.amount, {textLeft, figures.percent.empty() ? 0.0 : -7.0},
                {.size = 19, .align = Align::left, .maxWidth = textWidth});
    const ClipPtr percent =
        createLabel(game, cell, figures.percent, {textLeft, 9},
                    {.size = 15, .align = Align::left, .maxWidth = textWidth, .color = ink::pale});

    // The percentage lies within the cell, so it has its own tone as well as the cell's.
    applyTone(*percent, figures.percentTone);
    applyTone(cell, figures.tone);
}

} // namespace

StatTone toneOf(double value) {
    if (value == 0) return StatTone::idle;
    return value < 0 ? StatTone::harmful : StatTone::plain;
}

std::string signedPercent(double percent) {
    // A negative number brings its own sign, so only zero and above need one added.
    return (percent < 0 ? "" : "+") + wholeText(percent) + "%";
}

ClipPtr createStatRow(Game& game, Clip& parent, Point at, const std::function<StatFigures(Stat)>& figuresOf) {
    ClipPtr row = addContainer(game, parent, at);
    // Five cells 58 apart run from -116 to 116, with the third on the row's origin.
    double x = -2 * pitch;
    for (const Stat stat : statsFromLeft) {
        fillCell(game, *addContainer(game, *row, {x, 0}), stat, figuresOf(stat));
        x += pitch;
    }
    return row;
}

} // namespace vw
