#pragma once

#include <GLES3/gl3.h>

namespace vw {

/// A corner of a quad, as the shader reads it.
struct Vertex {
    float x, y; ///< In clip space.
    float u, v;
    float red, green, blue; ///< Offsets, 1 to the full range.
    float alpha;
    float cover; ///< How much it hides of what lies below: `alpha` for paint, 0 for light.
};

/// Two programs that draw `Vertex`es alike, the one in use chosen for each draw call.
struct SpritePrograms {
    /// Adds each quad's tint, keeps every colour within its alpha and keeps to the sharper mipmap level.
    GLuint tinted = 0;
    /// The texel times the quad's fade, which the software renderer fills several times as fast: the same
    /// picture where no quad has a tint, no texel a colour beyond its alpha and the page one level.
    GLuint plain = 0;
};

/// Sets the current GL context up to draw `Vertex`es from the bound array buffer, for good: nothing else
/// draws in it. Returns its programs, with `tinted` in use. Throws `std::runtime_error` if the driver
/// refuses either.
SpritePrograms useSpriteShader();

} // namespace vw
