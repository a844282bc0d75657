#pragma once

#include <vector>

#include "engine/shapes/Outlines.h"
#include "engine/shapes/Shape.h"

/// The solids that models are made from. All are white.
namespace engine {

// Centred on the origin.

/// 12 triangles, or 44 with a bevel, which is shaded round.
Shape Box(Vec3 size, float bevel = 0);
/// 2 * sides * (rings - 1) triangles.
Shape Sphere(float radius, int sides = 10, int rings = 6);
/// A sphere of even triangles, for rocks and foliage: 20 at `detail` 0, 80 at 1, 320 at 2.
Shape Ball(float radius, int detail = 1);
/// Lies flat, around the y axis.
Shape Torus(float radius, float tubeRadius, int sides = 14, int tubeSides = 6);
/// Faces up.
Shape Disc(float radius, int sides = 12);
/// Faces up. Its colour runs from the inner edge to the outer.
Shape FlatRing(float innerRadius, float outerRadius, int sides = 24, Color inner = {1, 1, 1, 1},
               Color outer = {1, 1, 1, 1});

// Standing on the origin.

Shape Cylinder(float radius, float height, int sides = 10, float bevel = 0);
Shape Cone(float radius, float height, int sides = 10, float topRadius = 0);
/// Half a sphere, closed below.
Shape Dome(float radius, int sides = 10, int rings = 3);
/// `height` includes the round ends.
Shape Capsule(float radius, float height, int sides = 8);
/// Turns a profile of (radius, height) points, from the bottom up, about the y axis. Radius 0 closes an end. Bends of
/// more than `creaseAngle` stay sharp.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 10, float creaseAngle = 50);

// From points.

/// An outline in the x-y plane, in either order and not crossing itself, made `depth` thick along z and centred.
Shape Extrusion(const std::vector<Vec2>& outline, float depth, float bevel = 0);
/// The same outline as one face towards -z.
Shape Polygon(const std::vector<Vec2>& outline);
/// A closed pipe along a path, tapering from one radius to the other.
Shape Tube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides = 6);
inline Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 6) {
    return Tube({from, to}, radius, radius, sides);
}
/// A flat face, whose front is the side from which the corners run clockwise.
Shape Face(const std::vector<Vec3>& corners);

}  // namespace engine
