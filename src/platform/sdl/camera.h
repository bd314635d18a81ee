#pragma once

#include "platform/sdl/renderer.h"
#include "platform/sdl/window.h"

namespace vw {

/// Takes 640 x 960 pictures of display trees with the game's renderer. It needs no display.
class Camera {
public:
    explicit Camera(const Library& library);

    Image shoot(std::initializer_list<Display*> displays);

    const Renderer& renderer() const { return renderer_; }

private:
    Window window_;
    Renderer renderer_;
};

} // namespace vw
