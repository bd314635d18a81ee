// A clip's frames and its place in the tree. Its size and shape are in clip_geometry.cpp.

#include "platform/clip.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/display.h"
#include "platform/poses.h"

namespace vw {
namespace {

auto findClip(auto& clips, const Clip& clip) {
    return std::ranges::find(clips, &clip, &ClipPtr::get);
}

// Frames count from 1, so a label found at index 4 gives frame 5. If several frames share a label,
// the first one wins.
int frameLabelled(const ClipClass* clipClass, std::string_view label) {
    if (!clipClass) return 1;
    const auto found = std::ranges::find(clipClass->frames, label, &Frame::label);
    return found == clipClass->frames.end() ? 1 : static_cast<int>(found - clipClass->frames.begin()) + 1;
}

} // namespace

Clip::Clip(Display& display, const ClipClass* clipClass) : display_(display), class_(clipClass) {
    ++display_.clipCount_;
}

Clip::~Clip() {
    // The display's handler entry holds a raw pointer to this clip. Clearing it here makes
    // `runHandlers` pass over the entry from now on.
    display_.detachHandler(*this);
    // Children may live on through other owners, and would otherwise keep a `parent_` that points
    // at a dead clip.
    removeChildren();
    --display_.clipCount_;
}

bool Clip::is(ClipName name) const {
    return class_ == &display_.library()[name];
}

int Clip::totalFrames() const {
    return class_ ? static_cast<int>(class_->frames.size()) : 1;
}

std::string_view Clip::currentLabel() const {
    if (!class_) return {};
    // The test lowers `index` before the body runs, so on frame 3 the search visits indices 2, 1
    // and 0, starting with the current frame.
    for (auto index = static_cast<std::size_t>(frame_); index-- > 0;) {
        if (const std::string& label = class_->frames[index].label; !label.empty()) return label;
    }
    return {};
}

void Clip::gotoAndStop(int frame) {
    frame_ = std::clamp(frame, 1, totalFrames());
    stop();
}

void Clip::gotoAndPlay(int frame) {
    gotoAndStop(frame);
    play();
}

void Clip::gotoAndStop(std::string_view label) {
    gotoAndStop(frameLabelled(class_, label));
}

void Clip::gotoAndPlay(std::string_view label) {
    gotoAndPlay(frameLabelled(class_, label));
}

// The clip's own frame moves first, so `present` judges the children by the new one. A child that
// is hidden or left out stands still with all below it, while a stopped clip still ages.
void Clip::advance() {
    ++age_;
    if (playing_) frame_ = frame_ < totalFrames() ? frame_ + 1 : 1;
    for (const ClipPtr& each : children_) {
        if (each->visible && each->present()) each->advance();
    }
}

// `slot_` is set only while the clip hangs under the parent that it was born to, so `parent_`
// needs no test of its own.
bool Clip::present() const {
    return !slot_ || isShownOn(*slot_, parent_->frame_);
}

double Clip::opacity() const {
    if (!visible || !present()) return 0;
    return std::clamp(alpha, 0.0, 1.0) * (slot_ ? poseOf(*slot_, parent_->frame_).alpha : 1);
}

const ClipPtr& Clip::child(std::string_view name) const {
    // `bornWith_` runs parallel to the class's slots, so one index serves both. Without a class it
    // is empty, and `class_` is not touched.
    for (std::size_t index = 0; index < bornWith_.size(); ++index) {
        if (class_->children[index].name == name) return bornWith_[index];
    }
    throw std::out_of_range("the clip has no child named " + std::string(name));
}

void Clip::addChild(ClipPtr child) {
    addChildAt(std::move(child), children_.size());
}

void Clip::addChildAt(ClipPtr child, std::size_t index) {
    // This comes before the index is limited. With children A, B and C, adding A again asks for
    // place 3; its removal leaves two, so the index becomes 2 and A ends up last.
    child->remove();
    child->parent_ = this;
    // Back under its birth parent, a child is placed by that parent's frames again. Under another
    // parent `slot_` stays null, and the clip's own position and scale count alone.
    if (const auto born = findClip(bornWith_, *child); born != bornWith_.end()) {
        child->slot_ = &class_->children[static_cast<std::size_t>(born - bornWith_.begin())];
    }
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + place, std::move(child));
}

void Clip::swapChildren(Clip& a, Clip& b) {
    if (a.parent_ == this && b.parent_ == this)
        std::iter_swap(findClip(children_, a), findClip(children_, b));
}

void Clip::removeChildren() {
    for (const ClipPtr& each : children_) {
        // Cleared before the list is, since `bornWith_` or an outside owner may keep the child
        // alive.
        each->parent_ = nullptr;
        each->slot_ = nullptr;
    }
    children_.clear();
}

void Clip::remove() {
    if (!parent_) return;
    const auto place = findClip(parent_->children_, *this);
    const ClipPtr self = std::move(*place); // The parent may be the last owner.
    parent_->children_.erase(place);
    parent_ = nullptr;
    slot_ = nullptr;
}

bool Clip::onDisplay() const {
    const Clip* top = this;
    while (top->parent_) top = top->parent_;
    return top == &display_.root();
}

} // namespace vw
