/*
 * Paints SVG content into a picture that is cut down to its paint, and keeps the results in a
 * folder. Painter::paint lays out a texel grid for the canvas, wraps the content in an SVG
 * document of that size and looks for a kept picture under a digest of it. If there is none,
 * librsvg renders the document through Cairo, and the result is trimmed and stored. The names used
 * are gathered under a mutex, and pruneCache needs them at the end.
 */
#include "bake/painter.h"

#include <cstring>

#include <librsvg/rsvg.h>

#include "bake/files.h"
#include "bake/values.h"

namespace vw::bake {
namespace {

/// Part of every cache key. Raise it when the same source is to be painted differently.
constexpr int revision = 1;
constexpr const char* cacheExtension = ".sprite";
/// Clear texels left around paint, so that its edge is filtered, not cut.
constexpr int clearMargin = 2;
constexpr double largestCanvas = 8192;

/// A blank picture whose texel grid meets the edges of the bounds exactly, and the texels that these cover.
struct Grid {
    Box whole;
    Box body;
    // The whole grid in the clip's units, bleed included.
    Rect area;
};

Grid layOut(const Canvas& canvas) {
    const Rect& bounds = canvas.bounds;
    // Tested in floating point before any length becomes an int, so that the casts below stay in
    // range.
    if ((std::max(bounds.width, bounds.height) + 2 * canvas.bleed) * canvas.resolution > largestCanvas)
        throw ValueError("the bounds and bleed are too large to paint at this resolution");
    const auto texels = [&](double length) {
        // The small allowance keeps a rounding error from costing a texel: 10.00000001 becomes 10,
        // not 11.
        return static_cast<int>(std::ceil(length * canvas.resolution - 1e-6));
    };
    const int bleed = texels(canvas.bleed);
    // Even bounds thinner than a texel get one, which also keeps the divisions below from dividing
    // by 0.
    const Box body{bleed, bleed, std::max(1, texels(bounds.width)), std::max(1, texels(bounds.height))};
    // The bleed in clip units, measured in the body's real texels. Bounds 10.5 wide at resolution
    // 1 get 11 texels, so a bleed of 2 texels reaches 2 * 10.5 / 11, about 1.91. With plain 2 the
    // bounds would no longer meet texel edges.
    const Point reach{bleed * bounds.width / body.width, bleed * bounds.height / body.height};
    return {
        {0, 0, body.width + 2 * bleed, body.height + 2 * bleed},
        body,
        {bounds.x - reach.x, bounds.y - reach.y, bounds.width + 2 * reach.x, bounds.height + 2 * reach.y}};
}

std::string document(const std::string& content, const Grid& grid) {
    // Rounding up to whole texels can change the proportions slightly. Without "none" the content
    // would be fitted inside and centred, off the grid.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" preserveAspectRatio="none" width=")" +
           std::to_string(grid.whole.width) + "\" height=\"" + std::to_string(grid.whole.height) +
           "\" viewBox=\"" + formatNumber(grid.area.x) + ' ' + formatNumber(grid.area.y) + ' ' +
           formatNumber(grid.area.width) + ' ' + formatNumber(grid.area.height) + "\">" + content + "</svg>";
}

Image render(const std::string& svg, Box size) {
    Image image{size.width, size.height};
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle{
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref};
    const RsvgRectangle viewport{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    // The temporary context lasts until the whole condition has been evaluated, so it is gone
    // before the image is returned.
    if (handle && rsvg_handle_render_document(handle.get(), drawOn(image).get(), &viewport, &error))
        return image;
    // Copies the message before g_clear_error frees it.
    const std::string reason = error ? error->message : "cannot be painted";
    g_clear_error(&error);
    throw ValueError(reason);
}

/// Paint that ends exactly on the bounds gets no margin there. Its edge stays hard, so that a cover reaches
/// the edge of the screen and two halves meet without a seam.
Picture trimmed(const Picture& picture, const Grid& grid) {
    const Box ink = picture.image.ink();
    // Nothing was painted, so the picture is empty, with no texels and no area.
    if (ink.width == 0) return {};
    // Moves an edge outward by `step`, which is negative for left and top, but not past the grid.
    // With the body at 8, an edge at 8 stays, one at 20 moves to 18 and one at 1 stops at 0.
    const auto widen = [](int edge, int bodyEdge, int step, int limit) {
        return edge == bodyEdge ? edge : std::clamp(edge + step, 0, limit);
    };
    const int left = widen(ink.x, grid.body.x, -clearMargin, grid.whole.width);
    const int top = widen(ink.y, grid.body.y, -clearMargin, grid.whole.height);
    const Box kept{left, top, widen(ink.right(), grid.body.right(), clearMargin, grid.whole.width) - left,
                   widen(ink.bottom(), grid.body.bottom(), clearMargin, grid.whole.height) - top};
    if (std::max(kept.width, kept.height) > largestSprite)
        throw ValueError("its sprite is over " + std::to_string(largestSprite) +
                         " texels long: lower clip:resolution");
    return {picture.image.cropped(kept), picture.areaOf(kept)};
}

// Stored as raw bytes in front of the texels. After a change to these fields, raise the revision,
// or old entries would be read in the new layout.
struct CacheHeader {
    Rect area;
    int width;
    int height;
};

std::string serialize(const Picture& picture) {
    const CacheHeader header{picture.area, picture.image.width, picture.image.height};
    return std::string{reinterpret_cast<const char*>(&header), sizeof header}.append(picture.image.bytes());
}

std::optional<Picture> deserialize(std::string_view bytes) {
    CacheHeader header;
    if (bytes.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    // An entry cut short fails this test and is painted again. A 3 by 2 picture needs exactly 24
    // bytes after the header. An empty one needs none, so blank results are kept too.
    if (bytes.size() != std::size_t{4} * header.width * header.height) return std::nullopt;
    Picture picture{{header.width, header.height}, header.area};
    std::ranges::copy(bytes, reinterpret_cast<char*>(picture.image.texels.data()));
    return picture;
}

} // namespace

Painter::Painter(std::filesystem::path cache) : cache_(std::move(cache)) {
    if (!cache_.empty()) std::filesystem::create_directories(cache_);
}

Picture Painter::paint(const std::string& content, const Canvas& canvas) {
    const Grid grid = layOut(canvas);
    const std::string svg = document(content, grid);
    const auto paintAfresh = [&] { return trimmed({render(svg, grid.whole), grid.area}, grid); };
    // An empty path turns the cache off.
    if (cache_.empty()) return paintAfresh();

    const std::string name =
        digest(svg + std::to_string(grid.body.x) + LIBRSVG_VERSION + std::to_string(revision)) +
        cacheExtension;
    {
        // Held only for the insertion, so that threads can paint at the same time. The name is
        // noted before the lookup, so a picture found in the cache counts as used as well.
        const std::lock_guard lock{mutex_};
        used_.insert(name);
    }
    if (const auto bytes = readFile(cache_ / name)) {
        if (auto kept = deserialize(*bytes)) return *std::move(kept);
    }
    Picture picture = paintAfresh();
    replaceFile(cache_ / name, serialize(picture));
    return picture;
}

// Reads the names without the lock, so it must come after the last paint has returned.
void Painter::pruneCache() {
    if (!cache_.empty()) removeStale(cache_, cacheExtension, used_);
}

} // namespace vw::bake
