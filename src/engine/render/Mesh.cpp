/*
 * Builds meshes by appending placed copies of others, measures them, and shares finished ones by
 * name.
 */
#include "engine/render/Mesh.h"

#include <map>
#include <string>

#include "engine/Shared.h"

namespace engine {
namespace {

// The transparent comparator lets find take a string_view without making a string.
struct MeshLibrary {
    std::map<std::string, MeshPtr, std::less<>> meshes;
};

}  // namespace

void Mesh::Append(const Mesh& other, const Mat4& transform, Color tint) {
    const glm::mat3 linear(transform);
    // A mirroring transform reverses the winding and the sign of the cofactors. Both are undone,
    // or fronts and normals would point inwards.
    const bool mirrors = glm::determinant(linear) < 0;
    // The cofactors stand in for the inverse transpose, which a flattening transform doesn't have.
    const glm::mat3 normalTransform = glm::mat3(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                                                glm::cross(linear[0], linear[1])) *
                                      (mirrors ? -1.f : 1.f);

    // Taken before any vertex is added, as the other mesh's indices count from its own first
    // vertex.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (MeshVertex vertex : other.vertices) {
        vertex.position = linear * vertex.position + Vec3(transform[3]);
        const Vec3 normal = normalTransform * vertex.normal;
        // Scaling z to 0 turns the normal (1, 0, 0) into a zero vector, which can't be normalized;
        // such a vertex keeps the normal it had.
        if (const float length = glm::length(normal); length > 0) vertex.normal = normal / length;
        vertex.color = vertex.color * tint;
        vertices.push_back(vertex);
    }
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        indices.push_back(first + other.indices[i + (mirrors ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (mirrors ? 1 : 2)]);
    }
}

Mesh::Bounds Mesh::CalculateBounds() const {
    if (vertices.empty()) return {};
    // Starts from a real vertex, since a box that started at zero would always include the origin.
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const MeshVertex& vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex.position);
        bounds.max = glm::max(bounds.max, vertex.position);
    }
    return bounds;
}

// The name alone decides: a later call with the same name gets the first mesh, and its `build` is
// never run.
MeshPtr SharedMesh(std::string_view name, const std::function<Mesh()>& build) {
    auto& meshes = Shared<MeshLibrary>().meshes;
    if (const auto found = meshes.find(name); found != meshes.end()) return found->second;
    return meshes.emplace(name, std::make_shared<const Mesh>(build())).first->second;
}

}  // namespace engine
