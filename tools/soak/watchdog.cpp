/*
 * Checks the game after each input and each frame, and throws at the first rule that is broken. It
 * keeps its own record of the fingers and keys that are down, and compares the balance with books
 * taken at the check before. Both entry points share the checks of state; the frame adds those of
 * units, clips, music and HUD. Throughout, `gamePause` is true while the game runs and false while
 * it stands still.
 */
#include "soak/watchdog.h"

#include <cmath>

#include "screens/payout.h"
#include "state/profile_keys.h"

namespace vw {
namespace {

constexpr int mostClips = 6000;
constexpr int mostStariumInABonus = 11;
constexpr int largestVictoryGift = 200;
/// Frames before the HUD begins to fade in. The first menu takes longest.
constexpr int longestHudWait = 95;

bool isFinite(const Clip& clip) {
    // NaN or infinity in one term makes the sum non-finite too, so one test covers all six.
    return std::isfinite(clip.x + clip.y + clip.scaleX + clip.scaleY + clip.rotation + clip.alpha) &&
           std::ranges::all_of(clip.children(), [](const ClipPtr& child) { return isFinite(*child); });
}

// A guide button whose clip has left the display does not count.
bool showsGuide(const Game& game) {
    return std::ranges::any_of(game.buttons, [](const ButtonPtr& button) {
        return button->is<but::GuidePage>() && button->clip->onDisplay();
    });
}

void checkPause(const Game& game) {
    const bool menuOpen = game.battle && game.battle->pauseMenu;
    require(game.gamePause || menuOpen || showsGuide(game), "paused with neither a menu nor a guide page");
    require(!game.gamePause || !menuOpen, "running under the pause menu");
}

/// Whatever is in play is on the display, and none of it waits in the pool as well.
template <typename List>
void checkList(const List& live, const List& pool) {
    for (const auto& entry : live) {
        require(entry->clip->onDisplay(), "something is in play but not on the display");
        require(!contains(pool, entry), "something is both in play and pooled");
    }
}

void checkUnits(const Game& game) {
    checkList(game.enemyArr, game.storeEnemy);
    checkList(game.missileArr, game.storeMissiles);
    for (const UnitPtr& unit : game.hitable) {
        require(unit == game.ship || contains(game.enemyArr, unit), "a unit out of play can be hit");
        require(std::isfinite(unit->hp), "hit points are not finite");
    }
    if (!game.ship) return;
    require(game.ship->salv >= 0, "the salvage is negative");
    require(std::isfinite(game.ship->ammo), "the ammo is not finite");
}

/// A drop can be picked up in the frame in which it falls, so those still to fall count too.
int findableStarium(const Game& game) {
    std::ptrdiff_t finds = game.battle ? 1 : 0; // For a kill.
    for (const BonusPtr& bonus : game.bonusArr) {
        finds += (bonus->ID() == BonusId::starium) +
                 std::ranges::count(bonus->drop, BonusId::starium, &Drop::bonus);
    }
    return mostStariumInABonus * static_cast<int>(finds);
}

template <typename T>
void track(std::vector<T>& held, T item, bool down) {
    // Erasing first keeps a repeated press from being held twice, and lets a release of something
    // not held pass without effect.
    std::erase(held, item);
    if (down) held.push_back(item);
}

} // namespace

// `books_` is read through `game_`, so `game_` has to stay declared before it in the class.
Watchdog::Watchdog(const Session& session, const MemoryStorage& storage)
    : session_(session), game_(session.game()), storage_(storage), books_(readBooks()) {}

// The event must have reached the game already, since a lifted finger is compared at once with
// what the ship holds.
void Watchdog::afterInput(const InputEvent& event) {
    std::visit(Overloaded{
                   [&](const TouchEvent& touch) {
                       if (touch.phase != TouchPhase::move)
                           track(fingers_, touch.id, touch.phase == TouchPhase::begin);
                   },
                   [&](const KeyEvent& key) { track(keys_, key.key, key.down); },
                   [&](const FocusEvent& focus) {
                       if (focus.gained) return;
                       fingers_.clear();
                       keys_.clear();
                   },
                   [](const MousePress&) {},
               },
               event);
    checkState();
}

void Watchdog::afterFrame() {
    checkState();
    checkHud();
    checkUnits(game_);
    require(isFinite(game_.display.root()), "a clip's place, size or alpha is not finite");
    require(game_.display.clipCount() <= mostClips, "clips are piling up");
    require(session_.audio().loops.size() <= 1, "two pieces of music are looping");
}

void Watchdog::checkState() {
    // Has to come before checkStarium, which replaces the books and with them the last screen.
    if (game_.gameStage != books_.screen) framesWithoutHud_ = 0;
    checkPause(game_);
    checkHands();
    checkStarium();
    checkStoredProfile();
}

void Watchdog::checkHands() const {
    if (!game_.ship) return;
    const PlayerShip& ship = *game_.ship;
    for (const std::optional<int> finger : {ship.field.touched, ship.field.secondID}) {
        require(!finger || contains(fingers_, *finger), "the ship is held by a finger that has lifted");
    }
    for (const Key key : ship.heldKeys) require(contains(keys_, key), "the ship is held by a released key");
    if (!game_.battle || !fingers_.empty() || !keys_.empty()) return;
    require(!ship.moving && !ship.clickLoc, "the ship is steered by nobody");
    require(!ship.fire, "the ship is fired by nobody");
}

Watchdog::Books Watchdog::readBooks() const {
    const SaveProfile& profile = game_.gameCache;
    // A battle that is about to move to the menu counts as paid, though the stage has not changed
    // yet.
    const bool quit = game_.battle && game_.moveToStage && game_.moveToStage->screen == GameStage::menu;
    return {.screen = game_.gameStage,
            .starium = profile.starium,
            .crewRank = profile.crewRank,
            .difMax = profile.difMax,
            .findable = findableStarium(game_),
            .paid = quit || game_.gameStage == GameStage::results};
}

void Watchdog::checkStarium() {
    // The new books are kept even where the check stops early below, so the next one starts from
    // the present balance.
    const Books before = std::exchange(books_, readBooks());
    require(books_.starium >= 0, "the Starium is negative");
    if (books_.crewRank < before.crewRank) return;

    // With 44 findable and rewards of 101, a run ended by death allows 145, and another 44 + 101 +
    // 50 = 195; a rise of `difMax` adds 200. The rewards are due once, at the check where `paid`
    // turns true. Only the upper bound is tested, so spending passes.
    int due = before.findable;
    if (books_.paid && !before.paid) {
        require(before.screen == GameStage::battle, "rewards without a run");
        const int rewards = planetReward(game_.run) + scoreReward(game_.run);
        due += game_.run.gameOverByDeath ? rewards : rewards + rewards / 2;
        if (books_.difMax > before.difMax) due += largestVictoryGift;
    }
    require(books_.starium - before.starium <= due, "more Starium was paid than was earned");
    require(!books_.paid || !game_.gameCache.continueExist, "a run that has been paid for can be resumed");
}

void Watchdog::checkStoredProfile() {
    require(storage_.damagedCopies == 0, "the game refused its own profile");
    // The count is remembered either way, so the same store is not read back twice.
    if (std::exchange(storesChecked_, storage_.storeCount) == storage_.storeCount) return;

    SaveProfile profile;
    require(readProfileKeys(storage_.stored, profile).empty(), "the stored profile does not read back");
    require(profile.starium == game_.gameCache.starium, "the stored Starium is not the player's");
    require(!books_.paid || !profile.continueExist, "a run that has been paid for is stored as resumable");
}

void Watchdog::checkHud() {
    const Clip& hud = game_.hudLayer;
    // Alpha going from 0.4 to 0.5 counts as shown if the layer is visible; staying at 0.5 or
    // falling does not.
    const bool rising = hud.alpha > std::exchange(hudAlpha_, hud.alpha);
    const bool shown = hud.visible && (rising || hud.alpha >= 1);
    const bool excused =
        game_.battle && isOneOf(game_.run.timeline, Timeline::traderVisit, Timeline::endgame);
    if (shown || excused) {
        framesWithoutHud_ = 0;
    } else if (game_.gamePause) {
        // Counts frames only while the game runs; a stop by itself neither adds to the count nor
        // clears it.
        require(++framesWithoutHud_ <= longestHudWait, "the HUD stays away");
    }
}

} // namespace vw
