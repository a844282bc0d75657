#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws every camera and then the interface. It needs an OpenGL ES 3.0 context that is current for as long as it
/// lives; nothing else in the engine does.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws into framebuffer 0, at the screen's size.
    void DrawFrame();
    /// Draws a frame and returns its pixels.
    Texture Capture();
    /// Waits until the drawing is done, for measurements.
    void Finish();

    /// Of the last frame.
    const RenderStats& stats() const { return m_stats; }

private:
    class BackEnd;

    RenderStats m_stats;
    std::unique_ptr<BackEnd> m_backEnd;
};

}  // namespace engine
