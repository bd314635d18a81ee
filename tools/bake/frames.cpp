/*
 * Builds a class's list of frames from its source, with bounds and labels. The list has to be read
 * first: reading where a layer or child is shown needs its length, and may add a label to it.
 * Source text that breaks a rule ends in an exception, and conflicting labels are blamed on the
 * element that brought the second one.
 */
#include "bake/frames.h"

#include <algorithm>

#include "bake/values.h"

namespace vw::bake {
namespace {

int countOf(const std::vector<Frame>& frames) {
    return static_cast<int>(frames.size());
}

auto frameListParser(int frameCount) {
    // The count is captured by value, so the parser can be used after this call has returned.
    return [frameCount](std::string_view text) { return parseFrames(text, frameCount); };
}

/// Calls `visit(frame, box)` for every frame of every `<clip:bounds>`.
template <typename Visit>
void forEachOwnBounds(const Element& source, int frameCount, Visit visit) {
    for (const Element& element : source.children) {
        if (element.name != "clip:bounds") continue;
        const Rect box = requiredAttribute(element, "box", parseBox);
        const std::vector<bool> chosen = requiredAttribute(element, "frames", frameListParser(frameCount));
        for (int frame = 0; frame < frameCount; ++frame) {
            if (chosen[frame]) visit(frame, box);
        }
    }
}

struct Label {
    std::string name;
    int frame = 0;
};

std::vector<Label> parseLabels(std::string_view text, int frameCount) {
    std::vector<Label> labels;
    for (const std::string_view entry : split(text, ";")) {
        const auto words = split(entry, " ");
        // Exactly two words are accepted, so a label cannot contain a space: "open 3;shut 7" gives
        // two labels.
        if (words.size() != 2) throw ValueError('"' + std::string{entry} + "\" is not \"label frame\"");
        labels.push_back({std::string{words[0]}, parseFrame(words[1], frameCount)});
    }
    return labels;
}

void setLabel(std::vector<Frame>& frames, const Label& label, const Element& source) {
    std::string& current = frames[label.frame].label;
    // Repeating the same label is fine; a different one for the same frame is an error.
    if (!current.empty() && current != label.name) {
        throw SourceError(source,
                          "frame " + std::to_string(label.frame + 1) + " is already labelled " + current);
    }
    current = label.name;
}

} // namespace

std::vector<Frame> readFrames(const Element& source) {
    const int count = attribute(source, "clip:frames", parseCount).value_or(1);
    // There is one frame unless the source gives a count. All start with the view box as their
    // bounds, and the next step overwrites those that have their own, the last element winning.
    std::vector frames(count, Frame{.bounds = attribute(source, "viewBox", parseBox).value_or(Rect{})});
    forEachOwnBounds(source, count, [&](int frame, const Rect& box) { frames[frame].bounds = box; });
    const auto labels = attribute(source, "clip:labels", [&](auto text) { return parseLabels(text, count); });
    for (const Label& label : labels.value_or(std::vector<Label>{})) setLabel(frames, label, source);
    return frames;
}

// Tells frames with bounds of their own from those that fell back on the view box, which the
// result of readFrames does not show.
std::vector<bool> framesWithOwnBounds(const Element& source, int frameCount) {
    std::vector<bool> own(frameCount);
    forEachOwnBounds(source, frameCount, [&](int frame, const Rect&) { own[frame] = true; });
    return own;
}

std::vector<bool> readShownOn(const Element& element, std::vector<Frame>& frames) {
    // Without a list of frames, the element is shown on all of them.
    const std::vector<bool> all(frames.size(), true);
    std::vector<bool> shownOn = attribute(element, "clip:on", frameListParser(countOf(frames))).value_or(all);
    if (const std::string* label = element.find("clip:label")) {
        const auto first = std::find(shownOn.begin(), shownOn.end(), true) - shownOn.begin();
        setLabel(frames, {*label, static_cast<int>(first)}, element);
    }
    return shownOn;
}

// `chosen` needs an entry for each frame. If none is chosen, the result is a default Rect.
Rect boundsOver(const std::vector<Frame>& frames, const std::vector<bool>& chosen) {
    Rect bounds;
    for (int frame = 0; frame < countOf(frames); ++frame) {
        if (chosen[frame]) bounds = unite(bounds, frames[frame].bounds);
    }
    return bounds;
}

} // namespace vw::bake
