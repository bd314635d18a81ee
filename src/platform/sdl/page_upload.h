#pragma once

#include <GLES3/gl3.h>

#include "platform/library.h"
#include "platform/page_file.h"
#include "platform/sdl/image.h"

namespace vw {

/// A page on its way from its file into a texture. It goes a band of rows at a time, so the work can be
/// spread over frames and the page is never in memory twice.
class PageUpload {
public:
    /// What the context keeps as it is.
    struct Forms {
        bool blocks = false; ///< Else a page in blocks is kept in whole texels.
        /// Texels blue first, which the software renderer fills far faster. Else red first.
        bool blueFirst = false;
    };

    /// The texture's internal format for the page.
    static GLenum formOf(const Page& page, Forms forms);
    /// The order of whole texels as they are sent to a texture of that format.
    static GLenum orderOf(GLenum form);
    /// Gives the bound texture, which must be new, room for the page, and says how it is sampled.
    static void makeRoom(const Page& page, Forms forms);

    /// Gives the texture, which must be new, room for the page.
    PageUpload(GLuint texture, const Page& page, const std::filesystem::path& folder, Forms forms);

    /// Returns the number of texels that it moved. Throws `std::runtime_error` if the file is missing or
    /// damaged.
    int moveBand();
    bool done() const { return nextRow_ == page_.height; }

private:
    void moveTexels(int rows);
    void moveBlocks();

    GLuint texture_;
    const Page& page_;
    GLenum form_; ///< `formOf` the page.
    PageReader reader_;
    Image band_;
    std::vector<std::byte> blocks_;
    int nextRow_ = 0;
};

} // namespace vw
