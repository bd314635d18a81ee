#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/asset_names.h"
#include "platform/geometry.h"

namespace vw {

class Clip;
class Display;
class TextField;
struct ChildSlot;
struct ClipClass;
struct FrameHandler;

using ClipPtr = std::shared_ptr<Clip>;

/// Signed offsets, 255 to the full range, added to the colour of every pixel.
struct Tint {
    double red = 0;
    double green = 0;
    double blue = 0;

    friend constexpr Tint operator+(Tint a, Tint b) {
        return {a.red + b.red, a.green + b.green, a.blue + b.blue};
    }
    friend constexpr Tint operator*(Tint a, double factor) {
        return {a.red * factor, a.green * factor, a.blue * factor};
    }
    constexpr Tint operator-() const { return *this * -1; }
    constexpr Tint& operator+=(Tint other) { return *this = *this + other; }
    friend constexpr bool operator==(Tint, Tint) = default;
};

/// A node of the display tree: an instance of a library class, a text field or an empty container.
/// `Display` makes them. A parent owns its children, and draws its own picture below them.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    // Stored as set, and clamped only when drawn. Alpha multiplies and tints add down the tree.
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; ///< Degrees, clockwise.
    double alpha = 1;
    bool visible = true;
    Tint tint;

    Clip(Display& display, const ClipClass* clipClass);
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    Point position() const { return {x, y}; }
    void moveTo(Point to) {
        x = to.x;
        y = to.y;
    }
    void moveBy(Point step) { moveTo(position() + step); }
    void setScale(double scale) { scaleX = scaleY = scale; }
    void growBy(double step) {
        scaleX += step;
        scaleY += step;
    }

    // Size: the bounding box in the parent's space, children included, hidden or not.
    Rect bounds() const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    /// These change one axis's scale and keep its sign. They do nothing to a clip without extent.
    void setWidth(double width);
    void setHeight(double height);
    void setSize(double width, double height) {
        setWidth(width);
        setHeight(height);
    }

    // Frames count from 1. A new clip of several frames plays and loops.
    int currentFrame() const { return frame_; }
    int totalFrames() const;
    /// The label of the nearest labelled frame at or before the current one, or empty.
    std::string_view currentLabel() const;
    bool playing() const { return playing_; }
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    /// A frame out of range means the nearest one.
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    /// A label that the class lacks means frame 1.
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(std::string_view label);
    /// Starts the picture's own motion (flames, wings, a boiling fireball) afresh, for a pooled clip.
    void restartMotion() { age_ = 0; }
    /// Frames for which that motion has run.
    int age() const { return age_; }

    Clip* parent() const { return parent_; }
    const std::vector<ClipPtr>& children() const { return children_; }
    /// The child that the class was born with. Throws `std::out_of_range` if it has none of that name.
    const ClipPtr& child(std::string_view name) const;
    /// These take the child from its former parent; adding a child again brings it to the front.
    void addChild(ClipPtr child);
    void addChildAt(ClipPtr child, std::size_t index);
    void swapChildren(Clip& a, Clip& b);
    void removeChildren();
    /// Takes the clip off its parent, if it has one.
    void remove();
    /// Whether the clip hangs, however deep, under the display's root.
    bool onDisplay() const;

    /// From the clip's space to its parent's.
    Matrix matrix() const;
    /// `alpha` as it is drawn: from 0 to 1, and 0 if the clip is hidden or its parent's frame leaves it out.
    double opacity() const;

    Point toScreen(Point local) const;
    Rect screenBounds() const;
    /// Whether the point lies on the hit shape of the clip or of a child. Ignores alpha and visibility, and
    /// fails for a clip that is not on the display.
    bool hitsPoint(Point screen) const;
    /// From the clip's space to the screen's, as the clip stands now.
    Matrix screenMatrix() const;
    /// Whether the point would lie on the hit shape of the clip or of a child if the clip stood on the screen
    /// by `placement`, a `screenMatrix` kept from before.
    bool hitsPointFrom(const Matrix& placement, Point screen) const;
    /// Whether the two bounding boxes overlap on the screen.
    bool overlaps(const Clip& other) const { return screenBounds().overlaps(other.screenBounds()); }

    bool is(ClipName name) const;
    /// Null for a container or a text field.
    const ClipClass* clipClass() const { return class_; }
    /// Null unless this is a text field.
    TextField* textField() const { return text_.get(); }

private:
    friend class Display;

    /// The sine and cosine of the rotation last asked for: most clips keep their heading for many frames.
    struct Turn {
        double degrees = 0;
        double sine = 0;
        double cosine = 1;
    };

    void advance();
    /// False on the frames of its parent that leave it out.
    bool present() const;
    Rect boundsUnder(const Matrix& transform) const;
    bool hitsFromParent(Point point) const;
    bool hitsLocal(Point point) const;
    void fitScale(double& scale, double Rect::*extent, double wanted);

    Display& display_;
    const ClipClass* class_;
    const ChildSlot* slot_ = nullptr; ///< Set on a child that its parent's frames place.
    std::unique_ptr<TextField> text_;
    Clip* parent_ = nullptr;
    std::vector<ClipPtr> children_;
    /// One for each of the class's slots, wherever the game has since put it.
    std::vector<ClipPtr> bornWith_;
    mutable FrameHandler* handler_ = nullptr;
    mutable Turn turn_;
    int frame_ = 1;
    int age_ = 0;
    bool playing_ = true;
};

} // namespace vw
