/*
 * Builds and alters triangle meshes by value: each modelling operation makes a new Shape and
 * leaves its source as it was. Operations that treat vertices alone go through WithEachVertex,
 * which keeps the triangles' shared corners, while those that need a flat value per triangle go
 * through WithEachFace, which splits them. Noise and Smoothed both find points that belong
 * together by their grid cell, so vertices at one position are treated alike even when they are
 * stored separately.
 */
#include "engine/shapes/Shape.h"

#include <limits>
#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

constexpr float kWeldGrid = 8191.7f;  // cells a unit; uneven, so that round coordinates miss the cell borders
constexpr float kWarpProbe = 1e-3f;   // distance over which a warp's slope is measured

using Cell = std::tuple<long, long, long>;

// Points that round to the same cell count as one, which absorbs small rounding differences
// between copies of a corner. A cell is about 0.00012 units wide.
Cell CellOf(Vec3 point) {
    return {std::lround(point.x * kWeldGrid), std::lround(point.y * kWeldGrid), std::lround(point.z * kWeldGrid)};
}

struct Triangle {
    Vec3 centre;
    Vec3 normal;
};

// A vector without length has no direction, so the fallback stands in and no division by zero
// occurs.
Vec3 Direction(Vec3 vector, Vec3 fallback = {0, 1, 0}) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : fallback;
}

// The normal follows the winding: it points to the side from which a, b, c run anticlockwise. A
// triangle without area gets the fallback, straight up.
Triangle TriangleAt(const Mesh& mesh, std::size_t firstIndex) {
    const Vec3 a = mesh.vertices[mesh.indices[firstIndex]].position;
    const Vec3 b = mesh.vertices[mesh.indices[firstIndex + 1]].position;
    const Vec3 c = mesh.vertices[mesh.indices[firstIndex + 2]].position;
    return {(a + b + c) / 3.f, Direction(glm::cross(b - a, c - a))};
}

// Alpha is multiplied by 1, so brightness never changes opacity.
Color Brightened(Color color, float factor) {
    return color * Color{factor, factor, factor, 1};
}

/// The least and the greatest distance of any vertex along `axis`.
Vec2 Extent(const Mesh& mesh, Vec3 axis) {
    // Starts reversed so that the first vertex sets both ends. An empty mesh leaves it reversed,
    // but then there is no vertex to use it on.
    Vec2 extent(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
    for (const MeshVertex& vertex : mesh.vertices) {
        const float distance = glm::dot(vertex.position, axis);
        extent = {std::min(extent[0], distance), std::max(extent[1], distance)};
    }
    return extent;
}

}  // namespace

float Noise(Vec3 point, int seed) {
    const auto [x, y, z] = CellOf(point);
    // Adding 1 lets seed 0 stir the hash too; otherwise the cell at the origin would hash to 0.
    auto hash = static_cast<std::uint32_t>(x * 73856093 ^ y * 19349663 ^ z * 83492791 ^ (seed + 1L) * 2654435761);
    hash = (hash ^ hash >> 16) * 0x7feb352dU;
    hash = (hash ^ hash >> 15) * 0x846ca68bU;
    // The upper 16 bits run from 0 to 65535, and 65535 / 32767.5 - 1 = 1, so both -1 and 1 can
    // occur.
    return static_cast<float>(hash >> 16) / 32767.5f - 1;
}

Shape Shape::At(Vec3 offset) const {
    return WithEachVertex([&](MeshVertex& vertex) { vertex.position += offset; });
}

Shape Shape::Scaled(Vec3 factors) const {
    return Transformed(glm::scale(Mat4(1), factors));
}

Shape Shape::Turned(float x, float y, float z) const {
    return Transformed(glm::mat4_cast(Euler({x, y, z})));
}

// A zero direction falls back to straight up, which leaves the shape unturned.
Shape Shape::Aimed(Vec3 direction) const {
    return Transformed(glm::mat4_cast(Quat(Vec3(0, 1, 0), Direction(direction))));
}

Shape Shape::Transformed(const Mat4& transform) const {
    Shape result;
    result.m_mesh.Append(m_mesh, transform);
    return result;
}

Shape Shape::Mirrored() const {
    return *this + Scaled(-1, 1, 1);
}

Shape Shape::Around(int count, Vec3 axis) const {
    Shape result;
    // The full turn is never reached, as it would double the first copy: a count of 4 gives 0, 90,
    // 180 and 270 degrees.
    for (int i = 0; i < count; ++i) result.m_mesh.Append(m_mesh, glm::mat4_cast(AngleAxis(360.f * i / count, axis)));
    return result;
}

Shape Shape::Repeated(int count, Vec3 step) const {
    Shape result;
    // The first copy stays in place: 3 copies with a step of 1 stand at 0, 1 and 2.
    for (int i = 0; i < count; ++i) result += At(step * static_cast<float>(i));
    return result;
}

Shape Shape::Painted(Color color) const {
    return WithEachVertex([&](MeshVertex& vertex) { vertex.color = color; });
}

Shape Shape::Painted(const std::function<Color(Vec3)>& colorAt) const {
    return WithEachVertex([&](MeshVertex& vertex) { vertex.color = colorAt(vertex.position); });
}

Shape Shape::PaintedFaces(const std::function<Color(Vec3, Vec3)>& colorOf) const {
    return WithEachFace([&](MeshVertex& vertex, Vec3 centre, Vec3 normal) { vertex.color = colorOf(centre, normal); });
}

Shape Shape::Gradient(Color from, Color to, Vec3 axis) const {
    // Measured along the same axis as the points below, so the axis need not have unit length.
    const Vec2 extent = Extent(m_mesh, axis);
    return Painted(
        [&](Vec3 point) { return Lerp(from, to, InverseLerp(extent[0], extent[1], glm::dot(point, axis))); });
}

Shape Shape::Tinted(Color tint) const {
    return WithEachVertex([&](MeshVertex& vertex) { vertex.color = vertex.color * tint; });
}

Shape Shape::Grounded(float amount) const {
    const Vec2 extent = Extent(m_mesh, {0, 1, 0});
    return WithEachVertex([&](MeshVertex& vertex) {
        const float lowness = 1 - InverseLerp(extent[0], extent[1], vertex.position.y);
        // Squaring keeps the shade near the foot: with an amount of 0.3 the factor is 0.7 at the
        // bottom, 0.925 halfway up and 1 at the top.
        vertex.color = Brightened(vertex.color, 1 - amount * lowness * lowness);
    });
}

Shape Shape::Mottled(float amount, int seed) const {
    return WithEachFace([&](MeshVertex& vertex, Vec3 centre, Vec3) {
        // The noise is taken at the centre, so all three corners get the same factor; an amount of
        // 0.1 keeps it between 0.9 and 1.1.
        vertex.color = Brightened(vertex.color, 1 + amount * Noise(centre, seed));
    });
}

Shape Shape::Glowing(float glow) const {
    return WithEachVertex([&](MeshVertex& vertex) { vertex.glow = glow; });
}

Shape Shape::Shiny(float shine) const {
    return WithEachVertex([&](MeshVertex& vertex) { vertex.shine = shine; });
}

// Finds the new normal by moving two nearby points along the surface and crossing the resulting
// slopes. The function is called three times a vertex, also for points just off the mesh, so it
// must give the same answer for the same point.
Shape Shape::Warped(const std::function<Vec3(Vec3)>& move) const {
    return WithEachVertex([&](MeshVertex& vertex) {
        // The helper must not be nearly parallel to the normal, or their cross product would
        // vanish and leave no usable tangent.
        const Vec3 helper = std::abs(vertex.normal.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
        const Vec3 tangent = Direction(glm::cross(helper, vertex.normal)) * kWarpProbe;
        const Vec3 bitangent = glm::cross(vertex.normal, tangent);
        const Vec3 moved = move(vertex.position);
        vertex.normal =
            Direction(glm::cross(move(vertex.position + tangent) - moved, move(vertex.position + bitangent) - moved),
                      vertex.normal);
        // Set last, because the probes above start from the old position. Where the warp flattens
        // the slopes to nothing, the old normal is kept.
        vertex.position = moved;
    });
}

// Vertices in one cell get the same shift, which is what keeps separately stored corners together.
// Normals are left as they were.
Shape Shape::Jittered(float amount, int seed) const {
    return WithEachVertex([&](MeshVertex& vertex) {
        const Vec3 point = vertex.position;
        vertex.position +=
            amount * Vec3(Noise(point, 3 * seed), Noise(point, 3 * seed + 1), Noise(point, 3 * seed + 2));
    });
}

Shape Shape::Faceted() const {
    return WithEachFace([](MeshVertex& vertex, Vec3, Vec3 normal) { vertex.normal = normal; });
}

// Sums the triangle normals around each position, then gives every vertex there the direction of
// the sum. Each triangle counts by its angle at the corner, so a square face weighs the same
// whether its diagonal splits that corner into 45 + 45 degrees or leaves it at 90.
Shape Shape::Smoothed() const {
    std::map<Cell, Vec3> sums;
    for (std::size_t i = 0; i < m_mesh.indices.size(); i += 3) {
        const Vec3 normal = TriangleAt(m_mesh, i).normal;
        const auto corner = [&](std::size_t k) { return m_mesh.vertices[m_mesh.indices[i + k % 3]].position; };
        for (std::size_t k = 0; k < 3; ++k) {
            const float cosine = glm::dot(Direction(corner(k + 1) - corner(k)), Direction(corner(k + 2) - corner(k)));
            // Rounding can push the cosine just past 1, where acos would give NaN and spoil the
            // whole sum.
            sums.try_emplace(CellOf(corner(k)), 0).first->second += normal * std::acos(std::clamp(cosine, -1.f, 1.f));
        }
    }
    return WithEachVertex([&](MeshVertex& vertex) {
        const auto sum = sums.find(CellOf(vertex.position));
        // A vertex that no triangle uses has no sum, and opposite normals can cancel out; both
        // keep the normal they had.
        if (sum != sums.end()) vertex.normal = Direction(sum->second, vertex.normal);
    });
}

Shape Shape::InsideOut() const {
    Shape result = WithEachVertex([](MeshVertex& vertex) { vertex.normal = -vertex.normal; });
    // Reversing the whole list flips each triangle's winding to match its new normal: 0, 1, 2, 3,
    // 4, 5 becomes 5, 4, 3, 2, 1, 0. The triangles change order as well.
    std::reverse(result.m_mesh.indices.begin(), result.m_mesh.indices.end());
    return result;
}

Shape Shape::TwoSided() const {
    // Each side keeps its own vertices, since their normals are opposite, and the inner side comes
    // first in the index list.
    return InsideOut() + *this;
}

Shape Shape::Without(const std::function<bool(Vec3, Vec3)>& unseen) const {
    Mesh kept;
    std::map<std::uint32_t, std::uint32_t> newIndexOf;
    for (std::size_t i = 0; i < m_mesh.indices.size(); i += 3) {
        const Triangle triangle = TriangleAt(m_mesh, i);
        if (unseen(triangle.centre, triangle.normal)) continue;
        for (std::size_t k = i; k < i + 3; ++k) {
            // The size before the push is the new vertex's index. Corners shared by kept triangles
            // stay shared, and unused vertices drop out: a lone kept triangle 4, 7, 5 becomes 0,
            // 1, 2.
            const auto [entry, isNew] = newIndexOf.try_emplace(m_mesh.indices[k], kept.vertices.size());
            if (isNew) kept.vertices.push_back(m_mesh.vertices[m_mesh.indices[k]]);
            kept.indices.push_back(entry->second);
        }
    }
    return Shape(std::move(kept));
}

Shape& Shape::operator+=(const Shape& other) {
    // Adding a shape to itself would read from vectors that are growing, so it adds a copy
    // instead.
    if (&other == this) return *this += Shape(other);
    const auto first = static_cast<std::uint32_t>(m_mesh.vertices.size());
    m_mesh.vertices.insert(m_mesh.vertices.end(), other.m_mesh.vertices.begin(), other.m_mesh.vertices.end());
    // The other shape's indices count from its own first vertex: after 4 vertices here, its index
    // 2 becomes 6.
    for (std::uint32_t index : other.m_mesh.indices) m_mesh.indices.push_back(first + index);
    return *this;
}

Shape Shape::WithEachVertex(const std::function<void(MeshVertex&)>& change) const {
    Shape result = *this;
    for (MeshVertex& vertex : result.m_mesh.vertices) change(vertex);
    return result;
}

// Gives every triangle three vertices of its own, so that neighbours can differ in colour or
// normal at a common corner. A square with 4 vertices and 6 indices comes out with 6 vertices.
// Centre and normal are taken from the source mesh, so earlier changes do not affect them.
Shape Shape::WithEachFace(const std::function<void(MeshVertex&, Vec3, Vec3)>& change) const {
    Mesh separate;
    for (std::size_t i = 0; i < m_mesh.indices.size(); i += 3) {
        const Triangle triangle = TriangleAt(m_mesh, i);
        for (std::size_t k = i; k < i + 3; ++k) {
            // Must come before the vertex is added, while the size is still that vertex's index.
            separate.indices.push_back(separate.vertices.size());
            change(separate.vertices.emplace_back(m_mesh.vertices[m_mesh.indices[k]]), triangle.centre,
                   triangle.normal);
        }
    }
    return Shape(std::move(separate));
}

}  // namespace engine
