#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <variant>

#include "catalogues/abilities.h"
#include "catalogues/gear.h"
#include "catalogues/tech.h"
#include "platform/clip.h"
#include "state/bonus.h"
#include "state/effect.h"
#include "state/kinds.h"

namespace vw {

/// The kinds of button, each with what its tap needs to know.
namespace but {

// clang-format off
/// A button whose one action has run.
struct Spent        { static constexpr auto name = "spent"; };

struct Skip         { static constexpr auto name = "skip"; };
struct Finish       { static constexpr auto name = "finish"; };
struct GuidePage    { static constexpr auto name = "guide";        Guide guide; };
struct Info         { static constexpr auto name = "info";         Guide guide; };
struct TechInfo     { static constexpr auto name = "techInfo"; };

// The menu.
struct New          { static constexpr auto name = "new"; };
struct Continue     { static constexpr auto name = "continue"; };
struct Mode         { static constexpr auto name = "mode";         GameMode gameMode; };
struct Start        { static constexpr auto name = "start";        Act dif; };
struct RateUs       { static constexpr auto name = "rateus"; };
struct Tech         { static constexpr auto name = "tech"; };
struct Crew         { static constexpr auto name = "crew"; };
struct TechDone     { static constexpr auto name = "techDone"; };
/// A cell of the tech grid; `newID` is its flash, while its tech is new.
struct TechCell     { static constexpr auto name = "techBut";      TechId ID; std::weak_ptr<Clip> newID; };
struct Tier         { static constexpr auto name = "tier";         int tier; };
struct Deploy       { static constexpr auto name = "deploy";       TechId ID; };
struct Recruit      { static constexpr auto name = "recruit";      StatBlock stats; };

// The battle.
struct Pause        { static constexpr auto name = "pause"; };
struct Ammo         { static constexpr auto name = "ammo"; };
struct Item         { static constexpr auto name = "item";         bool ability; /* else the use slot */ };
struct Unpause      { static constexpr auto name = "unpause"; };
struct Quit         { static constexpr auto name = "quit"; };
struct Volume       { static constexpr auto name = "volume"; };
struct InGameTech   { static constexpr auto name = "inGameTech";   TechId ID; int tier; };
struct Carrier      { static constexpr auto name = "carrier";      std::weak_ptr<BonusPickup> bonus; };
struct SkipLore     { static constexpr auto name = "skipLore";     std::weak_ptr<VisualEffect> panel; };

// The trader. A gear window with a price is an offer; one without shows what the ship has fitted.
struct GearWindow   { static constexpr auto name = "gear";         GearId gear; std::optional<int> price; };
struct Purchase     { static constexpr auto name = "purchase"; };
struct TraderReturn { static constexpr auto name = "traderReturn"; };
struct Done         { static constexpr auto name = "done"; };
// clang-format on

using Kind =
    std::variant<Spent, Skip, Finish, GuidePage, Info, TechInfo, New, Continue, Mode, Start, RateUs, Tech,
                 Crew, TechDone, TechCell, Tier, Deploy, Recruit, Pause, Ammo, Item, Unpause, Quit, Volume,
                 InGameTech, Carrier, SkipLore, GearWindow, Purchase, TraderReturn, Done>;

} // namespace but

/// A clip that takes taps for as long as it is on the display.
struct TapButton {
    ClipPtr clip;
    but::Kind but;
    /// Frames for which it does not act. Taps pass it by, but a guide page on show keeps them; on the menu a
    /// page acts whatever its count.
    std::optional<int> disable;
    std::optional<int> pressed; ///< Frames for which a release on it acts.

    template <typename Kind>
    bool is() const {
        return std::holds_alternative<Kind>(but);
    }

    std::string_view kindName() const {
        return std::visit([](const auto& kind) { return kind.name; }, but);
    }
};

using ButtonPtr = std::shared_ptr<TapButton>;

/// A card of the ability choice.
struct AbilityOption {
    ClipPtr clip;
    PlayerAbility ability{};
};

} // namespace vw
