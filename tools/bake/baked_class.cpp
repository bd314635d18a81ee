#include "bake/baked_class.h"

#include "bake/hit_shapes.h"
#include "bake/loans.h"
#include "bake/motion.h"
#include "bake/vocabulary.h"

namespace vw::bake {
namespace {

enum class HitRule { body, box, disc, none };

/// What a class hands down to the children written in it.
struct Heritage {
    Canvas canvas{.bounds = {}, .bleed = 8, .resolution = 2};
    std::vector<const Element*> ancestors;
};

/// What the classes of one file work with.
struct Workshop {
    const Definitions& definitions;
    Painter& painter;
    BakedClass& baked;
};

/// A layer that gives its frames substance: its picture on each, or -1.
struct Substance {
    std::vector<int> pictureOn;
    bool mirrored = false;
};

/// The value of an attribute that can only be on or absent.
bool isSet(const Element& element, const std::string& name, std::string_view word) {
    return attribute(element, name, oneOf<bool>({{word, true}})).has_value();
}

/// Whether an element is never merged with its neighbours.
bool standsAlone(const Element& element) {
    return isClipName(element.name) ||
           std::ranges::any_of(element.attributes, [](const auto& entry) { return isClipName(entry.first); });
}

/// The elements of each layer, bottom to top.
std::vector<std::vector<const Element*>> groupLayers(const Element& parent) {
    std::vector<std::vector<const Element*>> layers;
    for (const Element& element : parent.children) {
        if (!isLayer(element) && !isLoan(element)) continue;
        if (layers.empty() || standsAlone(element) || standsAlone(*layers.back().front()))
            layers.emplace_back();
        layers.back().push_back(&element);
    }
    return layers;
}

void collapseIfStill(std::vector<Pose>& poses) {
    const auto values = [](const Pose& pose) {
        const Matrix& m = pose.matrix;
        return std::tuple{m.a, m.b, m.c, m.d, m.tx, m.ty, pose.alpha, pose.sprite};
    };
    if (std::ranges::all_of(poses, [&](const Pose& pose) { return values(pose) == values(poses.front()); }))
        poses.resize(1);
}

/// The cel at each tick, spread evenly over the ticks that show.
std::vector<int> spreadCels(int celCount, const std::vector<bool>& shown) {
    const auto shownCount = static_cast<int>(std::count(shown.begin(), shown.end(), true));
    std::vector<int> cels;
    int rank = 0;
    for (const bool isShown : shown) {
        cels.push_back(std::min(rank, shownCount - 1) * celCount / shownCount);
        rank += isShown;
    }
    return cels;
}

/// The index of `picture` in `pictures`, where it is added unless it is there. -1 if it is blank.
int intern(std::vector<Picture>& pictures, Picture picture) {
    if (picture.image.texels.empty()) return -1;
    const auto same = std::ranges::find_if(pictures, [&](const Picture& other) {
        return other.area == picture.area && other.image == picture.image;
    });
    const auto index = static_cast<int>(same - pictures.begin());
    if (same == pictures.end()) pictures.push_back(std::move(picture));
    return index;
}

std::vector<Solid> solidsOn(int frame, const std::vector<Substance>& layers,
                            const std::vector<Picture>& pictures) {
    std::vector<Solid> solids;
    for (const auto& [pictureOn, mirrored] : layers) {
        if (pictureOn[frame] >= 0) solids.push_back({&pictures[pictureOn[frame]], mirrored});
    }
    return solids;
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

/// Bakes the root of a file or a `<clip:child>`.
class ClassBaker {
public:
    ClassBaker(const Element& source, Heritage heritage, Workshop workshop)
        : source_(source), heritage_(std::move(heritage)), workshop_(workshop) {}

    /// Returns its index among the file's classes.
    int bake() {
        const auto index = static_cast<int>(workshop_.baked.classes.size());
        workshop_.baked.classes.emplace_back();
        readCanvas();
        readFrames();
        for (const auto& elements : groupLayers(source_)) addLayer(elements);
        for (const Element& element : source_.children) {
            if (element.name == "clip:child" || element.name == "clip:text") addChild(element);
        }
        if (isSet(source_, "clip:bounds", "ink")) fitBoundsToInk();
        addHitShapes();
        workshop_.baked.classes[index] = std::move(clip_);
        return index;
    }

private:
    int frameCount() const { return static_cast<int>(clip_.frames.size()); }

    std::optional<std::vector<bool>> frameSet(const Element& element, const std::string& name) const {
        return attribute(element, name, [&](auto text) { return parseFrames(text, frameCount()); });
    }

    void readCanvas() {
        heritage_.ancestors.push_back(&source_);
        Canvas& canvas = heritage_.canvas;
        canvas.resolution = attribute(source_, "clip:resolution", parsePositive).value_or(canvas.resolution);
        canvas.bleed = attribute(source_, "clip:bleed", parseNumber).value_or(canvas.bleed);
        if (canvas.bleed < 0) throw SourceError(source_, "clip:bleed cannot be negative");
        const Rect viewBox = attribute(source_, "viewBox", parseBox).value_or(Rect{});
        if (viewBox.width > 0 && viewBox.height > 0) canvas.bounds = viewBox;
        if (canvas.bounds.empty())
            throw SourceError(source_, "the root needs a viewBox with a width and a height");
    }

    void readFrames() {
        clip_.frames.resize(attribute(source_, "clip:frames", parseCount).value_or(1));
        for (Frame& frame : clip_.frames)
            frame.bounds = attribute(source_, "viewBox", parseBox).value_or(Rect{});
        hasOwnBounds_.resize(frameCount());
        for (const Element& element : source_.children) {
            if (element.name == "clip:bounds") readBounds(element);
        }
        attribute(source_, "clip:labels", [&](std::string_view text) {
            for (const std::string_view entry : split(text, ";")) {
                const auto words = split(entry, " ");
                if (words.size() != 2)
                    throw ValueError('"' + std::string{entry} + "\" is not \"label frame\"");
                setLabel(source_, parseFrame(words[1], frameCount()), std::string{words[0]});
            }
            return true;
        });
    }

    void readBounds(const Element& element) {
        const Rect box = requiredAttribute(element, "box", parseBox);
        const auto frames =
            requiredAttribute(element, "frames", [&](auto text) { return parseFrames(text, frameCount()); });
        for (int frame = 0; frame < frameCount(); ++frame) {
            if (!frames[frame]) continue;
            clip_.frames[frame].bounds = box;
            hasOwnBounds_[frame] = true;
        }
    }

    void setLabel(const Element& at, int frame, const std::string& label) {
        std::string& current = clip_.frames[frame].label;
        if (!current.empty() && current != label)
            throw SourceError(at, "frame " + std::to_string(frame + 1) + " is already labelled " + current);
        current = label;
    }

    /// The frames that show a layer or a child. Labels the first if the element asks for it.
    std::vector<bool> readShownOn(const Element& element) {
        const auto shownOn = frameSet(element, "clip:on").value_or(std::vector<bool>(frameCount(), true));
        if (const std::string* label = element.find("clip:label"))
            setLabel(element,
                     static_cast<int>(std::find(shownOn.begin(), shownOn.end(), true) - shownOn.begin()),
                     *label);
        return shownOn;
    }

    Canvas canvasFor(const Element& layer, const std::vector<bool>& shownOn) const {
        Rect bounds;
        for (int frame = 0; frame < frameCount(); ++frame) {
            if (shownOn[frame]) bounds = unite(bounds, clip_.frames[frame].bounds);
        }
        Canvas canvas = heritage_.canvas;
        if (bounds.width > 0 && bounds.height > 0) canvas.bounds = bounds;
        canvas.resolution = attribute(layer, "clip:resolution", parsePositive).value_or(canvas.resolution);
        return canvas;
    }

    /// Paints each cel into `pictures` and returns their indices there.
    std::vector<int> paintCels(const std::vector<const Element*>& elements, const Canvas& canvas,
                               std::vector<Picture>& pictures) {
        const Element& head = *elements.front();
        std::vector<int> cels;
        for (Cel cel{0, attribute(head, "clip:cels", parseCount).value_or(1)}; cel.index < cel.count;
             ++cel.index) {
            const std::string svg = standalone(heritage_.ancestors, elements, workshop_.definitions, cel);
            try {
                cels.push_back(intern(pictures, workshop_.painter.paint(svg, canvas)));
            } catch (const ValueError& error) {
                throw SourceError(head, error.what());
            }
        }
        return cels;
    }

    /// Sets a layer's clock and its pose at each tick.
    void animate(Layer& layer, const Element& head, const std::vector<int>& cels) const {
        const auto loop = attribute(head, "clip:loop", parseCount);
        const auto once = attribute(head, "clip:once", parseCount);
        if (loop && once) throw SourceError(head, "a layer takes clip:loop or clip:once, not both");
        layer.clock = loop ? Clock::loop : once ? Clock::once : Clock::frame;
        const int ticks = loop.value_or(once.value_or(frameCount()));
        const bool ownClock = layer.clock != Clock::frame;
        const Motion motion{head, ownClock ? ticks + 1 : ticks};
        const auto celAt = spreadCels(static_cast<int>(cels.size()),
                                      ownClock ? std::vector<bool>(ticks, true) : layer.shownOn);
        for (int tick = 0; tick < ticks; ++tick) {
            layer.poses.push_back(motion.at(tick));
            layer.poses.back().sprite = cels[celAt[tick]];
        }
    }

    void addLayer(const std::vector<const Element*>& elements) {
        const Element& head = *elements.front();
        if (isLoan(head))
            return workshop_.baked.loans.push_back(readLoan(head, readShownOn(head), clip_.layers.size()));
        const bool onlyHit = isSet(head, "clip:role", "hit");
        Layer layer;
        layer.shownOn = readShownOn(head);
        layer.additive = isSet(head, "clip:blend", "add");
        Canvas canvas = canvasFor(head, layer.shownOn);
        if (onlyHit) canvas.resolution = std::max(canvas.resolution, 1.0);
        animate(layer, head, paintCels(elements, canvas, onlyHit ? hitPictures_ : workshop_.baked.sprites));

        Substance substance{{}, isSet(head, "clip:mirror", "yes")};
        for (int frame = 0; frame < frameCount(); ++frame) {
            const Pose& pose = layer.poses[layer.clock == Clock::frame ? frame : 0];
            substance.pictureOn.push_back(layer.shownOn[frame] ? pose.sprite : -1);
        }
        if (onlyHit) return hitLayers_.push_back(substance);
        if (!layer.additive) bodyLayers_.push_back(substance);

        collapseIfStill(layer.poses);
        if (layer.poses.size() == 1 && layer.poses.front().sprite < 0) return;
        clip_.layers.push_back(layer);
        if (!substance.mirrored) return;
        for (Pose& pose : layer.poses) pose.matrix = Matrix{.a = -1} * pose.matrix;
        clip_.layers.push_back(layer);
    }

    void addChild(const Element& element) {
        ChildSlot slot;
        if (const std::string* name = element.find("name")) slot.name = *name;
        if (!slot.name.empty() && std::ranges::count(clip_.children, slot.name, &ChildSlot::name) > 0)
            throw SourceError(element, "there is already a child named " + slot.name);
        slot.shownOn = readShownOn(element);

        const Point at = attribute(element, "at", parsePoint).value_or(Point{});
        const Motion motion{element, frameCount()};
        for (int frame = 0; frame < frameCount(); ++frame) {
            Pose& pose = slot.poses.emplace_back(motion.at(frame));
            pose.matrix = Matrix{.tx = at.x, .ty = at.y} * pose.matrix;
        }
        collapseIfStill(slot.poses);

        if (element.name == "clip:text") {
            slot.text = readText(element);
        } else {
            // A child without bounds may paint wherever its parent may.
            Heritage heritage = heritage_;
            heritage.canvas.bounds.x -= at.x;
            heritage.canvas.bounds.y -= at.y;
            slot.clipClass = ClassBaker{element, heritage, workshop_}.bake();
        }
        clip_.children.push_back(std::move(slot));
    }

    void fitBoundsToInk() {
        for (int frame = 0; frame < frameCount(); ++frame) {
            if (hasOwnBounds_[frame]) continue;
            Rect& bounds = clip_.frames[frame].bounds;
            bounds.x = 0;
            bounds.width =
                std::max(0.0, solidExtent(solidsOn(frame, bodyLayers_, workshop_.baked.sprites)).right());
        }
    }

    std::optional<HitShape> hitShapeOn(int frame, HitRule rule) const {
        const double resolution = heritage_.canvas.resolution;
        const Rect& bounds = clip_.frames[frame].bounds;
        if (const auto drawn = solidsOn(frame, hitLayers_, hitPictures_); !drawn.empty())
            return bodyShape(drawn, resolution);
        if (rule == HitRule::body)
            return bodyShape(solidsOn(frame, bodyLayers_, workshop_.baked.sprites), resolution);
        if (rule == HitRule::disc) return discShape(bounds, resolution);
        if (rule == HitRule::box && !bounds.empty()) return HitShape{bounds, 0, 0, {}};
        return std::nullopt;
    }

    void addHitShapes() {
        const auto rules = oneOf<HitRule>({{"body", HitRule::body},
                                           {"box", HitRule::box},
                                           {"disc", HitRule::disc},
                                           {"none", HitRule::none}});
        const HitRule rule = attribute(source_, "clip:hit", rules).value_or(HitRule::body);
        std::vector<HitShape>& shapes = workshop_.baked.hitShapes;
        for (int frame = 0; frame < frameCount(); ++frame) {
            if (auto shape = hitShapeOn(frame, rule)) {
                clip_.frames[frame].hitShape = static_cast<int>(shapes.size());
                shapes.push_back(*std::move(shape));
            }
        }
    }

    const Element& source_;
    Heritage heritage_;
    Workshop workshop_;
    ClipClass clip_;
    std::vector<bool> hasOwnBounds_;
    std::vector<Substance> bodyLayers_;
    std::vector<Substance> hitLayers_;
    std::vector<Picture> hitPictures_;
};

std::string readSheet(const Element& root, const std::string& group) {
    const auto sheets = oneOf<std::string>(
        {{"battle", "battle"}, {"interface", "interface"}, {"icons", "icons"}, {"own", "own"}});
    if (auto sheet = attribute(root, "clip:sheet", sheets)) return *sheet;
    if (group == "menu" || group == "trader" || group == "results") return "interface";
    if (group == "icons") return "icons";
    if (group == "guides") return "own";
    return "battle";
}

} // namespace

Owner BakedClass::ownerOf(int sprite) const {
    const auto borrowed = borrowedSprites.find(sprite);
    return borrowed == borrowedSprites.end() ? Owner{sheet, name()} : borrowed->second;
}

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
    baked.sheet = readSheet(root, file.parent_path().filename().string());
    ClassBaker{root, {}, {definitions, painter, baked}}.bake();
    baked.classes.front().name = file.stem().string();
    return baked;
}

} // namespace vw::bake
