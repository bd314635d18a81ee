/*
 * Finds a point for each button where a tap would reach it. reachableButtons goes through the
 * game's buttons in order and gathers the clips of those passed as covers, and freePoint looks for
 * a spot on the next clip that no cover hits.
 */
#include "playtest/buttons.h"

#include <algorithm>

#include "screens/taps.h"

namespace vw {
namespace {

bool passesTapsOn(const TapButton& button) {
    return button.is<but::Ammo>() || button.is<but::Item>();
}

/// The free point of the clip that is nearest its middle, among those of a grid over its part of the screen.
std::optional<Point> freePoint(const Clip& clip, const std::vector<const Clip*>& covers) {
    const Rect box = clip.screenBounds();
    const Point low{std::max(box.x, 0.0), std::max(box.y, 0.0)};
    const Point high{std::min(box.right(), screenWidth), std::min(box.bottom(), screenHeight)};
    // Nothing of the clip's box is on the screen.
    if (low.x >= high.x || low.y >= high.y) return std::nullopt;

    constexpr int rings = 8;
    const Point middle = (low + high) * 0.5;
    // The grid has 17 points a side, each in the middle of its cell: a box 170 wide from 0 is
    // tried from 5 to 165.
    const Point step = (high - low) * (1.0 / (2 * rings + 1));
    const auto isFree = [&](Point at) {
        return clip.hitsPoint(at) &&
               std::ranges::none_of(covers, [at](auto* cover) { return cover->hitsPoint(at); });
    };
    for (int ring = 0; ring <= rings; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // The top and bottom rows of a ring are walked whole, the others only at both ends: in
            // ring 3 the stride of 6 leads from -3 to 3. Ring 0 has the stride 1, so the loop
            // moves on.
            const int stride = std::abs(row) == ring ? 1 : 2 * ring;
            for (int column = -ring; column <= ring; column += stride) {
                const Point at = middle + Point{column * step.x, row * step.y};
                if (isFree(at)) return at;
            }
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<ReachableButton> reachableButtons(const Game& game) {
    std::vector<ReachableButton> reachable;
    std::vector<const Clip*> covers;
    for (const ButtonPtr& button : game.buttons) {
        if (!takesTaps(game, *button)) continue;
        if (const auto at = freePoint(*button->clip, covers))
            reachable.push_back({button->kindName(), *at, button});
        // A button without a free point still covers those after it.
        if (!passesTapsOn(*button)) covers.push_back(button->clip.get());
    }
    return reachable;
}

} // namespace vw
