// Where a clip is, how large it is and which points lie on it.

#include <algorithm>
#include <cmath>

#include "platform/clip.h"
#include "platform/display.h"
#include "platform/poses.h"

namespace vw {
namespace {

// The clip must have a class; both callers test for that first.
const Frame& shownFrame(const Clip& clip) {
    return clip.clipClass()->frames[static_cast<std::size_t>(clip.currentFrame() - 1)];
}

/// In the clip's own space, children aside.
Rect bodyBounds(const Clip& clip) {
    if (clip.clipClass()) return shownFrame(clip).bounds;
    return clip.textField() ? clip.textField()->box() : Rect{};
}

// A text field is hit anywhere in its box, a class where the current frame's hit shape lies. A
// negative index means that the frame has none, and a bare container holds no point itself.
bool bodyHolds(const Clip& clip, const Library& library, Point local) {
    if (!clip.clipClass()) return clip.textField() && clip.textField()->box().contains(local);
    const int index = shownFrame(clip).hitShape;
    return index >= 0 && library.hitShapes[static_cast<std::size_t>(index)].contains(local);
}

/// The slot's pose turns and scales the child where it stands, and shifts it as far as it has moved since
/// frame 1.
Matrix posed(const Matrix& own, const ChildSlot& slot, int parentFrame) {
    const Matrix& first = poseOf(slot, 1).matrix;
    const Matrix& now = poseOf(slot, parentFrame).matrix;
    // The clip's own matrix applies first, then the pose. The shift that this product yields is
    // replaced below, so that the pose does not turn or scale the clip's position.
    Matrix result = now * own;
    // A child moved to x = 50, whose slot goes from 20 on frame 1 to 26 now, is drawn at 50 + 26 -
    // 20 = 56. On frame 1 the shift is nothing.
    result.tx = own.tx + now.tx - first.tx;
    result.ty = own.ty + now.ty - first.ty;
    return result;
}

} // namespace

Matrix Clip::matrix() const {
    if (rotation != turn_.degrees) {
        turn_ = {rotation, std::sin(toRadians(rotation)), std::cos(toRadians(rotation))};
    }
    const Matrix own{
        scaleX * turn_.cosine, scaleX * turn_.sine, -scaleY * turn_.sine, scaleY * turn_.cosine, x, y};
    return slot_ ? posed(own, *slot_, parent_->frame_) : own;
}

Matrix Clip::screenMatrix() const {
    // The parent's matrix stands on the left, so the clip's own applies first. For a clip off the
    // display, the result leads to the space outside its topmost ancestor.
    return parent_ ? parent_->screenMatrix() * matrix() : matrix();
}

Point Clip::toScreen(Point local) const {
    return screenMatrix().apply(local);
}

Rect Clip::boundsUnder(const Matrix& transform) const {
    Rect box = transform.enclose(bodyBounds(*this));
    for (const ClipPtr& each : children_) {
        if (!each->present()) continue;
        // The whole transform is handed down and applied to each body's box, rather than boxing a
        // child's finished box again, which would swell under rotation.
        const Rect childBox = each->boundsUnder(transform * each->matrix());
        // An empty child, such as a bare container, must not stretch the box to where it stands.
        if (!childBox.empty()) box = unite(box, childBox);
    }
    return box;
}

Rect Clip::bounds() const {
    return boundsUnder(matrix());
}

Rect Clip::screenBounds() const {
    return boundsUnder(screenMatrix());
}

void Clip::fitScale(double& scale, double Rect::*extent, double wanted) {
    // A clip that was squeezed flat is measured at full size, so that it can grow again.
    const double former = scale;
    // The sign survives in a zero: a scale of -2 set to width 0 becomes -0.0, and is measured here
    // as -1, so the clip grows back mirrored.
    if (scale == 0) scale = std::copysign(1.0, former);
    // `scale` refers to the clip's own member, which `bounds` reads, so the line above must come
    // first. At scale 2, a width of 100 and a wanted 50 give scale 1. A wanted size below zero
    // counts as zero.
    const double measured = bounds().*extent;
    scale = measured > 0 ? scale * (std::max(wanted, 0.0) / measured) : former;
}

void Clip::setWidth(double width) {
    fitScale(scaleX, &Rect::width, width);
}

void Clip::setHeight(double height) {
    fitScale(scaleY, &Rect::height, height);
}

bool Clip::hitsPoint(Point screen) const {
    const Clip* top = this;
    Matrix transform = matrix();
    for (; top->parent_; top = top->parent_) {
        // Each level below the top is tested, the clip itself included, so one ancestor that its
        // parent's frame leaves out makes the whole branch miss.
        if (!top->present()) return false;
        transform = top->parent_->matrix() * transform;
    }
    return top == &display_.root() && hitsPointFrom(transform, screen);
}

bool Clip::hitsPointFrom(const Matrix& placement, Point screen) const {
    // A matrix with determinant 0 flattens the clip and cannot be undone, so such a clip is hit
    // nowhere.
    return placement.determinant() != 0 && hitsLocal(placement.undo(screen));
}

bool Clip::hitsFromParent(Point point) const {
    if (!present()) return false;
    const Matrix transform = matrix();
    return transform.determinant() != 0 && hitsLocal(transform.undo(point));
}

// The point is in this clip's space. Each child undoes its own matrix in `hitsFromParent` and
// comes back here, down the tree, until something is hit.
bool Clip::hitsLocal(Point point) const {
    return bodyHolds(*this, display_.library(), point) ||
           std::ranges::any_of(children_,
                               [point](const ClipPtr& each) { return each->hitsFromParent(point); });
}

} // namespace vw
