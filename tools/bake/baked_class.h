#pragma once

#include <string>
#include <vector>

#include "bake/definitions.h"
#include "bake/painter.h"
#include "platform/library.h"

namespace vw::bake {

/// What one source file yields. Its indices point into its own lists until it is linked into a library.
struct BakedClass {
    std::string sheet;
    std::vector<ClipClass> classes; ///< The class itself, then the children written in place.
    std::vector<Picture> sprites;
    std::vector<HitShape> hitShapes;

    std::size_t texelCount() const;
};

/// Throws `SourceError`.
BakedClass bakeClass(const std::filesystem::path& file, const Definitions& shared, Painter& painter);

} // namespace vw::bake
