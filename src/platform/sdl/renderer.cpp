#include "platform/sdl/renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "platform/display.h"

namespace vw {
namespace {

constexpr std::array<Point, 4> quadCorners{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
constexpr std::array<GLuint, 6> quadTriangles{0, 1, 2, 2, 1, 3};
constexpr Matrix designToClipSpace{2 / screenWidth, 0, 0, -2 / screenHeight, -1, 1};

Point cornerOf(const Rect& box, Point corner) {
    return {box.x + corner.x * box.width, box.y + corner.y * box.height};
}

void bindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

/// Whole texels are premultiplied, so never beyond their alpha, where blocks may be, and the sharper level
/// matters only where there are more. A window holds whole texels.
bool mayBeDrawnPlainly(const Page& page) {
    return (page.format == PageFormat::texels || page.windowed) && page.mipmapLevels == 1;
}

/// Where the plain program draws the very picture that the tinted one would.
bool drawsPlainly(const Batches::Batch& batch, const Page& page) {
    return mayBeDrawnPlainly(page) &&
           std::ranges::all_of(batch.quads, [](const Quad* quad) { return quad->tint == Tint{}; });
}

bool isPowerOfTwo(int side) {
    return std::has_single_bit(static_cast<unsigned>(side));
}

template <typename Item>
void fillBuffer(GLenum target, const std::vector<Item>& items, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(Item)), items.data(), usage);
}

} // namespace

Renderer::Renderer(const Library& library) : library_(library), pages_(library) {
    bindNewBuffer(GL_ARRAY_BUFFER);
    bindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    programs_ = useSpriteShader();
    programInUse_ = programs_.tinted;
    glClearColor(0, 0, 0, 1);
    // The software renderer makes code for each way of drawing the first time that it draws it, some 2 to 8
    // ms each: here, before the first frame, rather than in a frame of play or one of the splash's black
    // ones, which it would hold up.
    for (const Way& way : waysOf(library)) practise(way);
}

std::vector<Renderer::Way> Renderer::waysOf(const Library& library) {
    std::vector<Way> ways;
    for (const Page& page : library.pages) {
        // A window is whole texels, in a ring a power of two across that repeats, or as wide as the page, and
        // a band of the page's rows and two more for each view: a page in blocks is a multiple of four high,
        // so no number of such bands is a power of two.
        const PageFormat format = page.windowed ? PageFormat::texels : page.format;
        std::vector<std::pair<bool, bool>> widths{{isPowerOfTwo(page.width), false}};
        std::vector<bool> heights{isPowerOfTwo(page.height)};
        if (page.windowed) {
            widths.emplace_back(true, true);
            heights = {false};
        }
        for (const auto& [evenWidth, repeated] : widths) {
            for (const bool evenHeight : heights) {
                for (const bool blended : {true, false}) {
                    for (const bool plain : {false, true}) {
                        if (plain && !mayBeDrawnPlainly(page)) continue;
                        const Way way{format,  page.mipmapLevels > 1, evenWidth, evenHeight, blended, plain,
                                      repeated};
                        if (std::ranges::find(ways, way) == ways.end()) ways.push_back(way);
                    }
                }
            }
        }
    }
    return ways;
}

void Renderer::tidy() {
    pages_.tidy();
}

void Renderer::draw(std::initializer_list<Display*> displays, const Rect& viewport) {
    scene_.quads.clear();
    scene_.unseen.clear();
    bool screenChanged = false;
    for (Display* display : displays) {
        collectQuads(*display, scene_);
        if (display->takeScreenChange()) screenChanged = true;
    }
    if (screenChanged) pages_.forgetAll();
    for (Display* display : displays) {
        for (const int page : display->takeExpectedPages()) pages_.expect(page);
        for (const int page : display->takeForeseenPages()) pages_.foresee(page);
    }
    chooseCopies(library_, scene_);
    const std::optional<Pixel> plate = takePlate(library_, scene_);
    for (const Sprite* sprite : scene_.unseen) pages_.expect(sprite->page);
    const std::span batches = batches_.sort(library_, scene_.quads);
    for (const Batches::Batch& batch : batches) pages_.keep(batch.page);
    // The last screen's pages go before what this one must still load comes, so that the two are in memory
    // together only as far as the new one's were foreseen.
    pages_.releaseUnwanted();
    showWindows(batches);

    glViewport(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y),
               static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
    glClear(GL_COLOR_BUFFER_BIT);
    if (plate) clearViewport(*plate, viewport);
    uploadVertices(batches);
    std::size_t firstIndex = 0;
    for (const Batches::Batch& batch : batches) {
        const std::size_t indices = batch.quads.size() * quadTriangles.size();
        setBlendingAndProgram(batch.blended, drawsPlainly(batch, pages_.page(batch.page)));
        glBindTexture(GL_TEXTURE_2D, pages_.texture(batch.page));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(firstIndex * sizeof(GLuint)));
        firstIndex += indices;
    }
    drawCalls_ = static_cast<int>(batches.size());
}

void Renderer::showWindows(std::span<const Batches::Batch> batches) {
    views_.clear();
    for (const Batches::Batch& batch : batches) {
        if (!pages_.page(batch.page).windowed || views_.contains(batch.quads.front())) continue;
        PageViews views = viewsOf(batch.page, batches);
        pages_.show(batch.page, views.views);
        views_.merge(views.viewOf);
    }
}

int Renderer::viewOf(const Quad& quad) const {
    const auto found = views_.find(&quad);
    return found == views_.end() ? 0 : found->second;
}

// A few pixels of a small texture of the same form, in a corner of the back buffer, which the first frame
// clears.
void Renderer::practise(const Way& way) {
    const Page page{.width = way.evenWidth ? 16 : 24,
                    .height = way.evenHeight ? 16 : 24,
                    .mipmapLevels = way.mipmapped ? 2 : 1,
                    .format = way.format};
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    PageUpload::makeRoom(page, pages_.forms());
    if (way.repeated) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    vertices_.assign(quadCorners.size(), {});
    for (std::size_t corner = 0; corner < quadCorners.size(); ++corner) {
        vertices_[corner].x = static_cast<float>(quadCorners[corner].x * 0.01 - 1);
        vertices_[corner].y = static_cast<float>(quadCorners[corner].y * 0.01 - 1);
        vertices_[corner].u = static_cast<float>(quadCorners[corner].x);
        vertices_[corner].v = static_cast<float>(quadCorners[corner].y);
    }
    fillBuffer(GL_ARRAY_BUFFER, vertices_, GL_STREAM_DRAW);
    growIndices(1);
    setBlendingAndProgram(way.blended, way.plain);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadTriangles.size()), GL_UNSIGNED_INT, nullptr);
    glDeleteTextures(1, &texture);
}

void Renderer::setBlendingAndProgram(bool blended, bool plain) {
    if (blended) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    const GLuint program = plain ? programs_.plain : programs_.tinted;
    if (program != programInUse_) glUseProgram(programInUse_ = program);
}

// Outside the viewport the window stays black. Where the viewport is the whole window, the renderer sees that
// the scissor cuts nothing and clears as fast as without it.
void Renderer::clearViewport(Pixel colour, const Rect& viewport) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(viewport.x), static_cast<GLint>(viewport.y),
              static_cast<GLsizei>(viewport.width), static_cast<GLsizei>(viewport.height));
    glClearColor(colour.red / 255.0F, colour.green / 255.0F, colour.blue / 255.0F, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 1);
    glDisable(GL_SCISSOR_TEST);
}

void Renderer::uploadVertices(std::span<const Batches::Batch> batches) {
    vertices_.clear();
    for (const Batches::Batch& batch : batches) {
        for (const Quad* quad : batch.quads) addVertices(*quad, pages_.placeOf(batch.page, viewOf(*quad)));
    }
    fillBuffer(GL_ARRAY_BUFFER, vertices_, GL_STREAM_DRAW);
    growIndices(vertices_.size() / quadCorners.size());
}

void Renderer::addVertices(const Quad& quad, const PageTextures::Place& place) {
    const Matrix toClipSpace = designToClipSpace * quad.matrix;
    const Tint tint = quad.tint * (1.0 / 255);
    const Rect area = areaOf(quad);
    const Rect texels = texelsOf(quad);
    for (const Point corner : quadCorners) {
        const Point at = toClipSpace.apply(cornerOf(area, corner));
        const Point texel = cornerOf(texels, corner);
        vertices_.push_back({.x = static_cast<float>(at.x),
                             .y = static_cast<float>(at.y),
                             .u = static_cast<float>(texel.x / place.width),
                             .v = static_cast<float>((texel.y + place.top) / place.height),
                             .red = static_cast<float>(tint.red),
                             .green = static_cast<float>(tint.green),
                             .blue = static_cast<float>(tint.blue),
                             .alpha = static_cast<float>(quad.alpha),
                             .cover = static_cast<float>(quad.additive ? 0 : quad.alpha)});
    }
}

void Renderer::growIndices(std::size_t quadCount) {
    if (quadCount <= indexedQuads_) return;
    indexedQuads_ = std::bit_ceil(quadCount);
    std::vector<GLuint> indices;
    for (std::size_t quad = 0; quad < indexedQuads_; ++quad) {
        const auto firstVertex = static_cast<GLuint>(quad * quadCorners.size());
        for (const GLuint corner : quadTriangles) indices.push_back(firstVertex + corner);
    }
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
}

} // namespace vw
