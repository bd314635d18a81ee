/*
 * Chooses at most one point to tap for the game as it stands, and remembers nothing between calls.
 * chooseTap lists the reachable buttons once and hands that list to the helpers; a Choice without
 * a value means no tap. An open guide page comes before everything, and the shop before the battle
 * wishes. The game is read but not changed here, so the caller must send the tap.
 */
#include "playtest/pilot_taps.h"

#include "combat/ship/hud.h"
#include "playtest/buttons.h"
#include "playtest/pilot_course.h"

namespace vw {
namespace {

using Buttons = std::vector<ReachableButton>;
using Choice = std::optional<Point>;

template <typename Kind>
Choice pointOn(const Buttons& buttons) {
    const auto found = std::ranges::find(buttons, Kind::name, &ReachableButton::kind);
    return found == buttons.end() ? Choice{} : found->at;
}

double worthOf(GearId gear) {
    const StatBlock stats = generateGear(gear).stats;
    return stats.damage + stats.fire + 0.8 * stats.armor + 0.3 * (stats.regen + stats.ammo) +
           40 * stats.special;
}

/// The offer that adds most to the ship, of those that it can pay for.
Choice bestOffer(const PlayerShip& ship, const Buttons& buttons) {
    Choice best;
    // Starting at zero refuses an offer that is no better than the gear already in its slot. Of
    // equal gains the first offer stays.
    double bestGain = 0;
    for (const ReachableButton& reachable : buttons) {
        const auto* offer = std::get_if<but::GearWindow>(&reachable.button->but);
        if (!offer || !offer->price || *offer->price > ship.salv) continue;
        const double gain = worthOf(offer->gear) - worthOf(ship.gear[slotOf(offer->gear)]);
        if (gain <= bestGain) continue;
        best = reachable.at;
        bestGain = gain;
    }
    return best;
}

Choice shop(const Game& game, const Buttons& buttons) {
    for (const Choice& choice : {pointOn<but::Purchase>(buttons), pointOn<but::TraderReturn>(buttons),
                                 bestOffer(*game.ship, buttons)}) {
        if (choice) return choice;
    }
    // Done comes last, so the pilot leaves the shop only when no purchase, return or worthwhile
    // offer is on hand.
    return pointOn<but::Done>(buttons);
}

/// Ammo is saved up for a crowd or a boss, and then spent for as long as there is a target.
bool wantsSpecialCannons(const Game& game, bool areOn) {
    if (game.run.timeline == Timeline::tour) {
        const bool asked = game.run.timelinePhase == tourCannonHint && game.eventArr.flash;
        // The caller taps when the wish differs from the state, so !areOn asks for a tap and areOn
        // for none.
        return asked ? !areOn : areOn;
    }
    const std::size_t targets = targetsOf(game).size();
    if (targets == 0) return false;
    // Three targets and 300 ammo switch the cannons on; at two targets and 250 ammo they then stay
    // on, as areOn is tested first. A boss needs no reserve.
    return areOn || game.eventArr.boss || (targets >= 3 && game.ship->ammo >= 300);
}

Choice workCannons(const Game& game, const Buttons& buttons) {
    const AmmoButtonState state = ammoButtonState(*game.ship->hud);
    const bool areOn = state == AmmoButtonState::on;
    if (state == AmmoButtonState::unavailable || wantsSpecialCannons(game, areOn) == areOn) return {};
    return pointOn<but::Ammo>(buttons);
}

Choice useAbility(const Game& game, const Buttons& buttons) {
    if (!game.offButtons.empty()) return game.offButtons.back().clip->screenBounds().centre();
    if (targetsOf(game).size() < (game.eventArr.boss ? 1 : 4)) return {};

    for (const ReachableButton& reachable : buttons) {
        const TapButton& button = *reachable.button;
        if (button.is<but::Item>() && button.clip->currentFrame() != ItemSlot::coolingFrame)
            return reachable.at;
    }
    return {};
}

/// Whether a tap there would press a control of the HUD.
bool isUnderControl(const Buttons& buttons, Point at) {
    // Carriers are left out, or breakCarrier could find its own target covered by itself.
    return std::ranges::any_of(buttons, [at](const ReachableButton& reachable) {
        return !reachable.button->is<but::Carrier>() && reachable.button->clip->hitsPoint(at);
    });
}

Choice collectBonus(const Game& game, const Buttons& buttons) {
    for (const BonusPtr& bonus : game.bonusHandler) {
        const Point at = bonus->clip->position();
        const bool noticed = bonus->popIn == 0 && screenRect.contains(at);
        if (noticed && !isUnderControl(buttons, at)) return at;
    }
    return {};
}

// The unused game parameter gives it the same type as the other wishes, which the list in
// chooseTap needs.
Choice breakCarrier(const Game&, const Buttons& buttons) {
    const Choice at = pointOn<but::Carrier>(buttons);
    return at && !isUnderControl(buttons, *at) ? at : Choice{};
}

} // namespace

std::optional<Point> chooseTap(const Game& game) {
    const Buttons buttons = reachableButtons(game);
    // The MENU key resumes the game under an open guide page.
    if (const Choice page = pointOn<but::GuidePage>(buttons); page || !game.gamePause) return page;
    if (game.eventArr.shop) return shop(game, buttons);

    // The first wish that yields a point wins, so a carrier is tapped only when the other three
    // want nothing.
    for (const auto wish : {useAbility, collectBonus, workCannons, breakCarrier}) {
        if (const Choice at = wish(game, buttons)) return at;
    }
    return std::nullopt;
}

} // namespace vw
