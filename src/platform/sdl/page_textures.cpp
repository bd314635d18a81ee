#include "platform/sdl/page_textures.h"

#include <chrono>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vw {
namespace {

/// Down to an eighth; any smaller and neighbours in an atlas would run into each other.
constexpr int mipmapLevels = 4;
constexpr int ownTexelBudget = 3'500'000;
/// However tight the budget, a page outlasts its last use by this many frames.
constexpr int graceFrames = 5 * framesPerSecond;

/// Left to itself, glibc learns from the first large block that is freed to keep the later ones.
void returnLargeBlocksToTheSystem() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

bool isAtlas(const Page& page) {
    return page.sheet != "own";
}

std::vector<Image> loadMipmap(const std::filesystem::path& file) {
    std::vector<Image> levels;
    levels.push_back(loadPremultiplied(file));
    while (levels.size() < mipmapLevels && levels.back().pixels.size() > 1)
        levels.push_back(halve(levels.back()));
    return levels;
}

} // namespace

PageTextures::PageTextures(const Library& library) : folder_(library.folder) {
    returnLargeBlocksToTheSystem();
    for (const Page& each : library.pages) entries_.push_back({.page = &each, .wanted = isAtlas(each)});
    decodeNextWanted();
}

void PageTextures::expect(int page) {
    Entry& entry = entries_[static_cast<std::size_t>(page)];
    entry.wanted = true;
    entry.lastUsed = frame_;
}

void PageTextures::need(int page) {
    expect(page);
    startDecoding(entries_[static_cast<std::size_t>(page)]);
}

GLuint PageTextures::texture(int page) {
    Entry& entry = entries_[static_cast<std::size_t>(page)];
    if (!entry.texture) upload(entry);
    return entry.texture;
}

void PageTextures::tidy() {
    keepToBudget();
    for (Entry& entry : entries_) {
        if (entry.decoding.valid() &&
            entry.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            upload(entry);
        }
    }
    decodeNextWanted();
    ++frame_;
}

void PageTextures::startDecoding(Entry& entry) {
    if (entry.texture || entry.decoding.valid()) return;
    entry.decoding = std::async(std::launch::async, loadMipmap, folder_ / entry.page->file);
}

/// One at a time, since a page takes twice its memory until it is uploaded. The one asked for last goes
/// first.
void PageTextures::decodeNextWanted() {
    Entry* next = nullptr;
    for (Entry& entry : entries_) {
        if (entry.decoding.valid()) return;
        if (entry.wanted && !entry.texture && (!next || entry.lastUsed > next->lastUsed)) next = &entry;
    }
    if (next) startDecoding(*next);
}

void PageTextures::upload(Entry& entry) {
    const Mipmap levels = entry.decoding.get();
    glGenTextures(1, &entry.texture);
    glBindTexture(GL_TEXTURE_2D, entry.texture);
    glTexStorage2D(GL_TEXTURE_2D, static_cast<GLsizei>(levels.size()), GL_RGBA8, levels[0].width,
                   levels[0].height);
    for (GLint level = 0; const Image& image : levels) {
        glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void PageTextures::keepToBudget() {
    int texels = 0;
    Entry* stalest = nullptr;
    for (Entry& entry : entries_) {
        if (!entry.texture || isAtlas(*entry.page)) continue;
        texels += entry.page->width * entry.page->height;
        if (!stalest || entry.lastUsed < stalest->lastUsed) stalest = &entry;
    }
    if (texels <= ownTexelBudget || frame_ - stalest->lastUsed <= graceFrames) return;
    glDeleteTextures(1, &stalest->texture);
    *stalest = {.page = stalest->page};
}

} // namespace vw
