/*
 * Builds meshes by giving vertices normals and letting MeshWriter turn each triangle towards them,
 * so the builders need not keep track of winding. Round solids describe a profile and hand it to
 * Lathe, which sweeps it into rings and joins neighbouring rings with bands. Extrusion and Polygon
 * share AddCap, which triangulates an outline, while Box, Ball, Tube and Face place their vertices
 * directly. A sharp edge is made by writing a position once for each normal it needs, and a round
 * one by blending the normals. Each builder fills a writer of its own and ends with Finish, which
 * moves the mesh out.
 */
#include "engine/shapes/Shapes.h"

#include <array>
#include <numeric>

namespace engine {
namespace {

constexpr float kOutlineCrease = 42;  // degrees; an extruded outline is shaded round at gentler bends
constexpr float kMaxMitre = 2.5f;     // how many bevel widths a sharp tip may be drawn in
// Lathe takes profile radii below this as lying on the axis. Squared, it is the limit for a cross
// product, which is a product of two lengths.
constexpr float kTiny = 1e-6f;

/// Collects triangles, and winds each so that it faces the way its vertices' normals do.
class MeshWriter {
public:
    // Returns the index of the new vertex. Normals may come in at any length but zero, so callers
    // can pass plain sums and averages.
    std::uint32_t Vertex(Vec3 position, Vec3 normal) {
        m_mesh.vertices.push_back({position, Normalized(normal)});
        return m_mesh.vertices.size() - 1;
    }

    // Takes corners in either order: if their cross product points against the sum of the vertex
    // normals, two are swapped. The normals must therefore lie roughly on the outer side of the
    // surface.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const MeshVertex &first = m_mesh.vertices[a], &second = m_mesh.vertices[b], &third = m_mesh.vertices[c];
        const Vec3 front = glm::cross(second.position - first.position, third.position - first.position);
        // Triangles without area are dropped, so builders can let corners coincide, as at a cone's
        // tip or with a bevel of 0, and need no special case.
        if (glm::length(front) < kTiny * kTiny) return;
        if (glm::dot(front, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
        m_mesh.indices.insert(m_mesh.indices.end(), {a, b, c});
    }

    // The corners go round the quad, which is split from a to c. If two neighbouring corners
    // coincide, one half vanishes and the other remains.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    /// Joins two closed rings of `count` consecutive vertices.
    void Band(std::uint32_t first, std::uint32_t second, std::uint32_t count) {
        for (std::uint32_t i = 0; i < count; ++i) {
            // The last vertex joins up with the first, so a ring doesn't repeat its starting
            // point.
            const std::uint32_t next = (i + 1) % count;
            Quad(first + i, first + next, second + next, second + i);
        }
    }

    std::uint32_t NextIndex() const { return m_mesh.vertices.size(); }
    Shape Finish() { return Shape(std::move(m_mesh)); }

private:
    Mesh m_mesh;
};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Points to the right of the way from one point to the other.
Vec2 EdgeNormal(Vec2 from, Vec2 to) {
    return Normalized({to.y - from.y, from.x - to.x, 0});
}

// Both normals must be of unit length. The cosine falls as the angle grows, so a smaller dot
// product means a sharper bend. At 180 degrees the limit is -1, which leaves every bend smooth,
// rounding aside.
bool IsCrease(Vec2 normal, Vec2 otherNormal, float creaseAngle) {
    return glm::dot(normal, otherNormal) < std::cos(Radians(creaseAngle));
}

std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline) {
    float area = 0;
    // The sum is twice the signed area, positive for an anticlockwise outline. The square (0,0),
    // (0,1), (1,1), (1,0) gives -2 and is reversed.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

/// Cuts an anticlockwise outline into triangles, one ear at a time.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
    // Indices into the outline of the corners not yet cut off, still in their order round it.
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::array<std::uint32_t, 3> corner) {
        const Vec2 a = outline[corner[0]], b = outline[corner[1]], c = outline[corner[2]];
        // An ear is a corner that bends left and whose triangle holds no other remaining point,
        // not even on its border. Points are compared by position, so a repeat of one of the three
        // corners doesn't block it.
        return Cross(b - a, c - b) > 0 && std::none_of(left.begin(), left.end(), [&](std::uint32_t other) {
                   const Vec2 p = outline[other];
                   return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                          Cross(a - c, p - c) >= 0;
               });
    };

    std::vector<std::array<std::uint32_t, 3>> triangles;
    while (left.size() >= 3) {
        // The search stops at the last corner without testing it. Each round thus removes one
        // corner even if no ear is found, and the loop ends after count - 2 triangles.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

// Caps get vertices of their own, with normals straight along z, so that their flat shading
// doesn't run into the walls. One triangulation serves either facing, since the writer winds by
// the normal.
void AddCap(MeshWriter& writer, const std::vector<Vec2>& outline, float z, float facing) {
    const std::uint32_t first = writer.NextIndex();
    for (Vec2 point : outline) writer.Vertex({point, z}, {0, 0, facing});
    for (const auto& corner : Triangulate(outline))
        writer.Triangle(first + corner[0], first + corner[1], first + corner[2]);
}

std::vector<Vec2> ArcProfile(Vec2 centre, float radius, float fromAngle, float toAngle, int steps) {
    std::vector<Vec2> profile;
    for (Vec3 point : ArcPath(radius, fromAngle, toAngle, steps)) profile.push_back(centre + Vec2(point));
    return profile;
}

// The corners must be unit vectors, as each serves both as normal and, times the radius, as
// position. Each level splits a face into four, so the triangles grow as 4 to the power of
// `detail`.
void AddBallFace(MeshWriter& writer, Vec3 a, Vec3 b, Vec3 c, float radius, int detail) {
    if (detail == 0) {
        const std::uint32_t first = writer.NextIndex();
        for (Vec3 corner : {a, b, c}) writer.Vertex(corner * radius, corner);
        writer.Triangle(first, first + 1, first + 2);
        return;
    }
    // Midpoints lie inside the sphere until they are normalized, which pushes them out to its
    // surface.
    const Vec3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
    for (const auto& part : {std::array{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, {ab, bc, ca}}) {
        AddBallFace(writer, part[0], part[1], part[2], radius, detail - 1);
    }
}

}  // namespace

Shape Box(Vec3 size, float bevel) {
    // A larger bevel would push the vertices of opposite faces past each other.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    MeshWriter writer;
    // Corner c has bit k set on the positive side of axis k, and one vertex on each of its three faces.
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal(0);
            normal[axis] = side[axis];
            // On its own axis the vertex reaches the full half size, and on the other two it stays
            // a bevel short. With size 2 and bevel 0.25, corner 7 has (1, 0.75, 0.75) on its x
            // face. The index is 3 * corner + axis, which the loop below relies on.
            writer.Vertex(side * (size / 2.f - bevel) + normal * bevel, normal);
        }
    }
    for (int corner = 0; corner < 8; ++corner) {
        // The small triangle that cuts off the corner. Without a bevel its three vertices coincide
        // and it is dropped, as are the edge strips, which leaves the 12 triangles of the six
        // faces.
        writer.Triangle(3 * corner, 3 * corner + 1, 3 * corner + 2);
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const auto at = [&](int bits, int face) { return 3 * (corner | bits) + face; };
            // The strip along an edge parallel to `axis`, between the faces u and v. Only the
            // corner at the negative end draws it, so each of the 12 edges comes once.
            if (!(corner & 1 << axis)) writer.Quad(at(0, u), at(0, v), at(1 << axis, v), at(1 << axis, u));
            // Each face is drawn from its corner with both other bits clear, once on either side
            // of the axis.
            if (!(corner & (1 << u | 1 << v))) {
                writer.Quad(at(0, axis), at(1 << u, axis), at(1 << u | 1 << v, axis), at(1 << v, axis));
            }
        }
    }
    return writer.Finish();
}

Shape Sphere(float radius, int sides, int rings) {
    return Lathe(ArcProfile({0, 0}, radius, -90, 90, rings), sides, 180);
}

Shape Ball(float radius, int detail) {
    // The ten points zigzag round the equator, even steps above it and odd ones below. With the
    // two poles they are the 12 corners of an icosahedron.
    const auto onBelt = [](int step) {
        const float angle = Radians(36.f * (step % 10));
        return Normalized({std::cos(angle), step % 2 == 0 ? 0.5f : -0.5f, std::sin(angle)});
    };
    MeshWriter writer;
    for (int i = 0; i < 10; ++i) {
        // Ten triangles fill the belt, and the ten below join every second belt point to the pole
        // on its side.
        AddBallFace(writer, onBelt(i), onBelt(i + 1), onBelt(i + 2), radius, detail);
        AddBallFace(writer, onBelt(i), onBelt(i + 2), {0, i % 2 == 0 ? 1 : -1, 0}, radius, detail);
    }
    return writer.Finish();
}

Shape Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    std::vector<Vec2> profile = ArcProfile({radius, 0}, tubeRadius, -90, 270, tubeSides);
    // Lathe recognises a loop by exact equality, which the sine and cosine of -90 and 270 degrees
    // may miss by a rounding error.
    profile.back() = profile.front();
    return Lathe(profile, sides, 180);
}

Shape Disc(float radius, int sides) {
    // The profile runs from the rim inwards, because the right-hand side of that way is up.
    return Lathe({{radius, 0}, {0, 0}}, sides);
}

Shape FlatRing(float innerRadius, float outerRadius, int sides, Color inner, Color outer) {
    return Lathe({{outerRadius, 0}, {innerRadius, 0}}, sides).Painted([&](Vec3 point) {
        // The ring lies at y = 0, so the length of a point is its distance from the axis.
        return Lerp(inner, outer, InverseLerp(innerRadius, outerRadius, glm::length(point)));
    });
}

Shape Cylinder(float radius, float height, int sides, float bevel) {
    if (bevel <= 0) return Cone(radius, height, sides, radius);
    // The bevel slopes at 45 degrees, so the bends above and below it stay under Lathe's default
    // crease of 50 and are shaded round, while the right angle at the bottom stays sharp.
    return Lathe({{0, 0}, {radius, 0}, {radius, height - bevel}, {radius - bevel, height}, {0, height}}, sides);
}

Shape Cone(float radius, float height, int sides, float topRadius) {
    std::vector<Vec2> profile{{0, 0}, {radius, 0}, {topRadius, height}};
    // A pointed cone already ends on the axis. A cut one needs this point to close its top.
    if (topRadius > 0) profile.emplace_back(0, height);
    return Lathe(profile, sides, 20);
}

Shape Dome(float radius, int sides, int rings) {
    std::vector<Vec2> profile = ArcProfile({0, 0}, radius, 0, 90, rings);
    // The added centre makes the flat base. Its bend into the wall is over 60 degrees and so stays
    // sharp.
    profile.insert(profile.begin(), {0, 0});
    return Lathe(profile, sides, 60);
}

Shape Capsule(float radius, float height, int sides) {
    std::vector<Vec2> profile = ArcProfile({0, radius}, radius, -90, 0, 2);
    // The upper centre is kept a little above the lower one, or the wall between the two arcs
    // would have no length and no normal. With radius 1 and height 1.5 it lies at 1.01, and the
    // capsule comes out 2.01 high.
    for (Vec2 point : ArcProfile({0, std::max(height - radius, radius * 1.01f)}, radius, 0, 90, 2))
        profile.push_back(point);
    return Lathe(profile, sides, 180);
}

Shape Lathe(const std::vector<Vec2>& profile, int sides, float creaseAngle) {
    constexpr float kRoundTip = 0.7f;  // a tip whose normal is more upright than this is shaded as a dome
    MeshWriter writer;
    const auto addRing = [&](Vec2 point, Vec2 normal) {
        if (point.x < kTiny) {
            point.x = 0;
            // All vertices of the tip then share one vertical normal. Otherwise each keeps the
            // slant of its own side, as on a cone.
            if (std::abs(normal.y) > kRoundTip && creaseAngle >= 45) normal.x = 0;
        }
        const std::uint32_t first = writer.NextIndex();
        for (Vec2 around : CircleOutline(1, sides)) {
            writer.Vertex({point.x * around.x, point.y, -point.x * around.y},
                          {normal.x * around.x, normal.y, -normal.x * around.y});
        }
        return first;
    };

    // Fewer than two points give no edges, and the result is an empty shape.
    const int edges = static_cast<int>(profile.size()) - 1;
    const bool isLoop = edges > 2 && profile.front() == profile.back();
    const auto normalOf = [&](int edge) {
        // In a loop the edge before the first is the last. In an open profile an end edge is its
        // own neighbour, so its normal stays as it is.
        edge = isLoop ? (edge + edges) % edges : std::clamp(edge, 0, edges - 1);
        return EdgeNormal(profile[edge], profile[edge + 1]);
    };
    const auto blended = [&](int edge, int neighbour) {
        const Vec2 own = normalOf(edge), other = normalOf(neighbour);
        return IsCrease(own, other, creaseAngle) ? own : (own + other) / 2.f;
    };

    std::uint32_t ring = 0;
    for (int edge = 0; edge < edges; ++edge) {
        // At a smooth bend the edge goes on from the ring that the last one ended with. At a
        // crease it starts a second ring in the same place, with its own normal, and that shows as
        // a sharp line.
        if (edge == 0 || IsCrease(normalOf(edge - 1), normalOf(edge), creaseAngle)) {
            ring = addRing(profile[edge], blended(edge, edge - 1));
        }
        const std::uint32_t nextRing = addRing(profile[edge + 1], blended(edge, edge + 1));
        writer.Band(ring, nextRing, sides);
        ring = nextRing;
    }
    return writer.Finish();
}

Shape Extrusion(const std::vector<Vec2>& outline, float depth, float bevel) {
    const std::vector<Vec2> outer = Anticlockwise(outline);
    const std::size_t count = outer.size();
    const auto normalOf = [&](std::size_t edge) { return EdgeNormal(outer[edge % count], outer[(edge + 1) % count]); };
    bevel = std::min(bevel, depth / 2);

    std::vector<Vec2> inner;
    for (std::size_t i = 0; i < count; ++i) {
        // `count` is added before 1 is taken off because the index is unsigned and would wrap at
        // 0.
        const Vec2 bisector = Normalized({normalOf(i + count - 1) + normalOf(i), 0});
        // Going bevel / cos(half the bend) along the bisector moves both edges in by exactly one
        // bevel. At a square corner the cosine is 0.707 and the way 1.41 bevels. The floor of 0.4
        // stops it at 2.5 for sharp tips.
        inner.push_back(outer[i] - bisector * bevel / std::max(glm::dot(bisector, normalOf(i)), 1 / kMaxMitre));
    }

    MeshWriter writer;
    AddCap(writer, inner, -depth / 2, -1);
    AddCap(writer, inner, depth / 2, 1);
    // Four vertices across the wall at one end of an edge: front cap, front of the wall, back of it, back cap.
    const auto addRib = [&](std::size_t corner, std::size_t edge, std::size_t neighbour) {
        const Vec2 own = normalOf(edge), other = normalOf(neighbour);
        // A regular outline of 12 sides bends by 30 degrees and looks round, while one of 6 bends
        // by 60 and keeps flat sides.
        const Vec2 normal = IsCrease(own, other, kOutlineCrease) ? own : (own + other) / 2.f;
        // The outer vertices lean only slightly away from the cap's normal and the middle two lie
        // flat, so the shading turns gradually across the bevel.
        const std::uint32_t first = writer.Vertex({inner[corner], -depth / 2}, {normal * 0.3f, -1});
        writer.Vertex({outer[corner], bevel - depth / 2}, {normal, 0});
        writer.Vertex({outer[corner], depth / 2 - bevel}, {normal, 0});
        writer.Vertex({inner[corner], depth / 2}, {normal * 0.3f, 1});
        return first;
    };
    // Every edge has two ribs of its own, since a sharp corner needs a different normal for each
    // edge that meets there. The three quads are front bevel, wall and back bevel.
    for (std::size_t edge = 0; edge < count; ++edge) {
        const std::uint32_t from = addRib(edge, edge, edge + count - 1);
        const std::uint32_t to = addRib((edge + 1) % count, edge, edge + 1);
        for (std::uint32_t k = 0; k < 3; ++k) writer.Quad(from + k, from + k + 1, to + k + 1, to + k);
    }
    return writer.Finish();
}

Shape Polygon(const std::vector<Vec2>& outline) {
    MeshWriter writer;
    // Triangulate finds ears only in an anticlockwise outline, so the order is settled first.
    AddCap(writer, Anticlockwise(outline), 0, -1);
    return writer.Finish();
}

Shape Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides) {
    if (path.size() < 2) return {};
    MeshWriter writer;
    const std::size_t last = path.size() - 1;
    Vec3 across(0);
    std::uint32_t previousRing = 0;
    for (std::size_t i = 0; i <= last; ++i) {
        // Inside the path this is the direction from the point before to the point after, so a
        // ring halves the bend. At the ends it is that of the single segment.
        const Vec3 along = Normalized(path[std::min(i + 1, last)] - path[i == 0 ? 0 : i - 1]);
        // Any start will do that isn't nearly parallel to the path. The z axis serves unless the
        // path runs within about 26 degrees of it.
        if (i == 0) across = std::abs(along.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
        across = Normalized(across - along * glm::dot(across, along));  // carried along, so the tube doesn't twist
        const float radius = Lerp(startRadius, endRadius, static_cast<float>(i) / last);
        const auto addRing = [&](float capFacing) {
            const std::uint32_t first = writer.NextIndex();
            for (Vec2 around : CircleOutline(1, sides)) {
                const Vec3 outward = across * around.y + glm::cross(along, across) * around.x;
                // With a facing of 0 the normals point outwards for the wall. A cap repeats the
                // same positions with normals along the path, which keeps the rim sharp.
                writer.Vertex(path[i] + outward * radius, capFacing == 0 ? outward : along * capFacing);
            }
            return first;
        };

        const std::uint32_t ring = addRing(0);
        if (i > 0) writer.Band(previousRing, ring, sides);
        previousRing = ring;
        if (i == 0 || i == last) {
            const std::uint32_t cap = addRing(i == 0 ? -1 : 1);
            for (int k = 2; k < sides; ++k) writer.Triangle(cap, cap + k - 1, cap + k);
        }
    }
    return writer.Finish();
}

Shape Face(const std::vector<Vec3>& corners) {
    // Sums the cross products of a fan from the first corner. The length is twice the face's area,
    // and 0 for fewer than three corners or corners in a line, which give an empty shape.
    Vec3 front(0);
    for (std::size_t i = 2; i < corners.size(); ++i)
        front += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    const float area = glm::length(front);
    if (area == 0) return {};
    MeshWriter writer;
    for (Vec3 corner : corners) writer.Vertex(corner, front / area);
    // The fan fills the face properly when the first corner can see all the others, as in any
    // convex one.
    for (std::uint32_t i = 2; i < corners.size(); ++i) writer.Triangle(0, i - 1, i);
    return writer.Finish();
}

}  // namespace engine
