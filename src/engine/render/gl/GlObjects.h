#pragma once

#include <span>
#include <utility>

#include <GLES3/gl3.h>

namespace engine {

/// Owns one GL object of the kind that the two functions make and delete.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &m_name); }
    ~GlObject() { Delete(1, &m_name); }
    GlObject(GlObject&& other) noexcept : m_name(std::exchange(other.m_name, 0)) {}

    operator GLuint() const { return m_name; }  // NOLINT(google-explicit-constructor)

private:
    GLuint m_name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

class GlProgram {
public:
    /// The sources come without a version line. Throws when they don't compile or link.
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram() { glDeleteProgram(m_name); }
    GlProgram(const GlProgram&) = delete;

    void Use() const { glUseProgram(m_name); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(m_name, name); }

private:
    GLuint m_name;
};

template <class Items>
void Upload(GLenum target, const GlBuffer& buffer, const Items& items, GLenum usage) {
    const auto bytes = std::as_bytes(std::span(items));
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

/// GL takes offsets into a buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Feeds an attribute with floats from the bound array buffer.
inline void FloatAttribute(GLuint location, int count, std::size_t stride, std::size_t offset, GLuint divisor = 0) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), BufferOffset(offset));
    glVertexAttribDivisor(location, divisor);
}

}  // namespace engine
