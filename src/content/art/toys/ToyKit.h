#pragma once

#include <vector>

#include "engine/shapes/Shapes.h"

/// The shapes of everything that moves or is played with. They are measured in hundredths of a tile, with y up and
/// their face towards -z, and know nothing of the scene.
namespace toys {

using namespace engine;  // NOLINT(google-build-using-namespace)

/// Board units in one unit of a toy.
inline constexpr float kUnit = 0.0025f;

inline constexpr Color kInk = Rgb(0x2a1c33);
inline constexpr Color kSnow = Rgb(0xffffff);
inline constexpr Color kCream = Rgb(0xfff1d0);
inline constexpr Color kCherry = Rgb(0xee3b3b);
inline constexpr Color kWine = Rgb(0x8f1733);
inline constexpr Color kOrange = Rgb(0xff8a1e);
inline constexpr Color kLemon = Rgb(0xffd92e);
inline constexpr Color kLime = Rgb(0xa5f028);
inline constexpr Color kLeaf = Rgb(0x2fae47);
inline constexpr Color kTeal = Rgb(0x14bdb0);
inline constexpr Color kSpark = Rgb(0x5fe6ff);
inline constexpr Color kBlue = Rgb(0x2f8cf5);
inline constexpr Color kNavy = Rgb(0x34407a);
inline constexpr Color kViolet = Rgb(0x9552f0);
inline constexpr Color kPink = Rgb(0xff93b8);
inline constexpr Color kRose = Rgb(0xf2467f);
inline constexpr Color kWood = Rgb(0xc4813f);
inline constexpr Color kDarkWood = Rgb(0x7a4624);
inline constexpr Color kDough = Rgb(0xe8ac5c);
inline constexpr Color kIron = Rgb(0x4d5468);
inline constexpr Color kSteel = Rgb(0xc3cedd);
inline constexpr Color kBronze = Rgb(0xcb7a3c);
inline constexpr Color kSilver = Rgb(0xb9c8de);
inline constexpr Color kGold = Rgb(0xffc524);

Color Darker(Color color, float amount = 0.25f);
Color Lighter(Color color, float amount = 0.25f);

/// One stretch of a `Banded` profile: it runs from the point before it to this one.
struct Band {
    float radius;
    float height;
    Color color = kSnow;
};

/// A lathed shape whose every stretch has a colour of its own.
Shape Banded(const std::vector<Band>& profile, int sides = 8);
/// A cone without a bottom, for tufts, studs and horns that grow out of something.
Shape Spike(float radius, float height, int sides = 4);
/// A low dome without a bottom.
Shape Bump(float radius, float height, int sides = 8);
/// An outline in the x-y plane blown up like a cushion. With one ring its faces stay flat, as on a cut star.
Shape Puffed(const std::vector<Vec2>& outline, float depth, int rings = 2);
/// An outline seen from both sides, for wings and leaves.
Shape Sheet(const std::vector<Vec2>& outline);

/// Turns a shape's top towards -z: a lathed shape becomes a barrel.
Shape Forward(const Shape& shape);
/// Turns a shape's face up: an outline comes to lie on the ground.
Shape Flat(const Shape& shape);
/// Puts a shape's face on a ball around the origin. `side` is degrees towards +x and `up` degrees towards +y.
Shape OnBall(const Shape& shape, float radius, float side, float up);

/// Without the triangles that face the ground, which a camera above the board never sees.
Shape SeenFromAbove(const Shape& shape);

/// A goggle eye that looks along -z.
Shape Eye(float radius, Color white = kSnow);
/// Lies flat.
Shape Coin(float radius);
/// Lies flat.
Shape Cookie(float radius);
Shape Crown(float radius);
Shape Heart(float width);
Shape Clover(float radius);
std::vector<Vec2> BoltOutline(float height);

}  // namespace toys
