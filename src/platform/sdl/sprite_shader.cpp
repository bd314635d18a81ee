/*
 * Builds two GLSL ES programs and fixes the GL state that they share. Both read the same
 * interleaved `Vertex` at the same explicit locations, so one attribute layout serves either and
 * switching programs needs no new setup. Their output is premultiplied colour with a separately
 * faded alpha, which lets a single blend function composite both paint and light.
 */
#include "platform/sdl/sprite_shader.h"

#include <GLES3/gl3.h>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace vw {
namespace {

constexpr const char* vertexSource = R"(#version 300 es
layout(location = 0) in vec4 cornerPlace;
layout(location = 1) in vec3 cornerTint;
layout(location = 2) in vec2 cornerFade;
out vec2 uv;
flat out vec3 tint;
flat out vec2 fade;
void main() {
    gl_Position = vec4(cornerPlace.xy, 0., 1.);
    uv = cornerPlace.zw;
    tint = cornerTint;
    fade = cornerFade;
})";

// Texels are premultiplied, so the offset is too. The bias keeps to the sharper mipmap level until a sprite
// is drawn at nearly half its size.
constexpr const char* fragmentSource = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
in vec2 uv;
flat in vec3 tint;
flat in vec2 fade;
out vec4 colour;
void main() {
    vec4 texel = texture(page, uv, -0.4);
    colour = vec4(clamp(texel.rgb + tint * texel.a, 0., texel.a) * fade.x, texel.a * fade.y);
})";

// The texel times its fade, which the software renderer fills several times as fast as anything more.
constexpr const char* plainVertexSource = R"(#version 300 es
layout(location = 0) in vec4 cornerPlace;
layout(location = 2) in vec2 cornerFade;
out vec2 uv;
flat out vec4 fade;
void main() {
    gl_Position = vec4(cornerPlace.xy, 0., 1.);
    uv = cornerPlace.zw;
    fade = cornerFade.xxxy;
})";

// `fade` holds alpha three times, then cover. For light at alpha 0.5, the texel (0.4, 0.2, 0, 1)
// becomes (0.2, 0.1, 0, 0): it adds colour and hides nothing below.
constexpr const char* plainFragmentSource = R"(#version 300 es
precision highp float;
uniform highp sampler2D page;
in vec2 uv;
flat in vec4 fade;
out vec4 colour;
void main() {
    colour = texture(page, uv) * fade;
})";

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    // The compile status is not read here: a shader that failed to compile makes the link fail,
    // and `linkProgram` throws then.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

GLuint linkProgram(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, vertex);
    attachShader(program, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    std::array<char, 256> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("the graphics driver refuses the sprite shader: ") + log.data());
}

// `offset` counts bytes into the buffer bound to `GL_ARRAY_BUFFER` at the time of the call, so
// that buffer must be bound beforehand. Refilling the same buffer later keeps the layout valid.
void describeAttribute(GLuint location, GLint floats, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
}

} // namespace

SpritePrograms useSpriteShader() {
    const SpritePrograms programs{.tinted = linkProgram(vertexSource, fragmentSource),
                                  .plain = linkProgram(plainVertexSource, plainFragmentSource)};
    glUseProgram(programs.tinted);
    // Comes after both links, since compiling again would bring the compiler back.
    glReleaseShaderCompiler(); // Its tables take six megabytes.
    describeAttribute(0, 4, offsetof(Vertex, x));
    describeAttribute(1, 3, offsetof(Vertex, red));
    describeAttribute(2, 2, offsetof(Vertex, alpha));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    return programs;
}

} // namespace vw
