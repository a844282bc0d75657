#pragma once

#include <span>

#include "engine/Math.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlObjects.h"
#include "engine/render/gl/RenderTarget.h"

namespace engine {

/// Draws a dark line around outlined meshes, which leave an alpha of 0 wherever they are seen. Working on the picture
/// costs almost no triangles, where a second, swollen copy of each mesh would double them.
class OutlinePass {
public:
    explicit OutlinePass(RenderStats& stats);

    /// `target` has one sample a pixel, and is opaque again afterwards. Only the pixels near `areas` are looked at.
    void Draw(const RenderTarget& target, std::span<const Rect> areas);

private:
    void CopyPicture(const RenderTarget& target);

    RenderStats& m_stats;
    GlProgram m_program;
    GlVertexArray m_layout;
    GlBuffer m_corners;
    GlTexture m_picture;
    glm::ivec2 m_pictureSize{0};
};

}  // namespace engine
