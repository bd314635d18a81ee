/*
 * Turns the key attributes of an element into a pose for any tick. The constructor parses the keys
 * into one track per property, a map from frame to value, and `at` asks `value` for each property
 * at its frame and builds a matrix and an alpha from the answers. Properties are keyed
 * independently, so a key that names only some of them leaves the others to run on between their
 * own keys.
 */
#include "bake/motion.h"

#include "bake/values.h"

namespace vw::bake {
namespace {

double smooth(double t) {
    // Starts and ends with no speed: 0.25 gives 0.15625, and 0.5 gives 0.5.
    return t * t * (3 - 2 * t);
}

auto parseEase(std::string_view text) {
    return oneOf<double (*)(double)>({
        {"smooth", smooth},
        {"linear", [](double t) { return t; }},
        {"in", [](double t) { return t * t; }},
        {"out", [](double t) { return t * (2 - t); }},
        {"step", [](double) { return 0.0; }},
    })(text);
}

} // namespace

Motion::Motion(const Element& element, int lastKey)
    : tracks_(attribute(element, "clip:keys", [&](auto text) { return parseKeys(text, lastKey); })
                  .value_or(Tracks{})),
      ease_(attribute(element, "clip:ease", parseEase).value_or(smooth)),
      pivot_(attribute(element, "clip:pivot", parsePoint).value_or(Point{})) {}

// "1: x 0; 11: x 20" gives the track of x the values 0 at frame 1 and 20 at frame 11. If a
// property is given twice on one frame, the later value stays.
Motion::Tracks Motion::parseKeys(std::string_view text, int lastKey) {
    const auto parseProperty = oneOf<Property>({{"x", x},
                                                {"y", y},
                                                {"rotate", rotate},
                                                {"scale", scale},
                                                {"scaleX", scaleX},
                                                {"scaleY", scaleY},
                                                {"alpha", alpha}});
    Tracks tracks;
    for (const std::string_view key : split(text, ";")) {
        const auto colon = key.find(':');
        // Without a colon, npos + 1 wraps round to 0, so this splits the whole key and the test
        // below rejects it.
        const auto words = split(key.substr(colon + 1), " ,");
        if (colon == key.npos || words.empty() || words.size() % 2 != 0)
            throw ValueError('"' + std::string{key} + "\" is not \"frame: property value ...\"");
        const double frame = parseNumber(key.substr(0, colon));
        if (frame < 1 || frame > lastKey)
            throw ValueError("key " + formatNumber(frame) + " is outside 1 to " + std::to_string(lastKey));
        for (std::size_t i = 0; i < words.size(); i += 2)
            tracks[parseProperty(words[i])][frame] = parseNumber(words[i + 1]);
    }
    return tracks;
}

// Holds the first value before the first key and the last after the last key. With x 0 at frame 1,
// x 20 at frame 11 and the smooth ease, frame 3 is 0.2 of the way, which eases to 0.104 and gives
// 2.08.
double Motion::value(Property property, double frame, double unkeyed) const {
    const Track& track = tracks_[property];
    if (track.empty()) return unkeyed;
    // Finds the first key strictly after the frame. On a key itself the previous one is thus that
    // key, and its exact value comes out.
    const auto next = track.upper_bound(frame);
    if (next == track.begin()) return next->second;
    const auto& [startFrame, start] = *std::prev(next);
    if (next == track.end()) return start;
    return std::lerp(start, next->second, ease_((frame - startFrame) / (next->first - startFrame)));
}

Pose Motion::at(int tick) const {
    const double frame = tick + 1;
    const double angle = toRadians(value(rotate, frame, 0));
    // The common scale multiplies both: scale 2 with scaleX 0.5 gives 1 across and 2 down.
    const double across = value(scale, frame, 1) * value(scaleX, frame, 1);
    const double down = value(scale, frame, 1) * value(scaleY, frame, 1);
    const Matrix placed{across * std::cos(angle),      across * std::sin(angle),
                        -down * std::sin(angle),       down * std::cos(angle),
                        pivot_.x + value(x, frame, 0), pivot_.y + value(y, frame, 0)};
    // The right-hand matrix brings the pivot to the origin, so scaling and turning leave it in
    // place, and `placed` then puts it back, moved by x and y.
    return {.matrix = placed * Matrix{.tx = -pivot_.x, .ty = -pivot_.y}, .alpha = value(alpha, frame, 1)};
}

} // namespace vw::bake
