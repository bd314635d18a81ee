#pragma once

#include <initializer_list>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/batches.h"
#include "platform/sdl/page_textures.h"
#include "platform/sdl/sprite_shader.h"

namespace vw {

/// Draws display trees with one vertex buffer, a draw call for each batch, each with the cheaper of two
/// programs that draws it the same. It takes over the GL context that is current when it is made, and what it
/// makes there dies with that context.
class Renderer {
public:
    explicit Renderer(const Library& library);

    /// Clears the framebuffer and draws the displays, bottom to top, stretched over `viewport` (in pixels). A
    /// first quad that is a plate of one colour over the whole screen is not drawn: the viewport is cleared
    /// to its colour instead. A page that it draws and that is not loaded yet is loaded first, whole, so a
    /// frame is never drawn without its pictures: at a change of screen that was not foreseen, the last
    /// picture stays up until the new one is drawn.
    void draw(std::initializer_list<Display*> displays, const Rect& viewport);

    /// Call once a frame, after it is presented: loads some of what the next ones will need.
    void tidy();

    const PageTextures& pages() const { return pages_; }
    /// In the last frame.
    int drawCalls() const { return drawCalls_; }

private:
    /// What the software renderer makes code for: a program, blending, and a form of page.
    struct Way {
        PageFormat format;
        bool mipmapped;
        bool evenWidth; ///< A power of two.
        bool evenHeight;
        bool blended;
        bool plain;
        bool repeated; ///< Across, as a window is.
        bool operator==(const Way&) const = default;
    };
    /// Every way that the library's pages may ask for, each once.
    static std::vector<Way> waysOf(const Library& library);
    void practise(const Way& way);
    void setBlendingAndProgram(bool blended, bool plain);
    void clearViewport(Pixel colour, const Rect& viewport);
    /// Has each page held in a window hold the columns that the frame draws from it, a band for each view.
    void showWindows(std::span<const Batches::Batch> batches);
    /// Of the quad's page, if it is held in a window: the view that it is drawn from.
    int viewOf(const Quad& quad) const;
    void uploadVertices(std::span<const Batches::Batch> batches);
    void addVertices(const Quad& quad, const PageTextures::Place& place);
    void growIndices(std::size_t quadCount);

    const Library& library_;
    PageTextures pages_;
    SpritePrograms programs_;
    GLuint programInUse_ = 0;
    Scene scene_;
    Batches batches_;
    std::unordered_map<const Quad*, int> views_; ///< In this frame, by `showWindows`.
    std::vector<Vertex> vertices_;
    std::size_t indexedQuads_ = 0;
    int drawCalls_ = 0;
};

} // namespace vw
