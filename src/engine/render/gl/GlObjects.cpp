/*
 * Compiles a vertex and a fragment shader and links them into one program, throwing with the
 * driver's log when either step fails. Linking comes last because it works on the shaders attached
 * by then.
 */
#include "engine/render/gl/GlObjects.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\n";

using InfoLog = std::array<char, 1024>;

void AttachShader(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const char* sources[] = {kPreamble, source};
    // GL joins the strings in order, so the version line comes first, as GLSL ES demands. Null
    // lengths mean that both strings end in a zero byte.
    glShaderSource(shader, 2, sources, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // While the program holds the shader, this only marks it, and it goes when the program does.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
}

}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) : m_name(glCreateProgram()) {
    AttachShader(m_name, GL_VERTEX_SHADER, vertexSource);
    AttachShader(m_name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(m_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &linked);
    if (linked) return;
    InfoLog log{};
    glGetProgramInfoLog(m_name, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("Shaders do not link: ") + log.data());
}

}  // namespace engine
