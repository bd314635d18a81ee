#include "screens/menu/fly_by.h"

#include "drawing/effects.h"

namespace vw {
namespace {

/// The frames of stage_flyBy, which holds copies of these ships on the menu's sheet.
enum class Model { enemy00 = 1, enemy01, enemy02, enemy05, enemy09, enemy10 };

struct Hull {
    Model model;
    double scale;
    double extraScale;  ///< The most that chance adds.
    double opacity = 1; ///< Alpha for each unit of scale: the smaller a ship, the farther off it seems.
};

struct Formation {
    int ships;
    double spacing;
    double top;
    double depth;
};

constexpr Formation escort{.ships = 21, .spacing = 25, .top = 50, .depth = 380};
constexpr Formation flagships{.ships = 3, .spacing = 150, .top = 100, .depth = 330};
constexpr double slowestSpeed = 6;

// clang-format off
constexpr ByAct<Hull> escortHulls{{{
    {Model::enemy05, 0.3,  0.48},
    {Model::enemy00, 0.3,  0.48},
    {Model::enemy10, 0.38, 0.55},
    {Model::enemy10, 0.38, 0.55},
}}};

constexpr ByAct<Hull> flagshipHulls{{{
    {Model::enemy00, 0.35, 0.5,  1},
    {Model::enemy01, 1.3,  0.5,  1.0 / 3},
    {Model::enemy09, 0.8,  0.55, 0.5},
    {Model::enemy09, 0.8,  0.55, 0.5},
}}};

constexpr ByAct<Hull> desktopFlagshipHulls{{{
    {Model::enemy00, 0.35, 0.5,  2},
    {Model::enemy02, 0.6,  0.5,  2.0 / 3},
    {Model::enemy09, 0.6,  0.55, 1},
    {Model::enemy01, 0.8,  0.55, 1},
}}};
// clang-format on

/// Gives the ship that flies last.
EffectPtr launch(Game& game, const Formation& formation, const Hull& hull) {
    Random& random = game.random;
    EffectPtr ship;
    for (int place = 0; place < formation.ships; ++place) {
        const Point at{-150 - formation.spacing * place, formation.top + random.upTo(formation.depth)};
        const double scale = hull.scale + random.upTo(hull.extraScale);
        ship = createEffect(game, game.shipLayer, at, scale, "stage_flyBy", {0, 1, 200});
        ship->clip->gotoAndStop(static_cast<int>(hull.model));
        ship->clip->alpha = scale * hull.opacity;
        ship->move.x = slowestSpeed + random.upTo(3);
    }
    return ship;
}

} // namespace

void launchFlyBy(Game& game, Act act, Pointer pointer) {
    const EffectPtr straggler = launch(game, escort, escortHulls[act]);
    straggler->move.x = slowestSpeed;
    straggler->changeStage = GameStage::battle;
    launch(game, flagships, (pointer == Pointer::mouse ? desktopFlagshipHulls : flagshipHulls)[act]);
}

} // namespace vw
