/*
 * Places small library clips in a parent: a stat icon stops at the frame labelled with the stat's
 * name, while the salvage and starium symbols share one fixed frame number.
 */
#include "drawing/symbols.h"

namespace vw {
namespace {

constexpr int shiningFrame = 2;

} // namespace

ClipPtr addStatIcon(Game& game, Clip& parent, Stat stat, Point at, double scale) {
    ClipPtr icon = addClip(game, parent, "stage_gearStatIcons", at, scale);
    icon->gotoAndStop(statName(stat));
    return icon;
}

ClipPtr addSalvageSymbol(Game& game, Clip& parent, Point at, double scale) {
    return addFrame(game, parent, "stage_salv", shiningFrame, at, scale);
}

ClipPtr addStariumSymbol(Game& game, Clip& parent, Point at, double scale) {
    return addFrame(game, parent, "stage_starium", shiningFrame, at, scale);
}

} // namespace vw
