#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Lighting.h"

namespace engine {

class Component;
class SceneObject;

inline constexpr int kLayerCount = 32;

/// The eye and the light of one pass over a scene.
struct View {
    Mat4 viewProjection{1};
    Quat rotation = kNoRotation;         // of the eye, which looks along its +z
    std::optional<Vec3> eye{};           // none for an orthographic view
    const SceneObject* space = nullptr;  // a stage draws in its object's local space, not in the world's

    std::vector<Lighting> lightings{Lighting{}};
    std::array<std::uint8_t, kLayerCount> lightingOfLayer{};
    Color shadowColor{0.08f, 0.07f, 0.2f, 0.36f};
    float shadowLift = 0.005f;

    Vec3 Right() const { return rotation * Vec3(1, 0, 0); }
    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }
    const Lighting& LightingOf(int layer) const { return lightings[lightingOfLayer[layer]]; }
};

struct MeshInstance {
    Mat4 transform{1};
    Color tint = kWhite;
    Color flash = kClear;
    float glow = 0;
    float outline = 0;  // 1 for an outlined mesh
};

/// Collects what one view shows: opaque meshes grouped for instancing, and everything else as one list of triangles
/// from back to front.
class RenderQueue {
public:
    struct Batch {
        MeshPtr mesh;
        int lighting = 0;  // index into the view's
        bool mirrored = false;
        std::vector<MeshInstance> instances{};
    };

    explicit RenderQueue(View view) : m_view(std::move(view)) {}

    const View& view() const { return m_view; }
    /// From the object's local space to the space that this queue draws in. For a camera that is the world.
    Mat4 TransformOf(const Component& component) const;

    void AddOpaque(const MeshPtr& mesh, const MeshInstance& instance, int layer);
    /// A `oneSurface` mesh shows only its front, as a solid seen through, not its faces inside or behind.
    void AddBlended(const Mesh& mesh, const MeshInstance& instance, int layer, int sortingOrder,
                    bool oneSurface = false);
    /// The list to add unlit triangles to. What is added until the next call is sorted as one thing at `position`.
    DrawList& Blended(Vec3 position, int sortingOrder = 0);

    const std::vector<Batch>& batches() const { return m_batches; }
    DrawList SortedBlended() const;

private:
    struct BlendedItem {
        int sortingOrder;
        float distance;
        DrawList triangles{};
    };

    View m_view;
    std::vector<Batch> m_batches;
    std::unordered_multimap<const Mesh*, std::size_t> m_batchesOfMesh;
    std::vector<BlendedItem> m_blendedItems;
};

QuadCorners QuadAround(Vec3 centre, Vec3 halfRight, Vec3 halfUp);
/// From an object's local space to that of an ancestor, even one that is scaled to nothing.
Mat4 MatrixWithin(const SceneObject& object, const SceneObject& ancestor);

}  // namespace engine
