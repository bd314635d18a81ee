/*
 * Builds trees of clips from the library's classes, steps their frames, runs their handlers and
 * gathers the pages that the renderer should load. A class is built by recursion through its child
 * slots. A clip and its handler point at each other; detaching cuts both links but leaves the
 * entry in the list, which is swept after a run. Expected and foreseen pages are two separate
 * lists, filled through `collectPages` or by sheet, and each is emptied when it is taken.
 */
#include "platform/display.h"

#include <algorithm>
#include <utility>

#include "platform/poses.h"

namespace vw {

// `root_` is declared last because clips use the other members: making the root raises
// `clipCount_`, and its death, which comes before theirs, lowers it again.
Display::Display(const Library& library) : library_(library), root_(makeContainer()) {}

Display::~Display() {
    // Everything is marked first, since the sweep below drops only detached handlers. Clips held
    // by their captures then die while the display's members still exist.
    detachAllHandlers();
    dropDetachedHandlers();
}

ClipPtr Display::makeClip(ClipName name) {
    return instantiate(library_[name]);
}

ClipPtr Display::makeContainer() {
    return std::make_shared<Clip>(*this, nullptr);
}

ClipPtr Display::makeText(std::string_view text, const TextFormat& format, double width, double height) {
    ClipPtr clip = makeContainer();
    clip->text_ = std::make_unique<TextField>(library_.font(format.face), format, width, height);
    clip->text_->setText(text);
    return clip;
}

ClipPtr Display::instantiate(const ClipClass& clipClass) {
    auto clip = std::make_shared<Clip>(*this, &clipClass);
    for (const ChildSlot& slot : clipClass.children) {
        // The child must be in `bornWith_` before `addChild`, which looks there to find its slot.
        const ClipPtr& child = clip->bornWith_.emplace_back(instantiate(slot));
        const Matrix& start = poseOf(slot, 1).matrix;
        // Starting at the slot's frame 1 position lets the slot's later poses count as shifts from
        // it. Turn and scale are left alone, because the pose supplies them.
        child->moveTo({start.tx, start.ty});
        clip->addChild(child);
    }
    return clip;
}

ClipPtr Display::instantiate(const ChildSlot& slot) {
    if (!slot.text) return instantiate(library_.classes[static_cast<std::size_t>(slot.clipClass)]);
    ClipPtr clip = makeContainer();
    clip->text_ = std::make_unique<TextField>(library_.font(slot.text->face), *slot.text);
    return clip;
}

void Display::advance() {
    root_->advance();
}

void Display::attachHandler(Clip& clip, std::function<void()> handler) {
    // The old entry stays in the list, marked, and the new one goes to the end, so a replaced
    // handler loses its place in the order.
    detachHandler(clip);
    handlers_.push_back(std::make_unique<FrameHandler>(FrameHandler{&clip, std::move(handler)}));
    // Each handler has its own allocation, so this pointer holds when the list grows.
    clip.handler_ = handlers_.back().get();
}

// Detaching only marks the handler: it may be the one that is running.
void Display::detachHandler(const Clip& clip) {
    if (FrameHandler* handler = std::exchange(clip.handler_, nullptr)) handler->clip = nullptr;
}

void Display::detachAllHandlers() {
    for (const auto& handler : handlers_) {
        if (handler->clip) detachHandler(*handler->clip);
    }
}

bool Display::hasHandler(const Clip& clip) const {
    return clip.handler_ != nullptr;
}

void Display::runHandlers() {
    // The count is fixed beforehand, so a handler attached during the run waits for the next one.
    // Attaching may also move the list's storage, hence an index instead of an iterator.
    for (std::size_t index = 0, count = handlers_.size(); index < count; ++index) {
        const FrameHandler& handler = *handlers_[index];
        if (!handler.clip) continue;
        // Keeps the clip alive while its own handler runs, even if that handler lets go of the
        // last other owner.
        const ClipPtr held = handler.clip->shared_from_this();
        handler.call();
    }
    dropDetachedHandlers();
}

// A handler that dies here may take clips with it; they mark their own handlers and leave the list alone.
void Display::dropDetachedHandlers() {
    for (auto& handler : handlers_) {
        // An entry marked after the loop has passed it stays until the next sweep; `runHandlers`
        // skips it meanwhile.
        if (!handler->clip) handler.reset();
    }
    std::erase(handlers_, nullptr);
}

void Display::expect(ClipName name, int frame) {
    expect(library_[name], frame);
}

void Display::expect(const Clip& clip) {
    if (const ClipClass* clipClass = clip.clipClass()) expect(*clipClass, clip.currentFrame());
}

void Display::expect(const ClipClass& clipClass, int frame) {
    collectPages(clipClass, frame, expectedPages_);
}

void Display::collectPages(const ClipClass& clipClass, int frame, std::vector<int>& pages) const {
    frame = std::clamp(frame, 1, static_cast<int>(clipClass.frames.size()));
    const auto addPose = [this, &pages](const Pose& pose) {
        // A negative sprite index means that the pose shows no picture.
        if (pose.sprite < 0) return;
        const int page = library_.sprites[static_cast<std::size_t>(pose.sprite)].page;
        if (std::ranges::count(pages, page) == 0) pages.push_back(page);
    };
    for (const Layer& layer : clipClass.layers) {
        if (!isShownOn(layer, frame)) continue;
        // A layer on the frame clock shows one known pose here. With another clock the pose does
        // not follow from the frame, so the pages of all its poses are taken.
        if (layer.clock == Clock::frame) {
            addPose(poseOf(layer, frame, 0));
        } else {
            std::ranges::for_each(layer.poses, addPose);
        }
    }
    for (const ChildSlot& slot : clipClass.children) {
        if (slot.text || !isShownOn(slot, frame)) continue;
        // Children are taken on frame 1, where a new clip starts.
        collectPages(library_.classes[static_cast<std::size_t>(slot.clipClass)], 1, pages);
    }
}

std::vector<int> Display::takeExpectedPages() {
    return std::exchange(expectedPages_, {});
}

void Display::foreseeSheet(std::string_view sheet) {
    for (int page = 0; page < static_cast<int>(library_.pages.size()); ++page) {
        if (library_.pages[static_cast<std::size_t>(page)].sheet == sheet &&
            std::ranges::count(foreseenPages_, page) == 0)
            foreseenPages_.push_back(page);
    }
}

void Display::foresee(ClipName name, int frame) {
    collectPages(library_[name], frame, foreseenPages_);
}

std::vector<int> Display::takeForeseenPages() {
    return std::exchange(foreseenPages_, {});
}

} // namespace vw
