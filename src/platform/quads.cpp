#include "platform/quads.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>
#include <utility>

#include "platform/display.h"
#include "platform/library.h"
#include "platform/poses.h"

namespace vw {
namespace {

/// Below this, a quad changes no pixel by a whole level, so it is left out.
constexpr double faintestAlpha = 0.005;

/// What a clip hands down to its paint and its children.
struct Look {
    Matrix matrix;
    Tint tint;
    double alpha = 1;
};

/// Glyphs are white, so a colour is an offset like any other.
Tint offsetFromWhite(std::uint32_t color) {
    return {(color >> 16 & 0xff) - 255.0, (color >> 8 & 0xff) - 255.0, (color & 0xff) - 255.0};
}

bool hidesTheScreen(const Quad& quad, const Rect& box) {
    const bool upright = quad.matrix.b == 0 && quad.matrix.c == 0;
    return hidesWhatIsBeneath(quad) && upright && box.contains({0, 0}) &&
           box.contains({screenWidth, screenHeight});
}

class Collector {
public:
    Collector(const Library& library, Scene& scene) : library_(library), scene_(scene) {}

    void addClip(const Clip& clip, const Look& above) {
        const double alpha = above.alpha * clip.opacity();
        if (!(alpha >= faintestAlpha)) return;
        const Look look{above.matrix * clip.matrix(), above.tint + clip.tint, alpha};
        if (clip.clipClass()) addLayers(clip, look);
        if (clip.textField()) addText(*clip.textField(), look);
        for (const ClipPtr& child : clip.children()) addClip(*child, look);
    }

private:
    void addLayers(const Clip& clip, const Look& look) {
        for (const Layer& layer : clip.clipClass()->layers) {
            if (!isShownOn(layer, clip.currentFrame())) continue;
            const Pose& pose = poseOf(layer, clip.currentFrame(), clip.age());
            addSprite(pose.sprite, {look.matrix * pose.matrix, look.tint, look.alpha * pose.alpha},
                      layer.additive);
        }
    }

    void addText(const TextField& field, const Look& look) {
        const double size = field.format().size;
        const Tint tint = look.tint + offsetFromWhite(field.format().color);
        for (std::size_t index = 0; index < field.lines().size(); ++index) {
            const Point start = field.lineStart(index);
            for (const TextField::Letter& letter : field.lines()[index].letters) {
                const Matrix pen{size, 0, 0, size, start.x + letter.x, start.y};
                addSprite(letter.sprite, {look.matrix * pen, tint, look.alpha}, false);
            }
        }
    }

    void addSprite(int index, const Look& look, bool additive) {
        if (index < 0 || look.alpha < faintestAlpha || look.matrix.determinant() == 0) return;
        const Sprite& sprite = library_.sprites[static_cast<std::size_t>(index)];
        const Rect box = look.matrix.enclose(sprite.area);
        if (!screenRect.overlaps(box)) return scene_.unseen.push_back(&sprite);

        const Quad quad{&sprite, look.matrix, look.tint, look.alpha, additive};
        if (hidesTheScreen(quad, box)) coverUp();
        scene_.quads.push_back(quad);
    }

    void coverUp() {
        for (const Quad& quad : scene_.quads) scene_.unseen.push_back(quad.sprite);
        scene_.quads.clear();
    }

    const Library& library_;
    Scene& scene_;
};

} // namespace

// A piece's edges are whole texels, so neighbouring pieces meet exactly.
Rect areaOf(const Quad& quad) {
    const Sprite& sprite = *quad.sprite;
    if (!quad.piece) return sprite.area;
    const Rect& part = quad.piece->texels;
    const double across = sprite.area.width / sprite.texels.width;
    const double down = sprite.area.height / sprite.texels.height;
    const double left = sprite.area.x + part.x * across;
    const double top = sprite.area.y + part.y * down;
    return {left, top, sprite.area.x + part.right() * across - left,
            sprite.area.y + part.bottom() * down - top};
}

Rect texelsOf(const Quad& quad) {
    const Rect& whole = quad.sprite->texels;
    if (!quad.piece) return whole;
    const Rect& part = quad.piece->texels;
    return {whole.x + part.x, whole.y + part.y, part.width, part.height};
}

bool hidesWhatIsBeneath(const Quad& quad) {
    const bool opaque = quad.piece ? quad.piece->opaque : quad.sprite->opaque;
    return opaque && quad.alpha >= 1 && !quad.additive;
}

Columns columnsOnScreen(const Quad& quad) {
    if (quad.matrix.determinant() == 0) return {};
    const Rect area = areaOf(quad);
    const Rect texels = texelsOf(quad);
    double least = texels.right();
    double most = texels.x;
    for (const Point corner :
         {Point{0, 0}, Point{screenWidth, 0}, Point{0, screenHeight}, Point{screenWidth, screenHeight}}) {
        const double across = texels.x + (quad.matrix.undo(corner).x - area.x) * texels.width / area.width;
        least = std::min(least, across);
        most = std::max(most, across);
    }
    least = std::max(least, texels.x);
    most = std::min(most, texels.right());
    if (least > most) return {};
    return {static_cast<int>(std::floor(least)) - 1, static_cast<int>(std::ceil(most)) + 1};
}

void collectQuads(const Display& display, Scene& scene) {
    Collector{display.library(), scene}.addClip(display.root(), {});
}

// Blocks may not hold the colour exactly. The shader adds the tint to the texel, keeps it within the texel's
// alpha, which is whole, fades it, and the framebuffer keeps it within range and rounds.
std::optional<Pixel> takePlate(const Library& library, Scene& scene) {
    if (scene.quads.empty()) return {};
    const Quad& quad = scene.quads.front();
    const std::optional<Pixel>& texel = quad.sprite->colour;
    if (!texel || library.pages[static_cast<std::size_t>(quad.sprite->page)].format != PageFormat::texels ||
        !hidesTheScreen(quad, quad.matrix.enclose(areaOf(quad))))
        return {};
    const auto channel = [&quad](std::uint8_t value, double tint) {
        return static_cast<std::uint8_t>(
            std::lround(std::min(std::clamp(value + tint, 0.0, 255.0) * quad.alpha, 255.0)));
    };
    const Pixel colour{channel(texel->red, quad.tint.red), channel(texel->green, quad.tint.green),
                       channel(texel->blue, quad.tint.blue), 255};
    scene.unseen.push_back(quad.sprite);
    scene.quads.erase(scene.quads.begin());
    return colour;
}

namespace {

const Sprite& nextCopy(const Library& library, const Sprite& sprite) {
    return sprite.copy < 0 ? sprite : library.sprites[static_cast<std::size_t>(sprite.copy)];
}

} // namespace

// A copy on a page that the scene draws nothing else from, such as a sheet's page of whole texels, goes by
// its sheet: in battle the one beside the battle's pages, not the letters' sheet's. Ties go to the sprite
// that the class names first, so that a screen which draws none of its copies' sheets loads the same one
// every time.
void chooseCopies(const Library& library, Scene& scene) {
    std::vector<int> pageUse(library.pages.size(), 0);
    std::map<std::string_view, int> sheetUse;
    for (const Quad& quad : scene.quads) {
        if (quad.sprite->copy >= 0) continue;
        ++pageUse[static_cast<std::size_t>(quad.sprite->page)];
        ++sheetUse[library.pages[static_cast<std::size_t>(quad.sprite->page)].sheet];
    }
    const auto use = [&](const Sprite& each) {
        const auto page = static_cast<std::size_t>(each.page);
        const auto sheet = sheetUse.find(library.pages[page].sheet);
        return std::pair{pageUse[page], sheet == sheetUse.end() ? 0 : sheet->second};
    };
    const auto choose = [&](const Sprite* sprite) {
        const Sprite* chosen = sprite;
        for (const Sprite* other = &nextCopy(library, *sprite); other != sprite;
             other = &nextCopy(library, *other)) {
            if (use(*other) > use(*chosen)) chosen = other;
        }
        return chosen;
    };
    for (Quad& quad : scene.quads) quad.sprite = choose(quad.sprite);
    for (const Sprite*& sprite : scene.unseen) sprite = choose(sprite);
}

} // namespace vw
