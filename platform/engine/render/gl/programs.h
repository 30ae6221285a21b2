#pragma once

#include <map>
#include <tuple>

#include "platform/engine/render/device.h"
#include "platform/engine/render/gl/gl_name.h"

namespace Platform::Gl {

/// The shader programs, each with no more in it than its draw calls need, compiled at first use.
class Programs {
public:
    /// Makes the program for `state` current and gives it its settings. Throws std::runtime_error if it does not
    /// compile.
    void Use(const DrawState& state, const Matrix4& worldToClip);

private:
    struct Variant {
        bool textured;
        bool testsAlpha;
        ShaderKind effect;

        auto operator<=>(const Variant&) const = default;
    };

    static void DeleteProgram(GLsizei, const GLuint* name) { glDeleteProgram(*name); }

    struct Program {
        explicit Program(Variant variant);

        Name<DeleteProgram> name{glCreateProgram()};
        GLint worldToClipLocation;
        Matrix4 worldToClip{0};
    };

    std::map<Variant, Program> m_Programs;
};

}  // namespace Platform::Gl
