/*
 * Turns one SVG source file into a BakedClass: its clip classes with their sprites, hit shapes and
 * loans, plus the sheets its pictures are stored on. The entry point reads the file, settles
 * sheets and texel form, then runs a baker on the root element. That baker paints layers first and
 * then calls itself through a new baker for children written in place. All bakers of a file append
 * to the same BakedClass, so indices run across the whole file, and what a child needs from above
 * is copied down to it. Within one baker, layers must come before bounds are fitted to ink, and
 * hit shapes come last.
 */
#include "bake/baked_class.h"

#include "bake/frames.h"
#include "bake/loans.h"
#include "bake/posing.h"
#include "bake/substance.h"
#include "bake/vocabulary.h"

namespace vw::bake {
namespace {

using Elements = std::vector<const Element*>;

/// What a class hands down to the children written in it.
struct Heritage {
    // The empty bounds make inherit refuse a root without a usable viewBox; bleed and resolution
    // hold until an element sets its own.
    Canvas canvas{.bounds = {}, .bleed = 8, .resolution = 2};
    Elements ancestors;
};

/// What the classes of one file work with.
struct Workshop {
    const Definitions& definitions;
    Painter& painter;
    BakedClass& baked;
};

/// Whether an element is never merged with its neighbours.
bool standsAlone(const Element& element) {
    return isClipName(element.name) ||
           std::ranges::any_of(element.attributes, [](const auto& entry) { return isClipName(entry.first); });
}

/// The elements of each layer, bottom to top.
std::vector<Elements> groupLayers(const Element& parent) {
    std::vector<Elements> layers;
    for (const Element& element : parent.children) {
        if (!isLayer(element) && !isLoan(element)) continue;
        // A lone element is always the first of its group, so looking at the front of the last
        // group is enough. Plain, plain, lone, plain gives three groups: two together, one, one.
        if (layers.empty() || standsAlone(element) || standsAlone(*layers.back().front()))
            layers.emplace_back();
        layers.back().push_back(&element);
    }
    return layers;
}

/// The index of `picture` in `pictures`, where it is added unless it is there. -1 if it is blank.
int intern(std::vector<Picture>& pictures, Picture picture) {
    if (picture.image.texels.empty()) return -1;
    // Area and image must both match: the same image at another area is a separate picture.
    const auto same = std::ranges::find_if(pictures, [&](const Picture& other) {
        return other.area == picture.area && other.image == picture.image;
    });
    // Taken before push_back, which may invalidate the iterator. When nothing matched, the
    // distance is the old size, which is the index the new picture gets.
    const auto index = static_cast<int>(same - pictures.begin());
    if (same == pictures.end()) pictures.push_back(std::move(picture));
    return index;
}

TextSlot readText(const Element& element) {
    const auto faces = oneOf<Face>({{"Basic", Face::basic}, {"Hobo", Face::hobo}});
    const auto aligns =
        oneOf<Align>({{"left", Align::left}, {"center", Align::center}, {"right", Align::right}});
    return {.face = requiredAttribute(element, "face", faces),
            .size = requiredAttribute(element, "size", parsePositive),
            .box = requiredAttribute(element, "box", parseBox),
            .align = attribute(element, "align", aligns).value_or(Align::left),
            .color = attribute(element, "color", parseColor).value_or(0xffffff)};
}

// The heritage comes by value, so changes for one element never reach its parent or siblings. Each
// attribute that is absent leaves the inherited value standing.
Heritage inherit(Heritage heritage, const Element& source) {
    heritage.ancestors.push_back(&source);
    Canvas& canvas = heritage.canvas;
    canvas.resolution = attribute(source, "clip:resolution", parsePositive).value_or(canvas.resolution);
    canvas.bleed = attribute(source, "clip:bleed", parseNumber).value_or(canvas.bleed);
    if (canvas.bleed < 0) throw SourceError(source, "clip:bleed cannot be negative");
    const Rect viewBox = attribute(source, "viewBox", parseBox).value_or(Rect{});
    // A viewBox without a positive width and height is ignored in favour of the inherited bounds.
    if (viewBox.width > 0 && viewBox.height > 0) canvas.bounds = viewBox;
    if (canvas.bounds.empty())
        throw SourceError(source, "the root needs a viewBox with a width and a height");
    return heritage;
}

bool isOnlyHitShape(const Element& layer) {
    return isSet(layer, "clip:role", "hit");
}

/// Bakes the root of a file or a `<clip:child>`.
class ClassBaker {
public:
    ClassBaker(const Element& source, Heritage heritage, Workshop workshop)
        : source_(source), heritage_(inherit(std::move(heritage), source)),
          workshop_(workshop), clip_{.frames = readFrames(source)} {}

    /// Returns its index among the file's classes.
    int bake() {
        // The slot is taken before children are baked, so a class precedes its descendants and the
        // root is 0, as bakeClass relies on. A root with two children, the first with a child of
        // its own, gives root 0, first child 1, grandchild 2, second child 3.
        const auto index = static_cast<int>(workshop_.baked.classes.size());
        workshop_.baked.classes.emplace_back();
        for (const Elements& elements : groupLayers(source_)) addLayer(elements);
        for (const Element& element : source_.children) {
            if (element.name == "clip:child" || element.name == "clip:text") addChild(element);
        }
        // Layers are already painted here, on canvases that used the frame bounds as read, and
        // body_ holds their paint. The hit shapes come after, since they read the frame bounds.
        if (isSet(source_, "clip:bounds", "ink")) fitBoundsToInk(clip_.frames, source_, body_);
        addHitShapes();
        // Stored by index, because baking children may have reallocated the list and would leave a
        // reference dangling. clip_ is moved from, so a baker can bake only once.
        workshop_.baked.classes[index] = std::move(clip_);
        return index;
    }

private:
    int frameCount() const { return static_cast<int>(clip_.frames.size()); }

    void addLayer(const Elements& elements) {
        const Element& head = *elements.front();
        const std::vector<bool> shownOn = readShownOn(head, clip_.frames);
        const bool mirrored = isSet(head, "clip:mirror", "yes");
        if (isLoan(head)) {
            // The depth counts layers added so far. A mirrored layer counts as two and a dropped
            // blank one as none, so a loan right after a single mirrored layer has depth 2.
            workshop_.baked.loans.push_back(readLoan(head, shownOn, clip_.layers.size()));
        } else if (isOnlyHitShape(head)) {
            // These layers go only to the drawn hit shape, never to clip_.layers, so they do not
            // raise the depth of later loans.
            drawnHitShape_.add(paintLayer(elements, shownOn, hitPictures_), mirrored);
        } else {
            addPaint(paintLayer(elements, shownOn, workshop_.baked.sprites), mirrored);
        }
    }

    /// Paints each cel into `pictures`, to which the layer's poses then point.
    Layer paintLayer(const Elements& elements, const std::vector<bool>& shownOn,
                     std::vector<Picture>& pictures) {
        const Element& head = *elements.front();
        Layer layer{.shownOn = shownOn, .additive = isSet(head, "clip:blend", "add")};
        const Canvas canvas = canvasFor(head, shownOn);
        const int celCount = attribute(head, "clip:cels", parseCount).value_or(1);
        std::vector<int> cels;
        // Equal cels share one picture and blank ones get -1. With an empty list, cels A, B, A and
        // a blank give 0, 1, 0, -1.
        for (int cel = 0; cel < celCount; ++cel)
            cels.push_back(intern(pictures, paintCel(elements, canvas, {cel, celCount})));
        poseLayer(layer, head, cels);
        return layer;
    }

    // Bounds come from the frames the layer is shown on if they have a size, else from the
    // heritage. A resolution on the layer wins over the inherited one.
    Canvas canvasFor(const Element& layer, const std::vector<bool>& shownOn) const {
        Canvas canvas = heritage_.canvas;
        const Rect bounds = boundsOver(clip_.frames, shownOn);
        if (bounds.width > 0 && bounds.height > 0) canvas.bounds = bounds;
        canvas.resolution = attribute(layer, "clip:resolution", parsePositive).value_or(canvas.resolution);
        // A soft picture still needs a shape that is right to the pixel.
        if (isOnlyHitShape(layer)) canvas.resolution = std::max(canvas.resolution, 1.0);
        return canvas;
    }

    Picture paintCel(const Elements& elements, const Canvas& canvas, Cel cel) {
        const std::string svg = standalone(heritage_.ancestors, elements, workshop_.definitions, cel);
        try {
            return workshop_.painter.paint(svg, canvas);
        } catch (const ValueError& error) {
            // The painter's error does not carry the element, so it is thrown again against the
            // first one of the layer.
            throw SourceError(*elements.front(), error.what());
        }
    }

    void addPaint(Layer layer, bool mirrored) {
        // Additive paint is left out of the body, so it adds nothing to the solids that hit shapes
        // are made from. The body takes the layer before its poses may be collapsed.
        if (!layer.additive) body_.add(layer, mirrored);
        collapseIfStill(layer.poses);
        // Sprite -1 is what intern gives for a blank picture. A layer that keeps several poses
        // stays, even if some are blank.
        const bool blank = layer.poses.size() == 1 && layer.poses.front().sprite < 0;
        if (blank) return;
        clip_.layers.push_back(layer);
        if (!mirrored) return;
        // The first push stored a copy, so the poses can be flipped in place. The twin reuses the
        // same sprites and lies directly above the original.
        for (Pose& pose : layer.poses) pose.matrix = Matrix{.a = -1} * pose.matrix;
        clip_.layers.push_back(layer);
    }

    void addChild(const Element& element) {
        ChildSlot slot;
        if (const std::string* name = element.find("name")) slot.name = *name;
        // Unnamed children are exempt, so there may be several.
        if (!slot.name.empty() && std::ranges::count(clip_.children, slot.name, &ChildSlot::name) > 0)
            throw SourceError(element, "there is already a child named " + slot.name);
        slot.shownOn = readShownOn(element, clip_.frames);
        const Point at = attribute(element, "at", parsePoint).value_or(Point{});
        slot.poses = poseChild(element, at, frameCount());
        if (element.name == "clip:text") {
            slot.text = readText(element);
        } else {
            slot.clipClass = bakeChild(element, at);
        }
        clip_.children.push_back(std::move(slot));
    }

    /// A child without bounds may paint wherever its parent may.
    int bakeChild(const Element& element, Point at) const {
        Heritage heritage = heritage_;
        // The child's origin lies at `at`, so the parent's area is shifted back by it: bounds.x of
        // -100 and at.x of 30 give -130. A viewBox on the child replaces this in inherit.
        heritage.canvas.bounds.x -= at.x;
        heritage.canvas.bounds.y -= at.y;
        return ClassBaker{element, heritage, workshop_}.bake();
    }

    void addHitShapes() {
        std::vector<HitShape>& shapes = workshop_.baked.hitShapes;
        for (int index = 0; index < frameCount(); ++index) {
            Frame& frame = clip_.frames[index];
            auto shape = hitShapeOf(source_, frame.bounds, drawnHitShape_.solidsOn(index),
                                    body_.solidsOn(index), heritage_.canvas.resolution);
            if (!shape) continue;
            // The index is into the list of the whole file, where the children's shapes already
            // lie. If they left 5, this class's first shape is 5.
            frame.hitShape = static_cast<int>(shapes.size());
            shapes.push_back(*std::move(shape));
        }
    }

    const Element& source_;
    Heritage heritage_;
    // Must stay above body_, which is initialised from it; members are initialised in order of
    // declaration. The same holds for hitPictures_ and drawnHitShape_.
    Workshop workshop_;
    ClipClass clip_;
    Substance body_{workshop_.baked.sprites};
    std::vector<Picture> hitPictures_; ///< Never drawn, so they are not among the sprites.
    Substance drawnHitShape_{hitPictures_};
};

/// The first holds the class; the rest hold copies of its own pictures.
std::vector<std::string> readSheets(const Element& root, const std::string& group) {
    const auto sheet = oneOf<std::string>({{"battle", "battle"},
                                           {"common", "common"},
                                           {"menu", "menu"},
                                           {"pause", "pause"},
                                           {"trader", "trader"},
                                           {"results", "results"},
                                           {"bosses", "bosses"},
                                           {"hazards", "hazards"},
                                           {"own", "own"}});
    const auto sheets = [&](std::string_view text) {
        std::vector<std::string> all;
        for (const std::string_view word : split(text, " ")) all.push_back(sheet(word));
        // Since own cannot be combined, a class on its own pages has no copies elsewhere. The list
        // returned is never empty, so callers may take its front.
        if (all.empty() || (all.size() > 1 && std::ranges::count(all, "own") > 0))
            throw ValueError("names no sheet, or own among others");
        return all;
    };
    if (auto named = attribute(root, "clip:sheet", sheets)) return *named;
    if (group == "letters") return {"common"};
    if (group == "icons") return {"trader"};
    for (const char* named : {"menu", "trader", "results"}) {
        if (group == named) return {group};
    }
    if (group == "guides") return {"own"};
    // The folder decides only for the groups named above. One called bosses, say, lands on battle
    // unless clip:sheet says otherwise.
    return {"battle"};
}

} // namespace

Owner BakedClass::ownerOf(int sprite) const {
    const auto borrowed = borrowedSprites.find(sprite);
    if (borrowed == borrowedSprites.end()) return {sheet, name(), wholeTexels, windowed};
    // A class on battle that borrows from bosses keeps the lender as owner only with clip:loans
    // set to lender; without it the owner is battle under the borrower's name, with both texel
    // flags off.
    if (keepsLoansWithLenders || borrowed->second.sheet == sheet) return borrowed->second;
    // Otherwise a borrowed picture is stored again, so that the borrower's screens need not load the lender's
    // page. Single pages share one page of loans, so that a picture that several borrow is stored once.
    return {sheet, sheet == "own" ? "loans" : name()};
}

// Each own sprite counts once, however many sheets hold copies.
std::size_t BakedClass::texelCount() const {
    std::size_t count = 0;
    for (int i = 0; i < std::ssize(sprites); ++i) {
        if (!borrowedSprites.contains(i)) count += sprites[i].image.texels.size();
    }
    return count;
}

BakedClass bakeClass(const std::filesystem::path& file, const Definitions& shared, Painter& painter) {
    const Element root = readSvg(file);
    checkVocabulary(root);
    Definitions definitions{&shared};
    definitions.add(root);

    BakedClass baked;
    baked.copiesOn = readSheets(root, file.parent_path().filename().string());
    baked.sheet = baked.copiesOn.front();
    baked.copiesOn.erase(baked.copiesOn.begin());
    baked.keepsLoansWithLenders = isSet(root, "clip:loans", "lender");
    enum class Texels { whole, both, window };
    // Without the attribute this is empty and equals none of the values, so all three flags stay
    // false; otherwise exactly one is set.
    const auto texels = attribute(
        root, "clip:texels",
        oneOf<Texels>({{"whole", Texels::whole}, {"both", Texels::both}, {"window", Texels::window}}));
    baked.wholeTexels = texels == Texels::whole;
    baked.bothForms = texels == Texels::both;
    baked.windowed = texels == Texels::window;
    if (baked.windowed && (baked.sheet != "own" || !baked.copiesOn.empty()))
        throw SourceError(root, "clip:texels=\"window\" needs pages of its own, clip:sheet=\"own\"");
    ClassBaker{root, {}, {definitions, painter, baked}}.bake();
    // The class entry exists only once the baker has run, so the name is set afterwards.
    baked.classes.front().name = file.stem().string();
    return baked;
}

} // namespace vw::bake
