#include "platform/sdl/page_upload.h"

#include <algorithm>

namespace vw {
namespace {

/// Halves without remainder down to the last level, as every page does.
constexpr int bandRows = 16;

} // namespace

PageUpload::PageUpload(GLuint texture, const Page& page, const std::filesystem::path& folder)
    : texture_(texture), page_(page), reader_(folder / page.file, page.width) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, page.mipmapLevels, GL_RGBA8, page.width, page.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    page.mipmapLevels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

int PageUpload::moveBand() {
    const int rows = std::min(bandRows, page_.height - nextRow_);
    band_.resize(page_.width, rows);
    reader_.read(band_.pixels);

    glBindTexture(GL_TEXTURE_2D, texture_);
    for (int level = 0; level < page_.mipmapLevels; ++level) {
        if (level > 0) halve(band_);
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, nextRow_ >> level, band_.width, band_.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, band_.pixels.data());
    }
    nextRow_ += rows;
    return rows * page_.width;
}

} // namespace vw
