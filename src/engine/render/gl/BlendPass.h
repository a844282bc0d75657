#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Atlas.h"

namespace engine {

/// Draws lists of blended triangles, with one call for each run that shares an atlas page and a clip rectangle.
class BlendPass {
public:
    explicit BlendPass(RenderStats& stats);

    /// Draws some consecutive commands of the list, none of them a stage. The caller sets the depth test.
    void Draw(const DrawList& list, std::span<const DrawList::Command> commands, const Mat4& viewProjection);
    void ForgetDeadSprites() { m_atlas.ForgetDeadSprites(); }

private:
    RenderStats& m_stats;
    GlProgram m_program;
    GlVertexArray m_layout;
    GlBuffer m_vertices;
    GlBuffer m_indices;
    Atlas m_atlas;
    SpritePtr m_plain;  // for a brush without a sprite
};

/// Confines drawing to the rectangle, or with none lifts the limit.
void SetScissor(const std::optional<Rect>& pixels);

}  // namespace engine
