#pragma once

#include <vector>

#include "content/art/worlds/WorldArt.h"

/// Cliffs and roads: cross-sections swept along a line on the ground, in tiles with y up.
namespace worldkit {

/// A place on the line. Seen from where `out` points, the stations run from left to right.
struct Station {
    Vec2 foot;       // x and z
    Vec2 out;        // longer than 1 at a mitre
    int seed = 0;    // stations with one seed have one cross-section, so that pieces which end in them fit together
    float hang = 0;  // how much of the turf's drip is here, 0 to 1
};

/// How far the turf reaches beyond the line.
inline constexpr float kLipWidth = 0.19f;
inline constexpr float kCliffDepth = 1.75f;
/// How much wider the sea makes a floating island of the ocean's world, on each side.
inline constexpr float kLagoonWidth = 0.35f;
inline constexpr Color kSea = Rgb(0x19b5c9);
inline constexpr float kSeaLevel = -0.44f;

/// A board's edge. It stays outside the line, so its pieces can turn any corner.
Shape BoardCliff(const WorldArt& world, const std::vector<Station>& stations);
/// A point of rock that hangs from the origin.
Shape Crag(const WorldArt& world, float radius, float length, int seed);
/// A whole round island that tapers to a point, its ground included.
Shape FloatingIsland(const WorldArt& world, float radius, float depth, int seed);

/// A cross-section of a road has `out` pointing to its right-hand side.
Shape Road(const WorldArt& world, const std::vector<Station>& stations, int marks);
/// Lies on such a road.
Shape OilSlick(const std::vector<Station>& stations);
/// The height of a road's surface.
inline constexpr float kRoadLevel = 0.012f;

}  // namespace worldkit
