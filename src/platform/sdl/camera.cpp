/*
 * Draws displays into an offscreen renderbuffer and reads the result back as an image. The
 * constructor sets up the framebuffer and leaves it bound in the window's context, which `shoot`
 * makes current again before it draws.
 */
#include "platform/sdl/camera.h"

#include <algorithm>

namespace vw {
namespace {

constexpr int width = 2 * static_cast<int>(screenWidth);
constexpr int height = 2 * static_cast<int>(screenHeight);

} // namespace

Camera::Camera(const Library& library) : window_("Camera", Window::Mode::offscreen), renderer_(library) {
    GLuint film = 0;
    glGenRenderbuffers(1, &film);
    glBindRenderbuffer(GL_RENDERBUFFER, film);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, film);
}

Image Camera::shoot(std::initializer_list<Display*> displays) {
    window_.makeCurrent();
    renderer_.draw(displays, {0, 0, width, height});

    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    renderer_.tidy();
    // GL counts rows from the bottom.
    for (int y = 0; y < height / 2; ++y) {
        // Each swap settles two rows, the first with the last and so on, so half the height is
        // enough; it is even, so no row is left over.
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
    }
    return image;
}

} // namespace vw
