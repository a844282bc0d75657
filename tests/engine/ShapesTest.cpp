/*
 * Builds sample solids and checks their volume against the known value and their normals against
 * their triangles, so that a gap, a wrong winding or a flipped normal fails the entry by name.
 */
#include <gtest/gtest.h>

#include "engine/shapes/Shapes.h"

using namespace engine;

namespace {

/// Right only for a closed surface whose every triangle faces outwards.
float VolumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // Each triangle adds the signed volume of a tetrahedron to the origin. The shift matters
        // because a face in a plane through the origin would add nothing, and its absence would go
        // unseen.
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 2, 1); };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

bool NormalsFaceTheFront(const Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto vertex = [&](int k) { return mesh.vertices[mesh.indices[i + k]]; };
        const Vec3 front = glm::cross(vertex(1).position - vertex(0).position, vertex(2).position - vertex(0).position);
        for (int k = 0; k < 3; ++k) {
            // Negated rather than written as <=, so that a NaN fails too. A normal at right angles
            // to the front passes.
            if (!(glm::dot(vertex(k).normal, front) > -1e-6f) || std::abs(glm::length(vertex(k).normal) - 1) > 1e-3f)
                return false;
        }
    }
    return true;
}

TEST(Shapes, SolidsAreClosedAndFaceOutwards) {
    // The area is 3, so a depth of 2 gives 6. The corner at (1, 1) points inwards.
    const std::vector<Vec2> clockwiseL{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The bevelled box loses 0.05 * 0.05 / 2 along 24 units of edge, which is 0.03, and the
    // extrusion along two outlines of 8, which is 0.02. Mirrored keeps the original, hence two
    // cones.
    const struct {
        const char* name;
        Shape shape;
        float volume;
    } solids[] = {
        {"box", Box({1, 2, 3}), 6},
        {"bevelled box", Box({1, 2, 3}, 0.05f), 5.97f},
        {"sphere", Sphere(1, 32, 24), 4 * kPi / 3},
        {"ball", Ball(1, 3), 4 * kPi / 3},
        {"dome", Dome(1, 32, 12), 2 * kPi / 3},
        {"cone", Cone(1, 3, 32), kPi},
        {"torus", Torus(2, 0.5f, 32, 24), kPi * kPi},
        {"concave extrusion", Extrusion(clockwiseL, 2), 6},
        {"bevelled extrusion", Extrusion(clockwiseL, 2, 0.05f), 5.98f},
        {"bent tube", Tube(ArcPath(2, 0, 180, 24), 0.5f, 0.5f, 32), kPi * kPi / 2},
        {"mirrored", Cone(1, 3, 32).Turned(20, 30, 40).At(2, 0, 0).Mirrored(), 2 * kPi},
        {"aimed down", Cone(1, 3, 32).Aimed({0, -1, 0}), kPi},
        {"jittered facets", Ball(1, 3).Faceted().Jittered(0.01f).Smoothed(), 4 * kPi / 3},
        {"sheared", Box({1, 2, 3}).Warped([](Vec3 p) { return p + Vec3(2 * p.y, 0, 0); }), 6},
    };
    for (const auto& solid : solids) {
        // The margin leaves room for facets: a 32-sided cone has about 0.6 percent less volume
        // than a round one.
        EXPECT_NEAR(VolumeOf(solid.shape), solid.volume, solid.volume * 0.025f) << solid.name;
        EXPECT_TRUE(NormalsFaceTheFront(solid.shape)) << solid.name;
    }
}

}  // namespace
