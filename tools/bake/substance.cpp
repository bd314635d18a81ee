/*
 * Works out which pictures make up a clip's solid body on each frame, and derives frame widths and
 * hit shapes from them. Substance::add must run before a layer's poses are collapsed, since it
 * looks one up by frame; solidsOn then serves both fitBoundsToInk and hitShapeOf.
 */
#include "bake/substance.h"

#include "bake/frames.h"
#include "bake/values.h"

namespace vw::bake {
namespace {

enum class HitRule { body, box, disc, none };

HitRule readHitRule(const Element& source) {
    using enum HitRule;
    const auto rules = oneOf<HitRule>({{"body", body}, {"box", box}, {"disc", disc}, {"none", none}});
    return attribute(source, "clip:hit", rules).value_or(body);
}

} // namespace

void Substance::add(const Layer& layer, bool mirrored) {
    Part& part = parts_.emplace_back(Part{.mirrored = mirrored});
    for (std::size_t frame = 0; frame < layer.shownOn.size(); ++frame) {
        // The poses of a layer with its own clock do not follow the frames, so its first one
        // stands for all of them.
        const Pose& pose = layer.poses[layer.clock == Clock::frame ? frame : 0];
        part.pictureOn.push_back(layer.shownOn[frame] ? pose.sprite : -1);
    }
}

std::vector<Solid> Substance::solidsOn(int frame) const {
    std::vector<Solid> solids;
    for (const auto& [pictureOn, mirrored] : parts_) {
        // These point into `pictures_`, so use them before more pictures are added: growth may
        // move the elements.
        if (pictureOn[frame] >= 0) solids.push_back({&pictures_[pictureOn[frame]], mirrored});
    }
    return solids;
}

void fitBoundsToInk(std::vector<Frame>& frames, const Element& source, const Substance& body) {
    const auto frameCount = static_cast<int>(frames.size());
    const std::vector<bool> hasOwnBounds = framesWithOwnBounds(source, frameCount);
    for (int frame = 0; frame < frameCount; ++frame) {
        if (hasOwnBounds[frame]) continue;
        Rect& bounds = frames[frame].bounds;
        bounds.x = 0;
        // The width runs from 0 to the right edge of the ink: paint from -3 to 12 gives 12. Paint
        // wholly left of 0 gives 0, not a negative width. The vertical extent stays as it was.
        bounds.width = std::max(0.0, solidExtent(body.solidsOn(frame)).right());
    }
}

std::optional<HitShape> hitShapeOf(const Element& source, const Rect& bounds, const std::vector<Solid>& drawn,
                                   const std::vector<Solid>& body, double resolution) {
    // Read before `drawn` is considered, so that a misspelt rule is reported even where a drawn
    // shape wins.
    const HitRule rule = readHitRule(source);
    if (!drawn.empty()) return bodyShape(drawn, resolution);
    if (rule == HitRule::body) return bodyShape(body, resolution);
    if (rule == HitRule::disc) return discShape(bounds, resolution);
    if (rule == HitRule::box && !bounds.empty()) return HitShape{.area = bounds};
    return std::nullopt;
}

} // namespace vw::bake
