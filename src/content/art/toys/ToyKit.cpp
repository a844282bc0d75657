/*
 * Builds the basic toy parts out of lathes, outlines and turns, then combines them into small
 * finished pieces. The eye, coin, cookie and crown are modelled at a radius of 10 and scaled by
 * radius / 10 as a whole, so their inner distances hold at every size. The functions share no
 * state and can be called in any order.
 */
#include "content/art/toys/ToyKit.h"

namespace toys {
namespace {

// The shoelace sum is twice the signed area, and its sign gives the winding: positive means
// counter-clockwise with x right and y up, and is reversed. `Puffed` can thus take outlines drawn
// either way round.
std::vector<Vec2> Clockwise(std::vector<Vec2> outline) {
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i];
        const Vec2 b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - a.y * b.x;
    }
    if (area > 0) std::reverse(outline.begin(), outline.end());
    return outline;
}

}  // namespace

Color Darker(Color color, float amount) {
    return Lerp(color, Rgb(0x200a38), amount);
}

Color Lighter(Color color, float amount) {
    return Lerp(color, Rgb(0xfffbe8), amount);
}

// Each stretch is a lathe of its own, which keeps the colours from blending. The loop starts at
// the second point, so the first point's colour is never used, and fewer than two points give an
// empty shape.
Shape Banded(const std::vector<Band>& profile, int sides) {
    Shape shape;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Band& from = profile[i - 1];
        const Band& to = profile[i];
        shape += Lathe({{from.radius, from.height}, {to.radius, to.height}}, sides).Painted(to.color);
    }
    return shape;
}

Shape Spike(float radius, float height, int sides) {
    return Lathe({{radius, 0}, {0, height}}, sides, 20);
}

Shape Bump(float radius, float height, int sides) {
    return Lathe({{radius, 0}, {radius * 0.72f, height * 0.7f}, {0, height}}, sides, 180);
}

Shape Puffed(const std::vector<Vec2>& outline, float depth, int rings) {
    const std::vector<Vec2> rim = Clockwise(outline);
    // Ring 0 is the full outline at z = 0 and the last ring shrinks to the origin at -depth / 2.
    // With depth 10 and two rings, ring 1 lies at 45 degrees: 0.71 of the outline, z = -3.5.
    const auto pointAt = [&](std::size_t corner, int ring) {
        const float angle = Radians(90.f * static_cast<float>(ring) / static_cast<float>(rings));
        return Vec3(rim[corner % rim.size()] * std::cos(angle), -depth / 2 * std::sin(angle));
    };
    Shape front;
    for (std::size_t corner = 0; corner < rim.size(); ++corner) {
        for (int ring = 0; ring < rings; ++ring) {
            std::vector<Vec3> corners{pointAt(corner, ring), pointAt(corner + 1, ring), pointAt(corner + 1, ring + 1)};
            // On the last ring both inner corners fall on the same point, so the face there stays
            // a triangle.
            if (ring + 1 < rings) corners.push_back(pointAt(corner, ring + 1));
            front += Face(corners);
        }
    }
    const Shape whole = front + front.Scaled(1, 1, -1);
    return rings == 1 ? whole : whole.Smoothed();
}

Shape Sheet(const std::vector<Vec2>& outline) {
    return Polygon(outline).TwoSided();
}

Shape Forward(const Shape& shape) {
    return shape.Turned(-90, 0, 0);
}

Shape Flat(const Shape& shape) {
    return shape.Turned(90, 0, 0);
}

Shape OnBall(const Shape& shape, float radius, float side, float up) {
    return shape.At(0, 0, -radius).Turned(up, -side, 0);
}

Shape SeenFromAbove(const Shape& shape) {
    // A normal.y of -0.72 is about 44 degrees from straight down; steeper undersides stay.
    return shape.Without([](Vec3, Vec3 normal) { return normal.y < -0.72f; });
}

Shape Eye(float radius, Color white) {
    const Shape ball = Forward(Bump(10, 7, 7)).Painted(white).Glowing(0.55f);
    // The depths stack up: the ball ends at z = -7, the pupil runs from -6.2 to -8.2, and the
    // glint lies level with its tip.
    const Shape pupil = Forward(Spike(5.4f, 2, 6)).Painted(kInk).At(0, 0, -6.2f);
    const Shape glint = Polygon(CircleOutline(2, 4)).Glowing().At(-1.6f, 2, -8.2f);
    return (ball + pupil + glint).Scaled(radius / 10);
}

Shape Coin(float radius) {
    const Shape coin = Banded({{10, 0}, {10, 3.5f, Rgb(0xd9860c)}, {0, 3.5f, Rgb(0xffdb3d)}}, 9);
    return (coin + Flat(Polygon(StarOutline(6.5f, 3))).Painted(Rgb(0xe8920c)).At(0, 3.8f, 0))
        .Scaled(radius / 10)
        .Glowing(0.4f);
}

Shape Cookie(float radius) {
    const Color chocolate = Rgb(0x50280f);
    Shape cookie = Banded({{0, -1.5f}, {10, 0, kDarkWood}, {8.2f, 3, Rgb(0x9a5520)}, {0, 3.6f, kDough}}, 9);
    for (const Vec2 chip :
         {Vec2(-4.6f, 0.6f), Vec2(-0.8f, 5), Vec2(1.2f, 0.2f), Vec2(5.2f, -1.4f), Vec2(-1.2f, -4.8f)}) {
        cookie += Flat(Polygon(CircleOutline(1.6f, 4))).Painted(chocolate).At(chip.x, 3.75f, chip.y);
    }
    return cookie.Scaled(radius / 10);
}

Shape Crown(float radius) {
    constexpr int kPoints = 6;
    const Shape band = Lathe({{9, 0}, {10, 5}}, kPoints).TwoSided();
    // The base is one side of a hexagon of radius 10 (half a side is 5, its distance 8.66), so
    // these numbers depend on `kPoints` being 6.
    const Shape point = Face({{-5, 5, -8.66f}, {0, 14, -11}, {5, 5, -8.66f}}).TwoSided().Turned(0, 30, 0);
    const Shape gold = (band + point.Around(kPoints)).Painted(kGold).Glowing(0.35f).Shiny();
    return (gold + Bump(8.5f, 7, kPoints).Painted(kWine).At(0, 2, 0)).Scaled(radius / 10);
}

Shape Heart(float width) {
    return Puffed(HeartOutline(width, 12), width * 0.5f);
}

Shape Clover(float radius) {
    return Sheet(HeartOutline(radius * 0.95f, 8)).At(0, radius * 0.48f, 0).Around(3, {0, 0, 1}).Painted(Rgb(0x3fe060));
}

std::vector<Vec2> BoltOutline(float height) {
    std::vector<Vec2> outline{{14, 50}, {-32, -8}, {-5, -8}, {-14, -50}, {32, 10}, {5, 10}};
    for (Vec2& point : outline) point *= height / 100;
    return outline;
}

}  // namespace toys
