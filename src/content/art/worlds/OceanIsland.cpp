/*
 * Builds the beach world's ground marks, edge pieces and scenery out of kit shapes, then hands
 * them over in one constant table of colours and function pointers. The builders take at most a
 * variant number and keep no state, so the same number gives the same shape again. Other worlds
 * use the same names for some of theirs, which is why they sit in an unnamed namespace. The table
 * has to stay outside it, because `ArtOf` reaches it through the header's declaration.
 */
#include "content/art/worlds/WorldKit.h"

using namespace worldkit;

namespace {

constexpr Color kSand = Rgb(0xf6e3a8);
constexpr Color kCoral = Rgb(0xf2607a);
constexpr Color kDriftwood = Rgb(0xa8734a);
constexpr Color kFrond = Rgb(0x1f8a4c);
constexpr Color kFrondTip = Rgb(0x74d14c);
constexpr Color kRoad = Rgb(0xd2ae74);

Shape Starfish(float radius) {
    return Flat(StarOutline(radius, 0.45f * radius), Rgb(0xf7a072));
}

Shape Speck(int variant) {
    // Variants 0, 5, 10 and so on give a starfish turned 20 degrees per variant, so number 5 lies
    // at 100. The rest give three grains, of which only the largest changes with the variant.
    if (variant % 5 == 0) return Starfish(0.085f).Turned(0, 20.f * variant, 0);
    const Color grain = Shade(kSand, 0.9f);
    return Spot(0.035f, grain, variant) + Spot(0.022f, grain).At(0.09f, 0, 0.04f) +
           Spot(0.02f, grain).At(0.02f, 0, -0.08f);
}

Shape Fringe(int variant) {
    // Negative z is beyond the edge. The rock's top comes to about -0.46 + 0.26 = -0.2, so it
    // clings to the cliff below the turf.
    if (variant % 2 == 0) return Rock({0.34f, 0.26f, 0.26f}, Rgb(0xc4b8a8), variant).At(0, -0.46f, -0.2f);
    return Tuft(0.26f, kFrond, kFrondTip, 4);
}

/// A ripple that the tide has left.
Shape RoadMark(int variant) {
    // The last point pulls one long side in, which makes a crescent. `Flat` turns the outline's y
    // into z, so the ripple lies across a road that runs along x.
    return Flat({{-0.03f, -0.16f}, {0.035f, -0.06f}, {0.035f, 0.06f}, {-0.03f, 0.16f}, {0, 0}}, Shade(kRoad, 1.08f))
        .At(0, 0, 0.1f * Wobble(variant));
}

Shape TidePool() {
    return Puddle(Rgb(0xd9bd82), Rgb(0x8fe6e0), Rgb(0x35c0d0)) + Starfish(0.11f).At(0.08f, kOnPuddle, -0.04f) +
           Rock({0.2f, 0.13f, 0.18f}, Rgb(0xb5aca4), 2).At(-0.28f, 0, 0.26f);
}

Shape Shell() {
    Shape half;
    for (int rib = -3; rib <= 3; ++rib) {
        half += Lathe({{0.02f, 0}, {0.095f, 0.46f}, {0, 0.56f}}, 4, 180)
                    .Gradient(Rgb(0xc9609a), Rgb(0xffc4dc))
                    .Turned(0, 0, 15.f * rib);
    }
    // One half serves twice: turned by -86 it lies almost flat towards -z, turned by 18 it stands
    // up and leans back. The hinge is at z 0.2 and a rib is 0.56 long, so the pearl at z -0.08
    // sits over the middle of the lower half.
    return (half.Turned(-86, 0, 0) + half.Turned(18, 0, 0)).At(0, 0.08f, 0.2f) +
           Sphere(0.14f, 8, 5).Shiny().At(0, 0.27f, -0.08f);
}

Shape Coral() {
    const Shape branch = Tube({{0, 0, 0}, {0.2f, 0.22f, 0}, {0.27f, 0.52f, 0}}, 0.09f, 0.065f, 5) +
                         Bead(0.085f, kWhite).At(0.27f, 0.54f, 0) +
                         Tube({{0.17f, 0.2f, 0}, {0.36f, 0.28f, 0.12f}}, 0.06f, 0.05f, 4);
    const Shape stem = Rod({0, 0, 0}, {0, 0.72f, 0}, 0.075f, 5) + Bead(0.095f, kWhite).At(0, 0.74f, 0);
    return (branch.Around(3).Turned(0, 20, 0) + stem).Gradient(kCoral, Rgb(0xffa080)).Glowing(0.35f) +
           Rock({0.56f, 0.16f, 0.5f}, Rgb(0x8d84b5), 1);
}

/// Washed up low and open, its lid knocked off and coconuts inside: a closed upright box would pass for a toy's.
Shape Crate() {
    constexpr Color kBatten = Rgb(0x96643a);
    constexpr Color kBoard = Rgb(0xdca865);
    constexpr Vec3 kSize{0.76f, 0.3f, 0.54f};
    const Shape side = Box({kSize.x, kSize.y, 0.05f}).Painted(kBoard).At(0, 0, kSize.z / 2);
    const Shape end = Box({0.05f, kSize.y, kSize.z}).Painted(kBoard).At(kSize.x / 2, 0, 0);
    const Shape rail = Box({kSize.x + 0.04f, 0.07f, 0.07f}).Painted(kBatten).At(0, kSize.y / 2, kSize.z / 2);
    // The walls are centred on y 0 at this point, with their top at 0.15. This raised floor has
    // its top at 0.06, just where a coconut of radius 0.11 centred at 0.17 rests, so the nuts show
    // above the rim.
    const Shape inside = Box({kSize.x, 0.02f, kSize.z}).Painted(Rgb(0x5e3b22)).At(0, 0.05f, 0);
    const Shape coconut = Bead(0.11f, Rgb(0x9a6438)).At(0, 0.17f, 0);
    const Shape crate = side + side.Scaled(1, 1, -1) + end.Mirrored() + rail + rail.Scaled(1, 1, -1) + inside +
                        coconut.At(-0.16f, 0, 0.04f) + coconut.At(0.05f, 0.02f, -0.08f);
    const Shape lid = Box({0.62f, 0.035f, 0.17f}).Painted(kBoard) + Box({0.07f, 0.05f, 0.17f}).Painted(kBatten);
    // Lifting by half the height comes first, so that the tilt turns the crate about its base. The
    // drop of 0.03 then beds it in the sand.
    return crate.At(0, kSize.y / 2, 0).Grounded(0.2f).Turned(-6, 0, 4).At(0, -0.03f, 0.08f).Turned(0, 14, 0) +
           lid.Turned(0, -28, 0).At(0.06f, 0.02f, -0.36f) +
           Rock({0.8f, 0.1f, 0.34f}, Shade(kSand, 0.94f), 3).At(0, 0, 0.28f);
}

Shape Palm() {
    const std::vector<Vec3> spine = CurvePath({{-0.35f, 0, -0.5f}, {-0.22f, 0.7f, -0.36f}, {0.08f, 1.35f, -0.1f}});
    Shape palm = Rock({1.1f, 0.14f, 0.8f}, Rgb(0xe8cd8c), 1, 1).At(-0.25f, 0, -0.45f);
    // One tube for each pair of points, wider at its upper end than the next one is at its foot,
    // so the trunk steps in at every joint.
    for (std::size_t i = 1; i < spine.size(); ++i)
        palm += Tube({spine[i - 1], spine[i]}, 0.11f, 0.155f).Painted(i % 2 == 0 ? kTimber : Shade(kTimber, 0.85f));
    const Shape fronds = Leaf(0.95f, 0.42f, 0.95f, kFrond, kFrondTip).Around(6) +
                         Leaf(0.66f, 0.34f, 0.5f, kFrond, kFrondTip).Around(4).Turned(0, 25, 0).At(0, 0.06f, 0);
    const Shape coconut = Bead(0.13f, Rgb(0x6b4428));
    // The crown is placed on the last spine point and follows it if the curve changes. The mound
    // and the two fallen nuts don't.
    return palm + (fronds + coconut.At(0.16f, -0.12f, 0).Around(3)).At(spine.back()) + coconut.At(0.45f, 0.1f, -0.62f) +
           coconut.At(0.66f, 0.1f, -0.45f);
}

Shape Wreck() {
    // Doubles the length, lifts both ends and narrows only the +x end into a bow. A rim point at x
    // 0.45, y 0.48 goes to x 0.9 and y 0.57, with its z scaled by 0.78.
    const auto pointed = [](Vec3 p) {
        return Vec3(p.x * 2, p.y + 0.9f * p.x * p.x * p.y, p.z * (1.05f - 0.6f * std::max(p.x, 0.f)));
    };
    // The profile climbs the outside, crosses the rim at 0.48 and drops to a deck at 0.36. Faces
    // are painted before the warp, so the heights tested below are those of this profile and not
    // of the bent hull.
    const Shape hull =
        Lathe({{0.26f, 0}, {0.37f, 0.16f}, {0.42f, 0.32f}, {0.45f, 0.48f}, {0.39f, 0.48f}, {0.37f, 0.36f}, {0, 0.36f}},
              12)
            .PaintedFaces([](Vec3 centre, Vec3 normal) {
                if (normal.y > 0.9f) return centre.y > 0.4f ? Rgb(0xc0503c) : kTimber;
                return Shade(kDriftwood, centre.y > 0.16f && centre.y < 0.32f ? 0.8f : 1);
            })
            .Warped(pointed);
    // The ragged edge is the lower one. The straight top at 0.6, raised by 0.4 below, meets the
    // yard at height 1.
    const Shape sail = Polygon({{-0.42f, 0.6f},
                                {0.42f, 0.6f},
                                {0.38f, 0.1f},
                                {0.24f, 0.22f},
                                {0.12f, 0},
                                {-0.02f, 0.2f},
                                {-0.2f, 0.04f},
                                {-0.38f, 0.16f}})
                           .Painted(kCream)
                           .Glowing(0.6f)
                           .TwoSided();
    const Shape mast = (Rod({0, 0, 0}, {0, 1.25f, 0}, 0.05f) + Rod({-0.48f, 1, -0.06f}, {0.48f, 1, -0.06f}, 0.035f, 5))
                           .Painted(kBark) +
                       sail.At(0, 0.4f, -0.08f) +
                       Polygon({{0, 1.25f}, {0.34f, 1.16f}, {0, 1.06f}}).Painted(kCoral).TwoSided();
    const Shape ship =
        hull + mast.At(0.05f, 0.36f, 0) + Block({0.34f, 0.3f, 0.46f}, kDriftwood).At(-0.52f, 0.36f, 0) +
        Polygon(CircleOutline(0.06f, 6)).Painted(Rgb(0x2d1d16)).At(-0.25f, 0.36f, -0.455f).Repeated(2, {0.36f, 0, 0});
    return ship.Turned(16, -14, 8).At(0, -0.03f, -0.15f) +
           Rock({0.5f, 0.3f, 0.44f}, Rgb(0xa59c94), 3).At(0.58f, 0, -0.56f);
}

}  // namespace

// `constexpr` alone would keep this name private to the source file. The `extern` declaration that
// comes in with WorldKit.h is seen first and makes it visible to the linker.
constexpr WorldArt kOceanIsland{
    .ground = kSand,
    .cliff = {.lip = Rgb(0xecd08c),
              .drip = 0.03f,
              .strata = {Rgb(0xc9a674), Rgb(0xb08d62), Rgb(0x8fa08c), Rgb(0x4f9fae)},
              .standsInSea = true,
              .face = Rgb(0xb08d62)},
    .road = kRoad,
    .sky = {.gradient = {Rgb(0x1596c8), Rgb(0x4cc6dc), Rgb(0xc4f5ee)},
            .sun = {0.44f, 0.42f, 0.35f},
            .roadLightIntensity = 1.3f},
    .speck = Speck,
    .fringe = Fringe,
    .roadMark = RoadMark,
    .barren = TidePool,
    .small = {Shell, Coral, Crate},
    .large = {Palm, Wreck},
};
