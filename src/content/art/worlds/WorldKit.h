#pragma once

#include "content/art/worlds/WorldArt.h"
#include "engine/shapes/Shapes.h"

/// What the worlds' scenery is put together from. Everything stands on the origin with y up, measured in tiles.
namespace worldkit {

inline constexpr Color kBark = Rgb(0x7d5233);
inline constexpr Color kTimber = Rgb(0xc58f55);
inline constexpr Color kIron = Rgb(0x4b4a5a);
inline constexpr Color kGold = Rgb(0xffc93c);
inline constexpr Color kCream = Rgb(0xfff3dc);
inline constexpr Color kLamplight = Rgb(0xffd966);

/// Lighter above 1. Below 1 it is darker, and richer too, because a shade that is only darker looks dirty.
Color Shade(Color color, float factor);

/// A repeatable number from -1 to 1.
float Wobble(int variant, int which = 0);
/// Which of `count` equal wedges around the y axis holds the point.
int WedgeOf(Vec3 point, int count);

Shape Rock(Vec3 size, Color color, int seed, int detail = 0);
/// A rock with another colour on what faces up: moss or snow.
Shape CappedRock(Vec3 size, Color color, Color cap, int seed, int detail = 1);
/// A ball of leaves, centred.
Shape Foliage(float radius, Color dark, Color light, int seed, int detail = 1);
/// A cluster of such balls, about two tiles wide and centred.
Shape Crown(Color dark, Color light);
Shape Trunk(float radius, float height, Color color = kBark);
/// `tip` colours the top of each tier.
Shape Conifer(float radius, float height, int tiers, Color needles, Color tip);
/// Arches from the origin along +x.
Shape Leaf(float length, float width, float droop, Color dark, Color light);
Shape Tuft(float height, Color dark, Color light, int blades = 3);
/// A small coarse ball, centred.
Shape Bead(float radius, Color color);
/// A bevelled box that stands on the origin.
Shape Block(Vec3 size, Color color, float bevel = 0.04f);
Shape Crystal(float radius, float height, Color dark, Color light);
/// Faces -z, centred.
Shape Heart(float width, Color color);

// These lie flat.

Shape Flat(const std::vector<Vec2>& outline, Color color);
Shape Spot(float radius, Color color, int seed = 0, int sides = 6);
Shape Blossom(float radius, Color petals, Color middle);
/// Three strokes, as grass is drawn.
Shape Blades(Color color);
/// A rimmed pool that fills most of a tile.
Shape Puddle(Color rim, Color edge, Color middle);
/// A height at which a flat thing shows on a puddle.
inline constexpr float kOnPuddle = 0.04f;

}  // namespace worldkit
