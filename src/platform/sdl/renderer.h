#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "platform/batches.h"
#include "platform/sdl/page_textures.h"
#include "platform/sdl/sprite_shader.h"

namespace vw {

/// Draws display trees with one shader and one vertex buffer, a draw call for each batch. It takes over the
/// GL context that is current when it is made, and what it makes there dies with that context.
class Renderer {
public:
    enum class ScreenChange {
        drawnAtOnce,
        /// The screen stays black until every page of the new screen's first frame is loaded, a part in each
        /// frame, and meanwhile the game is to wait (`covering`), so that no frame of play waits for a page.
        coveredUntilLoaded,
    };

    explicit Renderer(const Library& library, ScreenChange screenChange = ScreenChange::drawnAtOnce);

    /// Clears the framebuffer and draws the displays, bottom to top, stretched over `viewport` (in pixels).
    void draw(std::initializer_list<Display*> displays, const Rect& viewport);
    /// The new screen's pages are still loading behind a black screen; the displays should not move on.
    bool covering() const;

    /// Call once a frame, after it is presented: loads some of what the next ones will need.
    void tidy() { pages_.tidy(covering()); }

    const PageTextures& pages() const { return pages_; }
    /// In the last frame.
    int drawCalls() const { return drawCalls_; }

private:
    void uploadVertices(std::span<const Batches::Batch> batches);
    void addVertices(const Quad& quad, const Page& page);
    void growIndices(std::size_t quadCount);

    const Library& library_;
    ScreenChange screenChange_;
    PageTextures pages_;
    Scene scene_;
    Batches batches_;
    std::vector<Vertex> vertices_;
    std::size_t indexedQuads_ = 0;
    int drawCalls_ = 0;
    bool drawnBefore_ = false;
    std::vector<int> awaitedPages_; ///< The new screen's, while it is covered.
};

} // namespace vw
