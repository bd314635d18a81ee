/*
 * Turns screens, stage kinds and guides into text, with the enum value as index into a table. Each
 * table must keep its enum's order, and a value past the end makes at() throw.
 */
#include "state/kinds.h"

namespace vw {

std::string_view nameOf(GameStage stage) {
    static constexpr std::array names{"menu", "splash", "battle", "results", "storyIntro"};
    return names.at(static_cast<std::size_t>(stage));
}

std::string_view nameOf(Timeline timeline) {
    // galaRage follows ancientBattle = 11, so it is 12 and gives "5_rage".
    static constexpr std::array names{"squadWave",   "meteorStorm", "seekingBomb", "vortexStorm",
                                      "titanBattle", "galaFlock",   "traderVisit", "stormerBattle",
                                      "runComplete", "spiritRaid",  "cacheRush",   "ancientBattle",
                                      "5_rage",      "tour",        "endgame",     "warp"};
    return names.at(static_cast<std::size_t>(timeline));
}

std::string_view nameOf(Guide guide) {
    // Profiles keep guide flags under these texts, so a changed text no longer finds its saved
    // flag.
    static constexpr std::array names{
        "opening",     "starterDone", "normalDone", "advancedDone", "finalDone", "quitConfirm", "techInfo",
        "techDetails", "trader",      "stats",      "credits",      "purify",    "crewInfo",    "crewReset"};
    return names.at(static_cast<std::size_t>(guide));
}

} // namespace vw
