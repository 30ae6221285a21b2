/*
 * Builds shader programs on demand from one vertex and one fragment source, whose #if branches are
 * switched by a preamble of defines. Use looks up the variant for a draw state, makes it current
 * and uploads the matrix and effect values, so it must come before the draw call. The first use of
 * a variant pays for compiling, and a failure surfaces there as an exception.
 */
#include "platform/engine/render/gl/programs.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Platform::Gl {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 worldToClip;
out vec4 vColor;
#if TEXTURED || WIPE
out vec2 vUv;
#endif
#if HIGHLIGHT_MASK
out vec2 vViewport;
#endif

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    vColor = color;
#if TEXTURED || WIPE
    vUv = uv;
#endif
#if HIGHLIGHT_MASK
    vViewport = gl_Position.xy / gl_Position.w * 0.5 + 0.5;
#endif
})";

// Coverage is 1 where the mask shows and 0 in the hole, and scales colour and alpha alike.
// `_Width` and `_Height` reach from the centre, so 0.2 makes a hole 0.4 wide. Shape 0 has no hole,
// 2 is a circle of the larger reach, 3 rounds the corners, and other values give a plain
// rectangle. The wipe is clear up to `_Radium` from the middle and full 0.05 further out.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec4 vColor;
out vec4 result;
#if TEXTURED || WIPE
in vec2 vUv;
#endif

#if HIGHLIGHT_MASK
in vec2 vViewport;
uniform float _CenterX, _CenterY, _Width, _Height, _Radio, _Shape, _Radium, _CheckEdge;
uniform vec4 _Edge;

// Negative inside the hole; in widths of the view.
float DistanceToHole() {
    vec2 scale = vec2(1.0, _Radio);
    vec2 offset = abs(vViewport - vec2(_CenterX, _CenterY)) * scale;
    vec2 reach = vec2(_Width, _Height) * scale;
    if (_Shape == 2.0) return length(offset) - max(reach.x, reach.y);
    float corner = _Shape == 3.0 ? min(_Radium, min(reach.x, reach.y)) : 0.0;
    vec2 beyond = offset - reach + corner;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - corner;
}

float Coverage() {
    float pixel = fwidth(vViewport.x);
    bool pastEdge = any(lessThan(vViewport, _Edge.xy)) || any(greaterThan(vViewport, _Edge.zw));
    return _Shape == 0.0 || (_CheckEdge > 0.0 && pastEdge) ? 1.0 : smoothstep(-pixel, pixel, DistanceToHole());
}
#elif WIPE
uniform float _Radium;

float Coverage() {
    return smoothstep(0.0, 0.05, distance(vUv, vec2(0.5)) - _Radium);
}
#endif

void main() {
    result = vColor;
#if TEXTURED
    result *= texture(picture, vUv);
#endif
#if HIGHLIGHT_MASK || WIPE
    result *= Coverage();
#endif
#if TESTS_ALPHA
    if (result.a < 0.5) discard;
#endif
})";

void Attach(GLuint program, GLenum stage, const std::string& preamble, const char* body) {
    const GLuint shader = glCreateShader(stage);
    const std::array sources = {preamble.c_str(), body};
    glShaderSource(shader, sources.size(), sources.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; OpenGL keeps it while it is attached to the program.
    glDeleteShader(shader);
}

/// A uniform that the program lacks has the location -1, which OpenGL ignores.
void SetEffect(GLuint program, const Material& effect) {
    for (const char* name :
         {"_CenterX", "_CenterY", "_Width", "_Height", "_Radio", "_Shape", "_Radium", "_CheckEdge"}) {
        glUniform1f(glGetUniformLocation(program, name), effect.GetFloat(name));
    }
    const Vector4 edge = effect.GetVector("_Edge");
    glUniform4fv(glGetUniformLocation(program, "_Edge"), 1, &edge.x);
}

}  // namespace

Programs::Program::Program(Variant variant) {
    // GLSL wants the version ahead of all other code, so it opens the preamble. The `:d` prints
    // flags as 0 or 1, which #if can test.
    const std::string preamble = fmt::format(
        "#version 300 es\n#define TEXTURED {:d}\n#define TESTS_ALPHA {:d}\n#define HIGHLIGHT_MASK {:d}\n"
        "#define WIPE {:d}\nprecision highp float;\n",
        variant.textured, variant.testsAlpha, variant.effect == ShaderKind::HighlightMask,
        variant.effect == ShaderKind::Wipe);
    Attach(name, GL_VERTEX_SHADER, preamble, kVertexShader);
    Attach(name, GL_FRAGMENT_SHADER, preamble, kFragmentShader);
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // A program with a stage that failed to compile does not link either, so this one check covers
    // both shaders.
    if (linked == GL_FALSE) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(name, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("A shader does not compile: {}", log.data()));
    }
    worldToClipLocation = glGetUniformLocation(name, "worldToClip");
}

void Programs::Use(const DrawState& state, const Matrix4& worldToClip) {
    const Variant variant{state.texture != nullptr, state.testsAlpha,
                          state.effect ? state.effect->shaderKind() : ShaderKind::Sprite};
    // Constructs, and so compiles, only when the variant is new; otherwise the stored program is
    // returned.
    Program& program = m_Programs.try_emplace(variant, variant).first->second;
    glUseProgram(program.name);
    // Uniforms belong to their program and outlast a switch to another, so each program remembers
    // its own last matrix and an unchanged one is not sent again.
    if (std::exchange(program.worldToClip, worldToClip) != worldToClip) {
        glUniformMatrix4fv(program.worldToClipLocation, 1, GL_FALSE, &worldToClip[0].x);
    }
    if (state.effect) SetEffect(program.name, *state.effect);
}

}  // namespace Platform::Gl
