/*
 * Carries a page from its file into a GL texture, band by band from the top. The constructor makes
 * room for every level, then each `moveBand` reads on from where the last one stopped and fills
 * that band's part of each level. Pages of whole texels have their smaller levels computed here,
 * while pages in blocks bring theirs in the file. The format chosen at the start decides how both
 * are sent.
 */
#include "platform/sdl/page_upload.h"

#include <GLES2/gl2ext.h>
#include <algorithm>
#include <utility>

#include "platform/texel_blocks.h"

namespace vw {

// A page in blocks that must be decoded stays red first even if `blueFirst` is set, as
// `moveBlocks` sends the decoded texels unswapped.
GLenum PageUpload::formOf(const Page& page, Forms forms) {
    if (page.format == PageFormat::blocks) return forms.blocks ? GL_COMPRESSED_RGBA_S3TC_DXT5_EXT : GL_RGBA8;
    return forms.blueFirst ? GL_BGRA_EXT : GL_RGBA8;
}

GLenum PageUpload::orderOf(GLenum form) {
    return form == GL_BGRA_EXT ? GL_BGRA_EXT : GL_RGBA;
}

void PageUpload::makeRoom(const Page& page, Forms forms) {
    const GLenum form = formOf(page, forms);
    if (form == GL_BGRA_EXT) {
        // Which the renderer takes only unsized, and so not as storage.
        for (int level = 0; level < page.mipmapLevels; ++level) {
            glTexImage2D(GL_TEXTURE_2D, level, GL_BGRA_EXT, page.width >> level, page.height >> level, 0,
                         GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
        }
        // Levels made one by one leave GL expecting a chain down to a single texel, and without
        // this limit a mipmapped texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, page.mipmapLevels - 1);
    } else {
        glTexStorage2D(GL_TEXTURE_2D, page.mipmapLevels, form, page.width, page.height);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    page.mipmapLevels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // `PageWindow` sets its own repeat across after this call.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

PageUpload::PageUpload(GLuint texture, const Page& page, const std::filesystem::path& folder, Forms forms)
    : texture_(texture), page_(page), form_(formOf(page, forms)), reader_(folder / page.file, page.width) {
    glBindTexture(GL_TEXTURE_2D, texture);
    makeRoom(page, forms);
}

int PageUpload::moveBand() {
    // Pages halve without remainder down to the last level, and a band of a page in blocks is whole blocks
    // at every level.
    const int rows = std::min(bandRowsOf(page_), page_.height - nextRow_);
    // Other textures may have been bound since the last band.
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (page_.format == PageFormat::blocks) {
        moveBlocks();
    } else {
        moveTexels(rows);
    }
    nextRow_ += rows;
    // Counts the full-size level only; `PageTextures` takes this from its allowance for the frame.
    return rows * page_.width;
}

void PageUpload::moveTexels(int rows) {
    // Back to full width, as the last band's halving left the image small.
    band_.resize(page_.width, rows);
    reader_.read(band_.pixels);
    const bool blueFirst = form_ == GL_BGRA_EXT;
    if (blueFirst) {
        for (Pixel& texel : band_.pixels) std::swap(texel.red, texel.blue);
    }
    const GLenum order = orderOf(form_);
    for (int level = 0; level < page_.mipmapLevels; ++level) {
        if (level > 0) halve(band_);
        // A band that starts at row 64 goes to row 32 of level 1 and row 16 of level 2.
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, nextRow_ >> level, band_.width, band_.height, order,
                        GL_UNSIGNED_BYTE, band_.pixels.data());
    }
}

void PageUpload::moveBlocks() {
    for (const BandLevel& part : bandLevels(page_, nextRow_)) {
        blocks_.resize(blockBytes(part.width, part.rows));
        // The reader moves forward through the file, so the parts must be read in the order
        // `bandLevels` gives them.
        reader_.readBlocks(blocks_);
        if (form_ == GL_COMPRESSED_RGBA_S3TC_DXT5_EXT) {
            glCompressedTexSubImage2D(GL_TEXTURE_2D, part.level, 0, part.top, part.width, part.rows,
                                      GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, static_cast<GLsizei>(blocks_.size()),
                                      blocks_.data());
        } else {
            band_.resize(part.width, part.rows);
            decodeBlocks(blocks_, part.width, band_.pixels);
            glTexSubImage2D(GL_TEXTURE_2D, part.level, 0, part.top, part.width, part.rows, GL_RGBA,
                            GL_UNSIGNED_BYTE, band_.pixels.data());
        }
    }
}

} // namespace vw
