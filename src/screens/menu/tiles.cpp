/*
 * Fills the menu's tech and crew tiles from the saved profile. Each fill clears what the tile
 * held, then asks its predicate whether the feature is open. If it is not, the shared lock routine
 * draws the padlock and the reason, and the fill ends there; otherwise it draws the current state.
 */
#include "screens/menu/tiles.h"

#include "drawing/color.h"
#include "drawing/label.h"
#include "screens/menu/crew_training.h"
#include "screens/tech_views.h"
#include "screens/widgets.h"

namespace vw {
namespace {

constexpr int findableTech = 40; ///< All that the four tiers list.

/// Darkens the tile, but not its padlock nor the reason, whose first line stands at `reasonAt`.
void lockTile(Game& game, const MenuPanel& tile, std::string_view reason, Point reasonAt) {
    // The content hangs inside the tile's clip and takes on its tint, so it gets the opposite
    // shade: -45 on the tile and +45 on the content cancel out.
    constexpr double darkness = 45;
    tile.clip->tint = shade(-darkness);
    tile.clip->child("edit")->visible = false;
    tile.content->tint = shade(darkness);
    addClip(game, *tile.content, "stage_lock", {0, -11}, 0.45);
    createLabel(game, *tile.content, reason, reasonAt, {.size = 20, .maxWidth = 150, .color = ink::pale});
}

} // namespace

bool techIsOpen(const SaveProfile& profile) {
    return !profile.techUnlocked.empty();
}

bool crewIsOpen(const SaveProfile& profile) {
    // recordVictory raises difMax by one when the act of that number is won, so winning act 1
    // takes it to 2.
    return profile.difMax >= 2;
}

void fillTechTile(Game& game) {
    MenuPanel& tile = game.menu->techTile;
    Clip& content = renew(game, *tile.clip, tile.content);
    if (!techIsOpen(game.gameCache)) return lockTile(game, tile, "No Tech unlocked", {0, 28});

    // The slots stand 39 apart around the tile's middle, from -58.5 to 58.5 for four tiers.
    for (int tier = 0; tier < techTierCount; ++tier) {
        const TechIcon slot = createTechSlot(game, content, tier, {-58.5 + 39 * tier, -5}, 0.66);
        if (slot.model) game.menu->deployedIcons.push_back(slot.model);
    }
    const std::string found = std::to_string(game.gameCache.techUnlocked.size());
    createLabel(game, content, "Unlocked " + found + "/" + std::to_string(findableTech), {0, 32},
                {.size = 24});
}

void fillCrewTile(Game& game) {
    MenuPanel& tile = game.menu->crewTile;
    Clip& content = renew(game, *tile.clip, tile.content);
    if (!crewIsOpen(game.gameCache)) return lockTile(game, tile, "Beat\nNormal Difficulty", {0, 19});

    const int rank = game.gameCache.crewRank;
    createLabel(game, content, "Rank " + std::to_string(rank), {0, -5}, {.size = 26, .color = ink::gold});
    // At the highest rank there is no next step to price, so trainingCost is not asked.
    if (rank < maxCrewRank) {
        writePrice(game, content, "Next:", trainingCost(rank), {0, 30}, 28);
    } else {
        createLabel(game, content, "MAX RANK", {0, 30}, {.size = 28});
    }
}

} // namespace vw
