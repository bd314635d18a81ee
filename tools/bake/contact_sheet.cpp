/*
 * Paints baked classes onto one sheet, a tile for each chosen moment of each class. A class's
 * moments are picked first, and the box around all of them fixes a single view and zoom for its
 * tiles. The tiles are then set in rows, which also yields the size of the image, so layout must
 * be complete before any drawing starts. Measuring and drawing gather their scenes through the
 * same recursive walk, so what is drawn is what was measured. Tiles and scenes hold pointers into
 * the caller's classes, which must stay in place until the sheet is finished.
 */
#include "bake/contact_sheet.h"

#include "bake/posing.h"
#include "platform/poses.h"

namespace vw::bake {
namespace {

// Where rows wrap, in pixels. The sheet itself is only as wide as its widest row.
constexpr double sheetWidth = 1800;
constexpr double gap = 10;
constexpr double tallestPicture = 1000;
constexpr double captionHeight = 16;
// An estimate per byte of caption, so that tiles can be laid out before there is a cairo context
// to measure text with.
constexpr double captionLetterWidth = 6.6;

struct Moment {
    int frame = 0; ///< From 0.
    // Ticks from 0. It picks the pose within a layer and drives the frames of children; captions
    // show it plus one.
    int age = 0;
};

/// One class at one moment, and its place on the sheet.
struct Tile {
    const BakedClass* baked;
    Moment moment;
    std::string caption;
    Rect view; ///< The part of the clip that is shown.
    double zoom;
    Point corner;
};

/// Everything that a class shows at one moment, children included, in the space of the class.
struct Scene {
    struct Paint {
        Pose pose;
        bool additive;
    };
    std::vector<Paint> paints;
    std::vector<std::pair<Matrix, const Frame*>> frames;
    std::vector<std::pair<Matrix, const ChildSlot*>> texts;
};

// Works depth first: a class's own layers go in before its children, and children in their listed
// order. Since drawTile paints the list from front to back, later entries cover earlier ones.
void gather(Scene& scene, const BakedClass& baked, const ClipClass& clip, Moment moment, const Pose& outer) {
    scene.frames.emplace_back(outer.matrix, &clip.frames[moment.frame]);
    for (const Layer& layer : clip.layers) {
        const Pose& pose = poseOf(layer, moment.frame + 1, moment.age);
        // A negative sprite means that there is nothing to draw. Dropping it here lets the users
        // of `paints` index the sprites without a check.
        if (layer.shownOn[moment.frame] && pose.sprite >= 0)
            scene.paints.push_back({nested(outer, pose), layer.additive});
    }
    for (const ChildSlot& child : clip.children) {
        if (!child.shownOn[moment.frame]) continue;
        const Pose pose = nested(outer, poseOf(child, moment.frame + 1));
        if (child.text) {
            scene.texts.emplace_back(pose.matrix, &child);
            continue;
        }
        const ClipClass& inner = baked.classes[child.clipClass];
        // A child runs on its own loop: at age 7, one with 3 frames shows frame 7 % 3 = 1. The age
        // itself is handed down unwrapped, so that a grandchild wraps it by its own length
        // instead.
        gather(scene, baked, inner, {moment.age % static_cast<int>(inner.frames.size()), moment.age}, pose);
    }
}

Scene sceneAt(const BakedClass& baked, Moment moment) {
    Scene scene;
    // The first class is the root; the walk reaches the others through a child's `clipClass`
    // index.
    gather(scene, baked, baked.classes.front(), moment, {});
    return scene;
}

// One box for all the moments keeps a class's tiles at the same scale and offset, so that movement
// shows from one to the next. Text boxes take no part in it.
Rect extentOver(const BakedClass& baked, const std::vector<Moment>& moments) {
    Rect extent;
    for (const Moment moment : moments) {
        const Scene scene = sceneAt(baked, moment);
        for (const auto& [matrix, frame] : scene.frames)
            extent = unite(extent, matrix.enclose(frame->bounds));
        for (const auto& [pose, additive] : scene.paints)
            extent = unite(extent, pose.matrix.enclose(baked.sprites[pose.sprite].area));
    }
    return extent;
}

/// The first frame of each different choice of layers, cels and children.
std::vector<Moment> variantsOf(const ClipClass& clip) {
    std::vector<Moment> moments;
    std::set<std::vector<int>> seen;
    for (int frame = 0; frame < std::ssize(clip.frames); ++frame) {
        std::vector<int> look;
        // A hidden layer counts as -1 and a child as 0 or 1, always in the same order. Looks of
        // {4, -1}, {4, -1} and {4, 7} therefore give moments for frames 0 and 2. Frames that
        // differ in the placing of a sprite alone count as the same.
        for (const Layer& layer : clip.layers)
            look.push_back(layer.shownOn[frame] ? poseOf(layer, frame + 1, 0).sprite : -1);
        for (const ChildSlot& child : clip.children) look.push_back(child.shownOn[frame]);
        if (seen.insert(look).second) moments.push_back({frame, 0});
    }
    return moments;
}

/// The number of ticks after which the class has shown all its motion.
int durationOf(const BakedClass& baked) {
    // Starting at 1 keeps the duration above zero, and gives a class without any motion a single
    // tick.
    std::size_t ticks = 1;
    for (const ClipClass& clip : baked.classes) {
        for (const Layer& layer : clip.layers) ticks = std::max(ticks, layer.poses.size());
        for (const ChildSlot& child : clip.children) ticks = std::max(ticks, child.poses.size());
        if (clip.name.empty()) ticks = std::max(ticks, clip.frames.size());
    }
    return static_cast<int>(ticks);
}

std::vector<Moment> momentsOf(const BakedClass& baked, int wanted) {
    const ClipClass& clip = baked.classes.front();
    std::vector<Moment> moments = variantsOf(clip);
    const int duration = durationOf(baked);
    const int count = std::min(wanted, duration);
    // Variants are all kept, even beyond the wanted number; ages are added only if there are too
    // few. With one variant, 3 wanted and a duration of 12, the loop adds ages 4 and 8. It starts
    // at 1 because the first variant is frame 0 at age 0 already.
    if (std::ssize(moments) >= count) return moments;
    for (int i = 1; i < count; ++i) {
        const int age = i * duration / count;
        moments.push_back({age % static_cast<int>(clip.frames.size()), age});
    }
    return moments;
}

// Only the tile for frame 0 at age 0 carries the name. Numbers count from 1: frame index 2
// labelled "hit" reads "#3 hit", and age 4 adds "t5".
std::string captionOf(const ClipClass& clip, Moment moment) {
    std::string caption = moment.frame == 0 && moment.age == 0 ? clip.name + ' ' : "";
    if (clip.frames.size() > 1) caption += '#' + std::to_string(moment.frame + 1) + ' ';
    if (!clip.frames[moment.frame].label.empty()) caption += clip.frames[moment.frame].label + ' ';
    if (moment.age > 0) caption += 't' + std::to_string(moment.age + 1);
    return caption;
}

/// Sets the tiles in rows, like words. Returns the size of the sheet.
Point flow(std::vector<Tile>& tiles) {
    Point pen{gap, gap};
    Point size{gap, gap};
    for (Tile& tile : tiles) {
        const double width = std::ceil(std::max(
            tile.view.width * tile.zoom, static_cast<double>(tile.caption.size()) * captionLetterWidth));
        // `size.y` lies a gap below the lowest tile so far, so a new row clears the tallest tile
        // above it. With tiles 600 wide, the pen goes from 10 to 620 to 1230; a third would end at
        // 1840 with its gap, so it wraps.
        if (pen.x + width + gap > sheetWidth) pen = {gap, size.y};
        tile.corner = pen;
        pen.x += width + gap;
        size = {std::max(size.x, pen.x),
                std::max(size.y, pen.y + captionHeight + std::ceil(tile.view.height * tile.zoom) + gap)};
    }
    return size;
}

/// Applies a matrix for as long as it lives.
class Transformed {
public:
    // Saving the whole graphics state means that clips, sources and operators set during its life
    // are undone as well, which drawPicture relies on.
    Transformed(cairo_t* cairo, const Matrix& m) : cairo_(cairo) {
        cairo_save(cairo);
        // Cairo gives up for good on a matrix that flattens the plane.
        if (std::abs(m.determinant()) < 1e-6) {
            // An empty clip keeps whatever is painted during its life from leaving a mark.
            cairo_rectangle(cairo, 0, 0, 0, 0);
            cairo_clip(cairo);
            return;
        }
        const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.tx, m.ty};
        cairo_transform(cairo, &matrix);
    }
    // A copy would restore twice for a single save.
    Transformed(const Transformed&) = delete;
    ~Transformed() { cairo_restore(cairo_); }

private:
    cairo_t* cairo_;
};

void drawPicture(cairo_t* cairo, const Picture& picture, const Pose& pose, bool additive) {
    const auto& [image, area] = picture;
    // The inner matrix takes texels to the picture's area: 64 texels over a width of 32 are scaled
    // by 0.5. The pose then places that area.
    const Transformed placed{cairo, pose.matrix * Matrix{area.width / image.width, 0, 0,
                                                         area.height / image.height, area.x, area.y}};
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(cairo, 0, 0, image.width, image.height);
    cairo_clip(cairo);
    cairo_set_source_surface(cairo, surfaceOf(image).get(), 0, 0);
    // Repeats the edge texels outwards, so that filtering at the border does not mix in
    // transparency; the clip above stops them from showing outside the picture.
    cairo_pattern_set_extend(cairo_get_source(cairo), CAIRO_EXTEND_PAD);
    cairo_set_operator(cairo, additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
    cairo_paint_with_alpha(cairo, std::clamp(pose.alpha, 0.0, 1.0));
}

void drawHitShape(cairo_t* cairo, const HitShape& shape, const Matrix& matrix) {
    // Makes one texel per cell and stretches them over the shape's area. A shape without cells is
    // solid throughout, so a single texel covers it.
    Picture stain{{std::max(shape.columns, 1), std::max(shape.rows, 1)}, shape.area};
    for (std::size_t i = 0; i < stain.image.texels.size(); ++i)
        stain.image.texels[i] = shape.cells.empty() || shape.cells[i] ? 0x60600030 : 0;
    drawPicture(cairo, stain, {matrix}, false);
}

void outline(cairo_t* cairo, const Matrix& matrix, const Rect& box) {
    {
        // Only the path is built under the matrix. Cairo does not keep the path in the saved
        // state, so it survives the restore and is stroked outside, where the line's width is not
        // scaled along with the box.
        const Transformed placed{cairo, matrix};
        cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
    }
    cairo_stroke(cairo);
}

/// Text boxes, hit shapes, bounds and the origin.
void drawGuides(cairo_t* cairo, const BakedClass& baked, const Scene& scene, const Matrix& view) {
    // These are stroked in the colour that drawTile left set for the caption.
    for (const auto& [matrix, text] : scene.texts) outline(cairo, view * matrix, text->text->box);
    cairo_set_source_rgba(cairo, 0.3, 1, 0.4, 0.8);
    for (const auto& [matrix, frame] : scene.frames) {
        if (frame->hitShape >= 0) drawHitShape(cairo, baked.hitShapes[frame->hitShape], view * matrix);
        outline(cairo, view * matrix, frame->bounds);
    }
    cairo_set_source_rgb(cairo, 1, 1, 0);
    // A box with no height or no width strokes as a line, so these two make a cross at the class's
    // origin.
    outline(cairo, {}, {view.tx - 5, view.ty, 10, 0});
    outline(cairo, {}, {view.tx, view.ty - 5, 0, 10});
}

void drawTile(cairo_t* cairo, const Tile& tile, bool showHit) {
    const BakedClass& baked = *tile.baked;
    const Scene scene = sceneAt(baked, tile.moment);
    // Takes the class's space to the sheet. With a corner at 10, a view from -20 and a zoom of 2,
    // the shift is 10 + 40 = 50, which puts x = -20 back at 10. Rounding sets the origin on a
    // whole pixel.
    const Matrix view{tile.zoom,
                      0,
                      0,
                      tile.zoom,
                      std::round(tile.corner.x - tile.view.x * tile.zoom),
                      std::round(tile.corner.y + captionHeight - tile.view.y * tile.zoom)};
    for (const auto& [pose, additive] : scene.paints)
        drawPicture(cairo, baked.sprites[pose.sprite], {view * pose.matrix, pose.alpha}, additive);

    cairo_set_source_rgb(cairo, 0.7, 0.76, 0.88);
    cairo_move_to(cairo, tile.corner.x, tile.corner.y + captionHeight - 4);
    cairo_show_text(cairo, tile.caption.c_str());
    // Showing text leaves a current point behind, which would otherwise linger in the path of the
    // first guide.
    cairo_new_path(cairo);
    if (showHit) drawGuides(cairo, baked, scene, view);
}

} // namespace

Image drawContactSheet(const std::vector<BakedClass>& classes, const SheetOptions& options) {
    std::vector<Tile> tiles;
    for (const BakedClass& baked : classes) {
        const std::vector<Moment> moments = momentsOf(baked, options.moments);
        // Large views are shrunk to fit, and none is enlarged beyond the option. The pixel taken
        // off the width leaves room for flow's rounding up, so that the widest tile still fits in
        // a row with both gaps.
        const Rect view = extentOver(baked, moments);
        const double zoom =
            std::min({options.zoom, (sheetWidth - 2 * gap - 1) / view.width, tallestPicture / view.height});
        for (const Moment moment : moments)
            tiles.push_back({&baked, moment, captionOf(baked.classes.front(), moment), view, zoom, {}});
    }
    const Point size = flow(tiles);

    Image sheet{static_cast<int>(size.x), static_cast<int>(size.y)};
    const Context context = drawOn(sheet);
    cairo_t* cairo = context.get();
    cairo_set_source_rgb(cairo, 0.045, 0.06, 0.13);
    cairo_paint(cairo);
    cairo_select_font_face(cairo, "Play", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, 12);
    cairo_set_line_width(cairo, 1);
    for (const Tile& tile : tiles) drawTile(cairo, tile, options.showHit);
    return sheet;
}

} // namespace vw::bake
