/*
 * Bakes the meshes of several renderers into one, each moved into a common space and tinted
 * through `AppendLook`.
 */
#include "engine/render/CombineMeshes.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"

namespace engine {
namespace {

void AppendLook(Mesh& combined, const MeshRenderer& renderer, const Mat4& transform) {
    if (!renderer.mesh) return;
    // Marks where this renderer's vertices begin, so that an unlit one sets `glow` on its own and
    // leaves earlier, lit ones alone.
    const std::size_t first = combined.vertices.size();
    combined.Append(*renderer.mesh, transform, renderer.tint);
    if (renderer.lit) return;
    for (MeshVertex& vertex : std::span(combined.vertices).subspan(first)) vertex.glow = 1;
}

}  // namespace

Mesh CombineMeshes(std::span<MeshRenderer* const> renderers, const Mat4& worldToLocal) {
    Mesh combined;
    // Takes each renderer given, without asking whether it is enabled.
    for (const MeshRenderer* renderer : renderers) {
        AppendLook(combined, *renderer, worldToLocal * renderer->Object().WorldMatrix());
    }
    return combined;
}

Mesh CombineMeshes(SceneObject& root) {
    Mesh combined;
    for (const MeshRenderer* renderer : root.FindAllInChildren<MeshRenderer>()) {
        // The matrix leads only up to `root`, so where `root` itself stands in the world has no
        // effect.
        if (renderer->IsEnabled()) AppendLook(combined, *renderer, MatrixWithin(renderer->Object(), root));
    }
    return combined;
}

}  // namespace engine
