#include "platform/sdl/page_upload.h"

#include <GLES2/gl2ext.h>
#include <algorithm>

#include "platform/texel_blocks.h"

namespace vw {

PageUpload::PageUpload(GLuint texture, const Page& page, const std::filesystem::path& folder,
                       bool samplesBlocks)
    : texture_(texture), page_(page), keptInBlocks_(samplesBlocks && page.format == PageFormat::blocks),
      reader_(folder / page.file, page.width) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, page.mipmapLevels,
                   keptInBlocks_ ? GL_COMPRESSED_RGBA_S3TC_DXT5_EXT : GL_RGBA8, page.width, page.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    page.mipmapLevels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

int PageUpload::moveBand() {
    // Pages halve without remainder down to the last level, and a band of a page in blocks is whole blocks
    // at every level.
    const int rows = std::min(bandRowsOf(page_), page_.height - nextRow_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (page_.format == PageFormat::blocks) {
        moveBlocks();
    } else {
        moveTexels(rows);
    }
    nextRow_ += rows;
    return rows * page_.width;
}

void PageUpload::moveTexels(int rows) {
    band_.resize(page_.width, rows);
    reader_.read(band_.pixels);
    for (int level = 0; level < page_.mipmapLevels; ++level) {
        if (level > 0) halve(band_);
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, nextRow_ >> level, band_.width, band_.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, band_.pixels.data());
    }
}

void PageUpload::moveBlocks() {
    for (const BandLevel& part : bandLevels(page_, nextRow_)) {
        blocks_.resize(blockBytes(part.width, part.rows));
        reader_.readBlocks(blocks_);
        if (keptInBlocks_) {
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
