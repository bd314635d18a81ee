/*
 * Samples the motion written on an element into one pose per tick. poseLayer picks the clock,
 * appends the poses to the layer and gives each the sprite that spreadCels chose; it leaves them
 * uncollapsed, so there is still one for each tick. poseChild works by its parent's frames and
 * does collapse its list.
 */
#include "bake/posing.h"

#include <algorithm>
#include <tuple>

#include "bake/motion.h"
#include "bake/values.h"

namespace vw::bake {
namespace {

/// The cel at each tick, spread evenly over the ticks that show.
std::vector<int> spreadCels(int celCount, const std::vector<bool>& shown) {
    const auto shownCount = static_cast<int>(std::count(shown.begin(), shown.end(), true));
    std::vector<int> cels;
    int rank = 0;
    for (const bool isShown : shown) {
        // The rank counts the shown ticks so far. With 2 cels and ticks hidden, shown, shown,
        // hidden, shown, shown, the cels are 0 0 0 1 1 1: a hidden tick takes the cel of the next
        // shown one. The min keeps hidden ticks at the end on the last cel instead of one past it.
        cels.push_back(std::min(rank, shownCount - 1) * celCount / shownCount);
        rank += isShown;
    }
    return cels;
}

} // namespace

void poseLayer(Layer& layer, const Element& source, const std::vector<int>& cels) {
    const auto loop = attribute(source, "clip:loop", parseCount);
    const auto once = attribute(source, "clip:once", parseCount);
    if (loop && once) throw SourceError(source, "a layer takes clip:loop or clip:once, not both");
    layer.clock = loop ? Clock::loop : once ? Clock::once : Clock::frame;

    const bool ownClock = layer.clock != Clock::frame;
    const int ticks = loop.value_or(once.value_or(static_cast<int>(layer.shownOn.size())));
    // On its own clock, the layer spans one tick more than the loop below samples, so the motion's
    // final tick gets no pose.
    const Motion motion{source, ownClock ? ticks + 1 : ticks};
    const auto celAt =
        spreadCels(static_cast<int>(cels.size()), ownClock ? std::vector<bool>(ticks, true) : layer.shownOn);
    for (int tick = 0; tick < ticks; ++tick) {
        layer.poses.emplace_back(motion.at(tick)).sprite = cels[celAt[tick]];
    }
}

std::vector<Pose> poseChild(const Element& source, Point at, int frameCount) {
    const Motion motion{source, frameCount};
    std::vector<Pose> poses;
    for (int frame = 0; frame < frameCount; ++frame) {
        Pose& pose = poses.emplace_back(motion.at(frame));
        pose.matrix = Matrix{.tx = at.x, .ty = at.y} * pose.matrix;
    }
    collapseIfStill(poses);
    return poses;
}

void collapseIfStill(std::vector<Pose>& poses) {
    const auto values = [](const Pose& pose) {
        const Matrix& m = pose.matrix;
        return std::tuple{m.a, m.b, m.c, m.d, m.tx, m.ty, pose.alpha, pose.sprite};
    };
    // The comparison is exact, so poses that differ by a rounding error are kept apart.
    if (std::ranges::all_of(poses, [&](const Pose& pose) { return values(pose) == values(poses.front()); }))
        poses.resize(1);
}

Pose nested(const Pose& outer, const Pose& inner) {
    return {outer.matrix * inner.matrix, outer.alpha * inner.alpha, inner.sprite};
}

} // namespace vw::bake
