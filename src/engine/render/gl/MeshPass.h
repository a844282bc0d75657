#pragma once

#include <unordered_map>

#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GlObjects.h"

namespace engine {

/// Draws the opaque batches of a queue, one instanced call each.
class MeshPass {
public:
    explicit MeshPass(RenderStats& stats);

    /// The caller sets the depth test.
    void Draw(const RenderQueue& queue);
    /// Where outlined meshes have been drawn since the last call, in pixels.
    std::vector<Rect> TakeOutlinedAreas() { return std::exchange(m_outlinedAreas, {}); }
    /// Frees the buffers of meshes that are gone. Call it before each frame: a new mesh may have an old one's address.
    void ForgetDeadMeshes();

private:
    struct UploadedMesh {
        std::weak_ptr<const Mesh> source;
        Mesh::Bounds bounds;
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
    };

    const UploadedMesh& Bind(const MeshPtr& mesh);
    void SetLighting(const Lighting& lighting) const;

    RenderStats& m_stats;
    GlProgram m_program;
    GlBuffer m_instances;
    std::unordered_map<const Mesh*, UploadedMesh> m_meshes;
    std::vector<Rect> m_outlinedAreas;
};

}  // namespace engine
