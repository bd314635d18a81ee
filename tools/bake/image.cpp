/*
 * Measures, cuts and shrinks premultiplied texel images, maps boxes of texels into the clip that a
 * picture lies in, and hands the texels to Cairo. A box starts at its left and top texel and ends
 * just before its right and bottom, and one passed in must lie inside the image. The Cairo
 * wrappers copy no texels, so what is drawn through them lands in the image itself.
 */
#include "bake/image.h"

namespace vw::bake {

Box Image::ink(std::uint32_t leastAlpha) const {
    // A texel that counts sets right to at least 1, so right is still 0 at the end only if there
    // was none.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) >> 24 < leastAlpha) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? Box{} : Box{left, top, right - left, bottom - top};
}

Image Image::cropped(Box box) const {
    Image part{box.width, box.height};
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) part.at(x, y) = at(box.x + x, box.y + y);
    }
    return part;
}

Image Image::halved() const {
    Image half{width / 2, height / 2};
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::uint32_t quad[] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                          at(2 * x + 1, 2 * y + 1)};
            // Each 8-bit channel is averaged alone: 1, 2, 2 and 2 make 7, and with the 2 for
            // rounding 9 / 4 gives 2. The largest sum is 1022, which gives 255, so no channel
            // spills into the next.
            std::uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                std::uint32_t sum = 2; // Rounds to the nearest.
                for (const std::uint32_t texel : quad) sum += texel >> shift & 0xff;
                mean |= sum / 4 << shift;
            }
            half.at(x, y) = mean;
        }
    }
    return half;
}

Rect Picture::areaOf(Box box) const {
    return {area.x + area.width * box.x / image.width, area.y + area.height * box.y / image.height,
            area.width * box.width / image.width, area.height * box.height / image.height};
}

double Picture::alphaAt(Point point) const {
    if (!area.contains(point)) return 0;
    // Holds a point at the very end of the area on the last texel, where the index would otherwise
    // equal the width.
    const int x = std::min(static_cast<int>((point.x - area.x) / area.width * image.width), image.width - 1);
    const int y =
        std::min(static_cast<int>((point.y - area.y) / area.height * image.height), image.height - 1);
    return (image.at(x, y) >> 24) / 255.0;
}

Surface surfaceOf(const Image& image) {
    // Cairo has no read-only surface, but writes only to one that is drawn on.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.texels.data()));
    return {cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                image.width * 4),
            cairo_surface_destroy};
}

Context drawOn(Image& image) {
    // The context takes its own reference to the surface, so the temporary one may go at the end
    // of this statement.
    return {cairo_create(surfaceOf(image).get()), cairo_destroy};
}

} // namespace vw::bake
