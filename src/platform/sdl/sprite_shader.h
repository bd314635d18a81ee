#pragma once

namespace vw {

/// A corner of a quad, as the shader reads it.
struct Vertex {
    float x, y; ///< In clip space.
    float u, v;
    float red, green, blue; ///< Offsets, 1 to the full range.
    float alpha;
    float cover; ///< How much it hides of what lies below: `alpha` for paint, 0 for light.
};

/// Sets the current GL context up to draw `Vertex`es from the bound array buffer, for good: nothing else
/// draws in it. Throws `std::runtime_error` if the driver refuses the shader.
void useSpriteShader();

} // namespace vw
