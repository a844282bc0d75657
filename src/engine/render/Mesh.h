#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Color color{1, 1, 1, 1};
    float glow = 0;   // 0 is lit, 1 shows the colour as it is
    float shine = 0;  // strength of the highlight, 0 to 1
};

/// Coloured triangles. The front of triangle (a, b, c) is the side that cross(b - a, c - a) points to.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Adds a copy of another mesh. A mirroring `transform` keeps the fronts outside.
    void Append(const Mesh& other, const Mat4& transform = Mat4(1), Color tint = {1, 1, 1, 1});

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    struct Bounds {
        Vec3 min{0}, max{0};
    };
    Bounds CalculateBounds() const;
};

/// Renderers that share one pointer are drawn together.
using MeshPtr = std::shared_ptr<const Mesh>;

/// The mesh of that name, built on first use and kept until the app ends.
MeshPtr SharedMesh(std::string_view name, const std::function<Mesh()>& build);

}  // namespace engine
