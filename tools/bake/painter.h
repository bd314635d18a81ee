#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>

#include "bake/image.h"

namespace vw::bake {

/// The longest side of a sprite, in texels.
inline constexpr int largestSprite = 2044;

/// The part of a clip that gets painted, and how finely.
struct Canvas {
    Rect bounds;
    double bleed = 0;
    double resolution = 1;
};

/// Turns SVG into trimmed pictures. Several threads may use it at once.
class Painter {
public:
    /// With a folder, it keeps what it paints there and paints nothing twice.
    explicit Painter(std::filesystem::path cache = {});

    /// The image is empty if `content` paints nothing. Throws `ValueError` if it cannot be painted.
    Picture paint(const std::string& content, const Canvas& canvas);

    /// Deletes the kept pictures that this painter was not asked for.
    void pruneCache();

private:
    std::filesystem::path cache_;
    std::mutex mutex_;
    std::set<std::string> used_;
};

} // namespace vw::bake
