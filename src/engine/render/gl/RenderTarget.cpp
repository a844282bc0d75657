/*
 * Builds an offscreen framebuffer from renderbuffers and passes its picture on, to another
 * framebuffer or into memory. The methods change the framebuffer binding and don't restore it, so
 * the next drawing goes to whatever was bound last.
 */
#include "engine/render/gl/RenderTarget.h"

#include <stdexcept>

namespace engine {

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : m_size(size) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    const auto attach = [&](const GlRenderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // A count of 0 gives ordinary storage with one sample a pixel.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(m_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (samples > 1) attach(m_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("OpenGL ES cannot draw at this screen size.");
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glViewport(0, 0, m_size.x, m_size.y);
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Leaves the destination bound for reading and drawing alike, but the viewport stays as it
    // was.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

Texture RenderTarget::Read() const {
    Texture texture(m_size.x, m_size.y);
    Bind();
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, texture.pixels.data());
    // GL delivers the bottom row first, so rows trade places around the middle: of 5 rows, 0 swaps
    // with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < m_size.y / 2; ++y) {
        std::swap_ranges(&texture.At(0, y), &texture.At(0, y) + m_size.x, &texture.At(0, m_size.y - 1 - y));
    }
    return texture;
}

}  // namespace engine
