#include "platform/sdl/page_textures.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace vw {
namespace {

constexpr int framesKeptIfDrawn = 2 * framesPerSecond;
/// A window is read again in a few milliseconds, and one that is no longer drawn nor expected only holds
/// memory: at a change of sector both skies change at once, and the old ones' windows would stay beside the
/// new ones for seconds.
constexpr int framesKeptIfShownInAWindow = 2;
constexpr int framesKeptIfExpected = 6 * framesPerSecond;
/// Two or three milliseconds' work, which loads a sky in four frames.
constexpr int texelsAheadPerFrame = 250'000;
/// No frame of play foresees a screen, so its pages come four times as fast: the menu's, in the ten frames
/// between the results' Finish and the hub.
constexpr int texelsForeseenPerFrame = 4 * texelsAheadPerFrame;

bool hasExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const GLubyte* extension = glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i));
        if (extension != nullptr && reinterpret_cast<const char*>(extension) == name) return true;
    }
    return false;
}

} // namespace

PageTextures::PageTextures(const Library& library)
    : folder_(library.folder), forms_{.blocks = hasExtension("GL_EXT_texture_compression_s3tc"),
                                      .blueFirst = hasExtension("GL_EXT_texture_format_BGRA8888")} {
    for (const Page& each : library.pages) {
        if (!std::filesystem::exists(folder_ / each.file))
            throw std::runtime_error("cannot find the picture " + (folder_ / each.file).string());
        entries_.push_back({.page = &each});
    }
}

void PageTextures::expect(int page) {
    keep(page, framesKeptIfExpected);
}

void PageTextures::foresee(int page) {
    Entry& entry = entries_[static_cast<std::size_t>(page)];
    // Until the frame after the next, so that it is still wanted when the next frame is tidied.
    entry.foreseenUntil = std::max(entry.foreseenUntil, frame_ + 2);
}

void PageTextures::keep(int page) {
    keepDrawn(page);
}

PageTextures::Entry& PageTextures::keepDrawn(int page) {
    const bool windowed = this->page(page).windowed;
    return keep(page, windowed ? framesKeptIfShownInAWindow : framesKeptIfDrawn);
}

void PageTextures::forgetAll() {
    for (Entry& entry : entries_) {
        entry.keptUntil = std::min(entry.keptUntil, frame_);
        entry.foreseenUntil = std::min(entry.foreseenUntil, frame_);
    }
}

void PageTextures::show(int page, std::span<const Columns> views) {
    Entry& entry = keepDrawn(page);
    if (!entry.page->windowed) return;
    if (!entry.window)
        entry.window = std::make_unique<PageWindow>(*entry.page, folder_ / entry.page->file, forms_);
    entry.window->show(views);
}

GLuint PageTextures::texture(int page) {
    Entry& entry = keepDrawn(page);
    if (entry.page->windowed) {
        if (!entry.window) throw std::logic_error("a page held in a window is drawn before it is shown");
        return entry.window->texture();
    }
    while (!entry.loaded()) loadBand(entry);
    return entry.texture;
}

PageTextures::Place PageTextures::placeOf(int page, int view) const {
    const Entry& entry = entries_[static_cast<std::size_t>(page)];
    if (!entry.page->windowed) return {entry.page->width, entry.page->height, 0};
    const PageWindow& window = *entry.window;
    return {window.width(), window.height(), window.top(view)};
}

void PageTextures::tidy() {
    ++frame_;
    releaseUnwanted();
    loadAhead(texelsAheadPerFrame);
    loadForeseen(texelsForeseenPerFrame);
}

std::int64_t PageTextures::bytesHeld() const {
    std::int64_t bytes = 0;
    for (const Entry& entry : entries_) {
        if (entry.texture != 0 || entry.window) bytes += bytesOf(entry);
    }
    return bytes;
}

PageTextures::Entry& PageTextures::keep(int page, int frames) {
    Entry& entry = entries_[static_cast<std::size_t>(page)];
    entry.keptUntil = std::max(entry.keptUntil, frame_ + frames);
    return entry;
}

/// What the entry holds once loaded; a page held in a window holds its window.
std::int64_t PageTextures::bytesOf(const Entry& entry) const {
    if (entry.page->windowed) return entry.window ? entry.window->bytes() : 0;
    const Page& page = *entry.page;
    const std::int64_t texelBytes = forms_.blocks && page.format == PageFormat::blocks ? 1 : 4;
    std::int64_t bytes = 0;
    for (int level = 0; level < page.mipmapLevels; ++level)
        bytes += texelBytes * (page.width >> level) * (page.height >> level);
    return bytes;
}

/// Returns the number of texels loaded.
int PageTextures::loadBand(Entry& entry) {
    if (entry.texture == 0) {
        glGenTextures(1, &entry.texture);
        entry.upload = std::make_unique<PageUpload>(entry.texture, *entry.page, folder_, forms_);
    }
    const int texels = entry.upload->moveBand();
    if (entry.upload->done()) entry.upload.reset();
    return texels;
}

// A page held in a window is loaded when it is shown, as far as it is shown.
void PageTextures::loadAhead(int allowance) {
    for (Entry& entry : entries_) {
        if (entry.page->windowed) continue;
        while (allowance > 0 && frame_ < entry.keptUntil && !entry.loaded()) allowance -= loadBand(entry);
    }
}

// What is expected comes first: it is sure to be drawn. The pages held for a screen to come are those that
// fit beside what this one holds, taken in turn, and they are chosen afresh as that room changes: this screen
// holds a page for two seconds after its last use, and a small page that came meanwhile must not then keep
// out a larger one that comes before it, for the new screen's first frame to load whole.
void PageTextures::loadForeseen(int allowance) {
    std::int64_t room = foreseenBytesAtMost;
    for (const Entry& entry : entries_) {
        if ((entry.texture != 0 || entry.window) && !isOnlyForeseen(entry)) room -= bytesOf(entry);
    }
    for (Entry& entry : entries_) {
        if (frame_ >= entry.foreseenUntil || entry.page->windowed) continue;
        // What this screen wants as well is held in any case.
        if (isOnlyForeseen(entry)) {
            const std::int64_t bytes = bytesOf(entry);
            if (bytes > room) {
                letGo(entry);
                continue;
            }
            room -= bytes;
        }
        while (allowance > 0 && !entry.loaded()) allowance -= loadBand(entry);
    }
}

bool PageTextures::isOnlyForeseen(const Entry& entry) const {
    return frame_ < entry.foreseenUntil && frame_ >= entry.keptUntil;
}

void PageTextures::releaseUnwanted() {
    for (Entry& entry : entries_) {
        if (frame_ >= std::max(entry.keptUntil, entry.foreseenUntil)) letGo(entry);
    }
}

void PageTextures::letGo(Entry& entry) {
    entry.window.reset();
    if (entry.texture == 0) return;
    glDeleteTextures(1, &entry.texture);
    entry.texture = 0;
    entry.upload.reset();
}

} // namespace vw
