/*
 * Gathers the drawing of one view. Opaque instances are batched by mesh, lighting and mirroring;
 * blended meshes are placed, lit and culled here and become plain triangles. Each Blended call
 * opens an item with its own depth, and SortedBlended joins the items into one list once
 * everything has been submitted.
 */
#include "engine/render/RenderQueue.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Component.h"

namespace engine {

Mat4 RenderQueue::TransformOf(const Component& component) const {
    const SceneObject& object = component.Object();
    return m_view.space ? MatrixWithin(object, *m_view.space) : object.WorldMatrix();
}

void RenderQueue::AddOpaque(const MeshPtr& mesh, const MeshInstance& instance, int layer) {
    const int lighting = m_view.lightingOfLayer[layer];
    // Mirroring reverses the winding of the triangles, so such instances get a batch of their own.
    const bool mirrored = glm::determinant(glm::mat3(instance.transform)) < 0;
    for (auto [entry, end] = m_batchesOfMesh.equal_range(mesh.get()); entry != end; ++entry) {
        Batch& batch = m_batches[entry->second];
        if (batch.lighting == lighting && batch.mirrored == mirrored) return batch.instances.push_back(instance);
    }
    // Stores an index because the vector's growth moves the batches. The batch shares ownership of
    // the mesh, so the address used as key can't pass to another mesh meanwhile.
    m_batchesOfMesh.emplace(mesh.get(), m_batches.size());
    m_batches.push_back({mesh, lighting, mirrored, {instance}});
}

void RenderQueue::AddBlended(const Mesh& mesh, const MeshInstance& instance, int layer, int sortingOrder,
                             bool oneSurface) {
    // Append also applies the tint and keeps mirrored triangles facing outwards, which the test
    // for fronts below relies on.
    Mesh placed;
    placed.Append(mesh, instance.transform, instance.tint);

    const Lighting& lighting = m_view.LightingOf(layer);
    const Vec3 towardsEye = -m_view.Forward();
    std::vector<DrawVertex> vertices;
    vertices.reserve(placed.vertices.size());
    for (const MeshVertex& vertex : placed.vertices) {
        const bool unlit = std::max(vertex.glow, instance.glow) >= 1;
        const Color color = unlit ? vertex.color : lighting.Shade(vertex, towardsEye);
        // The flash takes on the surface's alpha, so it changes the colour but not how see-through
        // it is. Its own alpha is the strength: 0.5 goes halfway.
        vertices.push_back({vertex.position, {}, Lerp(color, instance.flash.WithAlpha(color.a), instance.flash.a)});
    }

    std::vector<std::uint32_t> fronts;
    for (std::size_t i = 0; i < placed.indices.size(); i += 3) {
        const std::uint32_t a = placed.indices[i], b = placed.indices[i + 1], c = placed.indices[i + 2];
        const Vec3 corner = vertices[a].position;
        const Vec3 front = glm::cross(vertices[b].position - corner, vertices[c].position - corner);
        // With an eye, the direction differs from triangle to triangle; an orthographic view has
        // one for all. Triangles seen edge-on are dropped too.
        if (glm::dot(front, m_view.eye ? *m_view.eye - corner : towardsEye) > 0) fronts.insert(fronts.end(), {a, b, c});
    }
    Blended(instance.transform[3], sortingOrder).AddTriangles({.oneSurface = oneSurface}, vertices, fronts);
}

// The depth is measured along the view direction, not as the distance from the eye. The reference
// points into a vector, so the next call may invalidate it.
DrawList& RenderQueue::Blended(Vec3 position, int sortingOrder) {
    return m_blendedItems.emplace_back(BlendedItem{sortingOrder, glm::dot(position, m_view.Forward())}).triangles;
}

DrawList RenderQueue::SortedBlended() const {
    std::vector<const BlendedItem*> items;
    for (const BlendedItem& item : m_blendedItems) items.push_back(&item);
    // Lower orders come first, then greater depths: depths 2 and 5 in order 0 and 9 in order 1 are
    // drawn as 5, 2, 9. Being stable, the sort keeps ties in the order they were submitted, so
    // they don't flicker.
    std::stable_sort(items.begin(), items.end(), [](const BlendedItem* a, const BlendedItem* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->distance > b->distance;
    });
    DrawList sorted;
    for (const BlendedItem* item : items) sorted.Append(item->triangles);
    return sorted;
}

// Goes round from the lower left by way of the lower right.
QuadCorners QuadAround(Vec3 centre, Vec3 halfRight, Vec3 halfUp) {
    return {centre - halfRight - halfUp, centre + halfRight - halfUp, centre + halfRight + halfUp,
            centre - halfRight + halfUp};
}

// Multiplies the local placements from below the ancestor down to the object. Going through world
// matrices would need the inverse of the ancestor's, which a scale of 0 doesn't have. The
// ancestor's own placement is left out.
Mat4 MatrixWithin(const SceneObject& object, const SceneObject& ancestor) {
    if (&object == &ancestor || !object.Parent()) return Mat4(1);
    const Mat4 placed = glm::translate(MatrixWithin(*object.Parent(), ancestor), object.LocalPosition());
    return glm::scale(placed * glm::mat4_cast(object.LocalRotation()), object.LocalScale());
}

}  // namespace engine
