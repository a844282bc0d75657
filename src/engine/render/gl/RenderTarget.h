#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlObjects.h"

namespace engine {

/// A buffer to draw into. One with several samples a pixel also has depth.
class RenderTarget {
public:
    RenderTarget(glm::ivec2 size, int samples);

    glm::ivec2 size() const { return m_size; }
    GLuint framebuffer() const { return m_framebuffer; }

    void Bind() const;
    /// Averages the samples. The destination has the same size.
    void CopyTo(GLuint framebuffer) const;
    /// Only with a single sample.
    Texture Read() const;

private:
    glm::ivec2 m_size;
    GlFramebuffer m_framebuffer;
    GlRenderbuffer m_color;
    GlRenderbuffer m_depth;
};

}  // namespace engine
