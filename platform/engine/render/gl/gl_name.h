/*
 * Ties one OpenGL name to the lifetime of a C++ object that can be moved but not copied, with 0
 * for owning nothing.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace Platform::Gl {

/// Owns one OpenGL object, which must end before its context does.
template <void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() = default;
    explicit Name(GLuint name) : m_Name(name) {}
    explicit Name(void (*generate)(GLsizei, GLuint*)) { generate(1, &m_Name); }
    Name(Name&& other) noexcept : m_Name(std::exchange(other.m_Name, 0)) {}
    // The swap leaves the old name to `other`, whose destructor deletes it.
    Name& operator=(Name&& other) noexcept {
        std::swap(m_Name, other.m_Name);
        return *this;
    }
    ~Name() {
        if (m_Name != 0) Delete(1, &m_Name);
    }

    operator GLuint() const { return m_Name; }

private:
    GLuint m_Name = 0;
};

}  // namespace Platform::Gl
