/*
 * Hands a mesh to the queue as an opaque instance or as blended triangles, and skips what would
 * not show.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderQueue.h"

namespace engine {

void MeshRenderer::Submit(RenderQueue& queue) {
    if (!mesh || mesh->indices.empty() || tint.a <= 0) return;
    const MeshInstance instance{queue.TransformOf(*this), tint, flash, lit ? 0.f : 1.f, outlined ? 1.f : 0.f};
    // An opaque mesh whose tint has faded to an alpha of 0.5 takes the blended path, but as one
    // surface, so its inner faces stay hidden.
    if (blend == Blend::Opaque && tint.a >= 1) {
        queue.AddOpaque(mesh, instance, Object().Layer());
    } else {
        queue.AddBlended(*mesh, instance, Object().Layer(), sortingOrder, blend == Blend::Opaque);
    }
}

MeshRenderer& AddModel(SceneObject& parent, const std::string& name, MeshPtr mesh) {
    auto& renderer = parent.AddChild(name).Add<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    return renderer;
}

}  // namespace engine
