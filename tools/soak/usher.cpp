/*
 * Picks one tap that brings the game nearer to a running battle, by trying kinds of button in a
 * fixed order. Shuffling first makes the choice random only among buttons of the same kind.
 */
#include "soak/usher.h"

#include "playtest/buttons.h"

namespace vw {
namespace {

/// The most pressing first.
constexpr std::array waysOn{
    but::GuidePage::name, but::TechInfo::name, but::Unpause::name,  but::Skip::name, but::Finish::name,
    but::Continue::name,  but::New::name,      but::TechDone::name, but::Mode::name, but::Start::name};

} // namespace

std::optional<Point> tapTowardBattle(const Game& game, Random& random) {
    if (game.gameStage == GameStage::splash) return screenCentre;
    // `gamePause` is true while the game runs, so here the battle needs no tap.
    if (game.gameStage == GameStage::battle && game.gamePause) return std::nullopt;

    std::vector<ReachableButton> buttons = reachableButtons(game);
    random.shuffle(buttons);
    for (const std::string_view kind : waysOn) {
        const auto found = std::ranges::find(buttons, kind, &ReachableButton::kind);
        if (found != buttons.end()) return found->at;
    }
    return std::nullopt;
}

} // namespace vw
