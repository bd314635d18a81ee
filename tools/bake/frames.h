#pragma once

#include <vector>

#include "bake/xml.h"
#include "platform/library.h"

// A class's frames as its source describes them. They count from 0 here.

namespace vw::bake {

/// With their bounds and labels, but no hit shapes yet.
std::vector<Frame> readFrames(const Element& source);

/// The frames to which a `<clip:bounds>` gives bounds of their own.
std::vector<bool> framesWithOwnBounds(const Element& source, int frameCount);

/// The frames that show a layer or a child. Labels the first if the element asks for it.
std::vector<bool> readShownOn(const Element& element, std::vector<Frame>& frames);

/// The box around the bounds of the chosen frames.
Rect boundsOver(const std::vector<Frame>& frames, const std::vector<bool>& chosen);

} // namespace vw::bake
