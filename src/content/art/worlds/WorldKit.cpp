/*
 * Turns the engine's basic solids and outlines into the parts that the worlds share. The functions
 * keep no state, and their irregularity comes from seeded noise and jitter, so equal arguments
 * give equal shapes. A chain of calls runs from left to right on the result so far, so its order
 * matters: a warp or colour rule placed before `At` or `Turned` sees the part's own coordinates.
 */
#include "content/art/worlds/WorldKit.h"

namespace worldkit {

Color Shade(Color color, float factor) {
    const float strongest = std::max({color.r, color.g, color.b});
    const float weakest = std::min({color.r, color.g, color.b});
    const auto shaded = [&](float channel) {
        // How far a channel is below the strongest: 0 for that one, nearly 1 for the weakest.
        // Weaker channels get a higher power and fade faster. With factor 0.5, (0.8, 0.5, 0.2)
        // keeps 0.62 of its red but only 0.37 of its blue. The 0.04 prevents 0 / 0 on a grey.
        const float weakness = (strongest - channel) / (strongest - weakest + 0.04f);
        return channel * (factor < 1 ? std::pow(factor, 0.7f + 0.8f * weakness) : factor);
    };
    return {shaded(color.r), shaded(color.g), shaded(color.b), color.a};
}

float Wobble(int variant, int which) {
    return Noise({variant, which, 0.5f});
}

int WedgeOf(Vec3 point, int count) {
    // Wedge 0 starts at +z and the count runs towards +x. Adding 1 keeps the number positive,
    // since the cast would round negatives towards zero, and the remainder brings it back into
    // range. With 12 wedges a point on -x gives 0.75 * 12 = 9.
    return static_cast<int>((std::atan2(point.x, point.z) / (2 * kPi) + 1) * static_cast<float>(count)) % count;
}

Shape Rock(Vec3 size, Color color, int seed, int detail) {
    // The clamp cuts the ball flat just below the ground and again at the top, which the division
    // brings to 1, so `size.y` is the rock's height above the origin.
    return Ball(0.5f, detail)
        .Jittered(detail == 0 ? 0.09f : 0.06f, seed)
        .Warped([](Vec3 p) { return Vec3(p.x, std::clamp(p.y + 0.25f, -0.02f, 0.64f) / 0.64f, p.z); })
        .Turned(0, 180 * Wobble(seed), 0)
        .Scaled(size)
        .Faceted()
        .Gradient(Shade(color, 0.72f), color)
        .Mottled(0.05f, seed);
}

Shape CappedRock(Vec3 size, Color color, Color cap, int seed, int detail) {
    // The limit runs from about 0.7 on the -x side to 0.9 on the +x side, so the cap reaches
    // further down on one side. The test and its negation split the faces, so each lands in just
    // one of the two parts.
    const auto isCap = [&](Vec3 centre, Vec3 normal) { return normal.y > 0.8f + 0.2f * centre.x / size.x; };
    const Shape rock = Rock(size, color, seed, detail);
    return rock.Without(isCap) + rock.Without(std::not_fn(isCap)).Painted(cap).Mottled(0.04f, seed);
}

Shape Foliage(float radius, Color dark, Color light, int seed, int detail) {
    const Shape ball = detail == 0 ? Sphere(radius, 7, 4) : Ball(radius, detail);
    return ball.Jittered(radius * 0.08f, seed).Scaled(1, 0.88f, 1).Gradient(dark, light).Faceted();
}

Shape Crown(Color dark, Color light) {
    const Color middle = Lerp(dark, light, 0.7f);
    return Foliage(0.6f, dark, light, 1).At(0, 0.24f, 0.08f) +
           Foliage(0.46f, dark, middle, 2).At(-0.48f, -0.06f, -0.02f) +
           Foliage(0.48f, dark, middle, 3).At(0.47f, -0.04f, 0.05f) +
           Foliage(0.36f, dark, light, 4).At(0.08f, -0.02f, -0.4f);
}

Shape Trunk(float radius, float height, Color color) {
    return Lathe({{1.9f * radius, 0}, {1.15f * radius, 0.2f * height}, {0.85f * radius, height}}, 7)
        .Jittered(radius * 0.1f)
        .Painted(color)
        .Mottled(0.08f);
}

Shape Conifer(float radius, float height, int tiers, Color needles, Color tip) {
    Shape tree = Cylinder(0.2f * radius, 0.3f * height, 5).Painted(kBark);
    for (int tier = 0; tier < tiers; ++tier) {
        const float up = static_cast<float>(tier) / tiers;
        const float reach = radius * (1 - 0.78f * up);
        // More than the distance between tiers, so that each covers the foot of the next. With 4
        // tiers and a height of 1.95 the last starts at 1.365 and rises 0.657, which ends at 2.02,
        // a little above `height`.
        const float rise = 1.55f * height / (tiers + 0.6f);
        const Shape boughs = Lathe({{reach, 0}, {0.68f * reach, 0.3f * rise}, {0, rise}}, 10).Warped([&](Vec3 p) {
            // Picks every second corner of the rim, to be drawn in and raised so that the edge
            // zigzags. The 18 degrees are half a wedge: a corner right on a boundary moves to the
            // middle of one, where rounding can't change the answer.
            const bool isPoint = WedgeOf(AngleAxis(18, {0, 1, 0}) * p, 10) % 2 == 0;
            return p.y < 0.01f && isPoint ? Vec3(0.86f * p.x, 0.1f * rise, 0.86f * p.z) : p;
        });
        // The colour is chosen before the tier is raised, so it depends on the height within the
        // tier. Turning by 36 degrees, one wedge, sets the points of one tier over the notches of
        // the last.
        tree += boughs.Painted([&](Vec3 p) { return p.y > 0.2f * rise ? tip : needles; })
                    .Faceted()
                    .Turned(0, 36.f * tier, 0)
                    .At(0, height * (0.16f + 0.72f * up), 0);
    }
    return tree;
}

Shape Leaf(float length, float width, float droop, Color dark, Color light) {
    // Climbs at first, then falls. The tip is at `length * (0.55 - droop)`, so a droop above 0.55
    // ends below the origin. The edges hang lower than the spine, which folds the leaf like a
    // roof.
    const auto spine = [&](float t) { return Vec3(length * t, length * t * (0.55f - droop * t), 0); };
    const auto edge = [&](float t, float spread) { return spine(t) + Vec3(0, -0.25f, 0.5f) * width * spread; };
    const Shape half = Face({spine(0), edge(0.35f, 1), spine(0.35f)}) +
                       Face({spine(0.35f), edge(0.35f, 1), edge(0.7f, 0.85f), spine(0.7f)}) +
                       Face({spine(0.7f), edge(0.7f, 0.85f), spine(1)});
    return (half + half.Scaled(1, 1, -1)).Gradient(dark, light, {1, 0, 0});
}

Shape Tuft(float height, Color dark, Color light, int blades) {
    const Shape blade =
        Polygon({{-0.12f, 0}, {0.12f, 0}, {0.15f, 0.45f}, {0, 1}, {-0.15f, 0.45f}}).Gradient(dark, light).Glowing(0.6f);
    Shape tuft;
    for (int i = 0; i < blades; ++i) {
        // Counts from the middle: -1, 0, 1 for three blades. The middle one is scaled by 1.25,
        // which the final 0.8 turns back into just `height`. The small step in z keeps the blades
        // out of one plane.
        const float spread = i - (blades - 1) / 2.f;
        tuft +=
            blade.Scaled(1.25f - 0.25f * std::abs(spread)).Turned(0, 0, -32 * spread).At(0.14f * spread, 0, 0.03f * i);
    }
    // It leans far back, so that it shows from above whichever way it is turned.
    return tuft.Turned(55, 0, 0).At(0, 0.05f, -0.3f).Scaled(0.8f * height);
}

Shape Bead(float radius, Color color) {
    return Sphere(radius, 6, 3).Painted(color);
}

Shape Block(Vec3 size, Color color, float bevel) {
    return Box(size, bevel).At(0, size.y / 2, 0).Painted(color).Grounded(0.2f);
}

Shape Crystal(float radius, float height, Color dark, Color light) {
    return Lathe({{0.75f * radius, 0}, {radius, 0.7f * height}, {0, height}}, 5)
        .Faceted()
        .Gradient(dark, light)
        .Shiny(0.6f);
}

Shape Heart(float width, Color color) {
    return Extrusion(HeartOutline(width, 12), 0.3f * width, 0.12f * width).Painted(color).Shiny(0.6f);
}

Shape Flat(const std::vector<Vec2>& outline, Color color) {
    // Turning by 90 degrees about x takes the outline's y to z, so outlines for flat things are
    // drawn as x and z.
    return Polygon(outline).Turned(90, 0, 0).Painted(color);
}

Shape Spot(float radius, Color color, int seed, int sides) {
    std::vector<Vec2> outline = CircleOutline(radius, sides);
    for (int i = 0; i < sides; ++i) outline[i] *= 1 + 0.16f * Wobble(seed, i);
    return Flat(outline, color).Turned(0, 180 * Wobble(seed), 0);
}

Shape Blossom(float radius, Color petals, Color middle) {
    // The middle is raised by 0.003 so that it doesn't flicker against the petals in the same
    // plane.
    return Flat({{0, 0}, {0.38f, 0.68f}, {0, 1}, {-0.38f, 0.68f}}, petals).Around(5).Scaled(radius) +
           Flat(CircleOutline(0.34f * radius, 5), middle).At(0, 0.003f, 0);
}

Shape Blades(Color color) {
    const Shape blade = Flat({{-0.02f, 0}, {0.02f, 0}, {0, 0.14f}}, color);
    return blade + blade.Scaled(0.8f).Turned(0, 30, 0).At(0.045f, 0, 0).Mirrored();
}

Shape Puddle(Color rim, Color edge, Color middle) {
    const Shape bank = Lathe({{0.47f, 0}, {0.42f, 0.055f}, {0.36f, 0.03f}}, 12, 80).Painted(rim);
    const Shape pool = Lathe({{0.36f, 0.03f}, {0.27f, 0.03f}, {0, 0.03f}}, 12).Painted([&](Vec3 p) {
        return glm::length(p) > 0.3f ? edge : middle;
    });
    // Bank and pool are warped together, so their shared ring at 0.36 stays closed. The first wave
    // draws the rim in to 0.94 along the axes and pushes it out to 1.06 on the diagonals, towards
    // the tile's corners; the second makes it uneven.
    return (bank + pool).Warped([](Vec3 p) {
        const float swell = 1 - 0.06f * std::cos(4 * std::atan2(p.z, p.x)) + 0.03f * std::sin(3 * std::atan2(p.z, p.x));
        return Vec3(p.x * swell, p.y, p.z * swell);
    });
}

}  // namespace worldkit
