/*
 * Builds the clothes of the round toy from simple shapes: a costume for each tileset and a set of
 * separate hats. A costume pairs headwear with a second shape worn on the body, which may be
 * empty. Headwear is modelled with its base near the origin and y upwards, and OnHead() then moves
 * it to the top of the ball. Body pieces are placed about the ball's centre from the start. The
 * front is towards -z.
 */
#include "content/art/toys/Costumes.h"

#include "content/art/toys/RozedShapes.h"

namespace toys {
namespace {

/// A band below the mouth that rises towards the back, with a loose end.
Shape Scarf(Color color, Color end) {
    // Lowered first and turned afterwards, so the band tilts about the ball's centre and not about
    // its own.
    const Shape band = Lathe({{34, -4}, {29, 5}}, 8, 180).Painted(color).At(0, -14, 0).Turned(-16, 0, 0);
    return band + Sheet({{0, 5}, {22, 9}, {24, -5}, {0, -5}})
                      .Gradient(color, end, {1, 0, 0})
                      .Turned(35, -50, 0)
                      .At(20, -4, 20);
}

Shape Wings(const std::vector<Vec2>& outline, Color root, Color tip) {
    // The outline describes one wing, on the +x side. Mirroring comes last, once the wing is
    // turned and moved, so that the pair is symmetrical about the body.
    return Sheet(outline).Gradient(root, tip, {1, 0, 0}).Glowing(0.3f).Turned(25, -22, 0).At(22, 2, 14).Mirrored();
}

Costume Meadow() {
    // One flat petal repeated six times about z. It needs both sides, as a single sheet would
    // vanish from behind.
    const Shape petals = Polygon({{0, 0}, {-5, 9}, {0, 15}, {5, 9}}).Around(6, {0, 0, 1}).TwoSided().Glowing(0.5f);
    const Shape daisy = petals + Forward(Spike(5.5f, 4, 6)).Painted(kLemon).At(0, 0, -0.5f);
    return {daisy.Turned(40, 0, 0).At(0, 15, 0) + Spike(3, 16, 3).Painted(kLeaf), {}};
}

Costume Canyon() {
    const Color felt = Rgb(0x9c5a2a);
    const Shape hat = Banded(
        {{0, 0}, {25, 3, Darker(felt)}, {13, 2, felt}, {12.5f, 7, kCream}, {10, 18, felt}, {0, 15, Darker(felt)}}, 7);
    // Lifts points by the square of their distance to the side: 6.9 at the brim's edge, where x is
    // 25, and nothing at the front and back, where x is 0.
    const auto curlBrim = [](Vec3 point) { return point + Vec3(0, point.x * point.x / 90, 0); };
    return {hat.Warped(curlBrim), Scarf(kCherry, kCherry)};
}

Costume Forest() {
    const Shape cap =
        Bump(19, 13, 7).Faceted().Painted(kDarkWood).Mottled(0.15f) + Spike(4, 14, 3).Painted(kWood).At(0, 10, 0);
    const Shape leaf =
        Sheet({{0, 0}, {-8, 10}, {-3, 11}, {0, 24}, {4, 12}, {9, 12}}).Gradient(kLemon, kCherry).Glowing(0.3f);
    return {cap + leaf.Turned(20, 0, -32).At(5, 8, -3), Scarf(Rgb(0xffb52e), kCherry)};
}

Costume Beach() {
    const Shape ring = Torus(33, 9, 8, 4).PaintedFaces([](Vec3 centre, Vec3) {
        // Splits the ring into eight sectors of 45 degrees in alternating colours. At x = 2, z = 1
        // both tests are true, which gives red; at x = 1, z = 2 they differ, which gives white.
        return (centre.x * centre.z > 0) == (std::abs(centre.x) > std::abs(centre.z)) ? kCherry : kSnow;
    });
    const Shape sailorCap = Banded({{12, 0}, {13, 5, kNavy}, {17, 11, kSnow}, {0, 13, kSnow}}, 7);
    return {sailorCap, ring.At(0, -19, 0).Turned(-12, 0, 0)};
}

Costume HarvestNight() {
    const Shape lid = Bump(17, 11, 8).Faceted().Painted(kOrange).Mottled(0.1f) +
                      Spike(5, 15, 4).Painted(kLeaf).Turned(0, 0, -15).At(0, 8, 0);
    return {lid,
            Wings({{0, 8}, {18, 28}, {40, 14}, {30, 10}, {29, -3}, {19, 2}, {12, -10}, {0, -6}}, kInk, Rgb(0x7b45c9))};
}

Costume Winter() {
    const Shape cap = Banded({{18, -2}, {18, 6, kSnow}, {14, 7, kSnow}, {8, 21, kCherry}, {0, 32, kCherry}}, 6);
    // Bends the cap sideways more and more with height: 0.45 at y = 6, but 12.8 at the tip, where
    // y is 32.
    const auto droop = [](Vec3 point) { return point + Vec3(point.y * point.y / 80, 0, 0); };
    // The bobble is added after the warp, so it stays round, and its x of 13 matches how far the
    // tip has moved.
    return {cap.Warped(droop) + Sphere(7, 4, 2).At(13, 31, 0), Scarf(kLeaf, kSnow)};
}

Costume Sweetheart() {
    // The heart stands on a thin spike that joins it to the head.
    const Shape heart = Puffed(HeartOutline(27, 8), 12, 1).Smoothed().Painted(Rgb(0xff2450)).Glowing(0.25f);
    return {
        heart.Turned(20, 0, -10).At(1, 21, 0) + Spike(2.5f, 16, 3).Painted(kSnow),
        Wings({{0, 6}, {14, 22}, {36, 26}, {29, 14}, {33, 11}, {23, 3}, {25, -2}, {10, -8}, {0, -6}}, kPink, kSnow)};
}

Costume CloverHills() {
    const Color felt = Rgb(0x139447);
    const Shape hat = Banded(
        {{0, 0}, {21, 1, felt}, {12, 2, felt}, {12.5f, 8, kInk}, {15, 23, felt}, {0, 24, Lighter(felt, 0.15f)}}, 7);
    // Set at 13.2 to the front, just clear of the black band, whose radius is at most 12.5.
    const Shape buckle = Polygon({{-4, 2}, {4, 2}, {4, 9}, {-4, 9}}).Painted(kGold).Glowing(0.6f).At(0, 0, -13.2f);
    const Shape whisker = Forward(Spike(9, 13, 3)).Painted(kOrange);
    // The middle whisker stays outside the mirrored group, or it would be there twice. With the
    // two mirrored pairs the beard has five.
    const Shape beard =
        OnBall(whisker, kRozedRadius - 3, 0, -42) +
        (OnBall(whisker, kRozedRadius - 3, 27, -37) + OnBall(whisker, kRozedRadius - 3, 49, -23)).Mirrored();
    return {hat + buckle, beard};
}

Shape PointedHat(Color felt, Color band, float brim) {
    const Shape hat =
        Banded({{0, 0}, {brim, 0, felt}, {21, 4, felt}, {19, 11, band}, {10, 32, felt}, {0, 54, felt}}, 9);
    // Leans the hat over with height: by about 0.5 at the band's top, where y is 11, and by 11.2
    // at the point, where y is 54.
    return hat.Warped([](Vec3 point) { return point + Vec3(point.y * point.y / 260, 0, 0); });
}

}  // namespace

Costume CostumeOf(Zi2Tileset tileset) {
    using enum Zi2Tileset;
    switch (tileset) {
        case eWorld2: return Canyon();
        case eWorld3: return Forest();
        case eWorld4: return Beach();
        case eWorld5: return HarvestNight();
        case eWorld6: return Winter();
        case eWorld7: return Sweetheart();
        case eWorld8: return CloverHills();
        // A tileset without a case of its own gets the daisy.
        default: return Meadow();
    }
}

Shape Hat(HatType hat) {
    using enum HatType;
    switch (hat) {
        case Hat_Party:
            return Banded({{22, -2}, {17, 12, kRose}, {12, 26, kLemon}, {6, 41, kSpark}, {0, 54, kRose}}) +
                   Ball(7, 0).At(0, 54, 0);
        case Hat_Mariachi:
            // The profile runs out to 44 at a height of 9 and then back in to 35 at 4, which gives
            // the brim a raised edge.
            return Banded({{0, 0},
                           {36, 0, kDough},
                           {44, 9, kCherry},
                           {35, 4, kCherry},
                           {20, 3, kLemon},
                           {18, 11, kLeaf},
                           {12, 33, kLemon},
                           {0, 37, kLemon}},
                          10);
        case Hat_Wizard:
            // The cone narrows by 9 over a height of 21, a slope of about 23 degrees, so the star
            // is turned by as much to lie along it. At y = 22 the cone's radius is about 14.3, and
            // 15.5 puts the star in front.
            return PointedHat(Rgb(0x4338c9), kGold, 30) +
                   Polygon(StarOutline(8, 3.5f)).Painted(kLemon).Glowing().Turned(23, 0, 0).At(1, 22, -15.5f);
        case Hat_Witch: return PointedHat(kInk, kViolet, 40);
        case Hat_Viking:
            // One horn is modelled and mirrored for the other side.
            return Banded({{26, -5}, {26, 4, kGold}}) + Dome(25, 8).Painted(kSteel).Shiny().At(0, 4, 0) +
                   Tube({{20, 12, 0}, {36, 19, 0}, {38, 40, 0}}, 7, 0, 5).Painted(kCream).Mirrored();
        case Hat_Pimp:
            // The last ring is at 24, below the crown's edge at 27, so the top is sunken.
            return Banded({{0, 0},
                           {39, 2, kViolet},
                           {21, 3, kViolet},
                           {20, 11, kSnow},
                           {18, 27, kViolet},
                           {0, 24, Darker(kViolet)}},
                          10) +
                   Sheet({{0, 0}, {-3, 22}, {10, 44}, {12, 18}})
                       .Gradient(kRose, kLemon)
                       .Turned(0, 0, -18)
                       .At(18, 6, -8);
        // A value without a case gives an empty shape, so the head stays bare.
        default: return {};
    }
}

Shape OnHead(const Shape& headwear) {
    // Rests 4 units below the top of the ball, so that no gap shows under a flat base. Turning
    // after the move swings the headwear about the ball's centre, which keeps it at the same
    // depth.
    return headwear.At(0, kRozedRadius - 4, 0).Turned(8, 0, 0);
}

}  // namespace toys
