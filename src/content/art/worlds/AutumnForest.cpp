/*
 * Supplies the ground details, road planks and scenery of an autumn world, and ends in a constexpr
 * table that ties them to its colours and sky. The table holds the builder functions themselves,
 * so a shape comes into being when one of them is called. Builders that take a variant derive
 * their choices from that number alone, so the same variant gives the same piece. The unnamed
 * namespace lets other worlds reuse names such as `Speck` and `Fringe` without a clash.
 */
#include "content/art/worlds/WorldKit.h"

using namespace worldkit;

namespace {

constexpr Color kGrass = Rgb(0xb5b548);
constexpr Color kRust = Rgb(0xc23f24);
constexpr Color kAmber = Rgb(0xf79a2e);
constexpr Color kHeartwood = Rgb(0xf0cf94);
constexpr Color kRoad = Rgb(0x94683f);

Shape FallenLeaf(int variant) {
    const Color color = Lerp(kRust, kAmber, 0.6f + 0.4f * Wobble(variant));
    return Flat({{0, -0.08f}, {0.05f, -0.02f}, {0.04f, 0.04f}, {0, 0.09f}, {-0.04f, 0.04f}, {-0.05f, -0.02f}}, color)
        .Turned(0, 180 * Wobble(variant, 1), 0);
}

Shape Speck(int variant) {
    if (variant % 3 == 0) return Blades(Shade(kGrass, 0.86f));
    // The second leaf takes its seed 20 further on, so that it differs from the first, and lies
    // 0.002 higher, so that the two don't share a plane.
    return FallenLeaf(variant).Scaled(0.85f) + FallenLeaf(variant + 20).Scaled(0.65f).At(0.13f, 0.002f, -0.07f);
}

Shape Fringe(int variant) {
    if (variant % 3 == 0) return Foliage(0.13f, kRust, kAmber, variant, 0).At(0, 0.05f, 0);
    if (variant % 3 == 1) return Tuft(0.22f, Rgb(0x8a8a2e), Rgb(0xe3cf62));
    // The remaining variants get a root that starts below ground level and hangs to -0.95,
    // thinning from 0.045 to 0.01.
    return Tube({{0, -0.25f, 0}, {0.05f, -0.4f, -0.14f}, {-0.04f, -0.7f, -0.12f}, {0.04f, -0.95f, -0.1f}}, 0.045f,
                0.01f, 4)
        .Painted(Rgb(0xb88a58));
}

/// A plank of the boardwalk.
Shape RoadMark(int variant) {
    return Flat(RoundedRectOutline({0.2f, 0.56f}, 0.025f, 1), Shade(Rgb(0xcfa068), 1 + 0.05f * Wobble(variant)))
        .Turned(0, 3 * Wobble(variant, 1), 0);
}

Shape Bog() {
    return Puddle(Rgb(0x7d6a3a), Rgb(0x3c5148), Rgb(0x52736a)) +
           (FallenLeaf(1).At(0.1f, 0, 0.08f) + FallenLeaf(2).At(-0.12f, 0, -0.08f)).At(0, kOnPuddle, 0);
}

/// Lies on its side, wedged, with its apples rolled out: standing, it would pass for a drum.
Shape Barrel() {
    // `WedgeOf` must count the same 10 wedges as the lathe has sides; then each stave keeps one
    // shade and neighbours alternate.
    const Shape staves =
        Lathe({{0.25f, 0}, {0.3f, 0.2f}, {0.3f, 0.42f}, {0.25f, 0.62f}}, 10).PaintedFaces([](Vec3 centre, Vec3) {
            return Shade(Rgb(0xb0743f), WedgeOf(centre, 10) % 2 == 0 ? 1 : 0.87f);
        });
    // Slightly wider than the barrel's belly of 0.3, so the hoops stay visible around the staves.
    const Shape hoop = Lathe({{0.305f, 0}, {0.305f, 0.06f}}, 10).Painted(kIron);
    const Shape ends = Disc(0.25f, 10).Turned(180, 0, 0) + Disc(0.25f, 10).At(0, 0.62f, 0);
    const Shape barrel = staves + hoop.At(0, 0.1f, 0) + hoop.At(0, 0.46f, 0) + ends.Painted(kHeartwood);
    const Shape chock = Box({0.1f, 0.08f, 0.12f}).Painted(kBark).At(0, 0.04f, 0);
    const Shape apple = Bead(0.085f, Rgb(0xe0402f)).Shiny().At(0, 0.085f, 0);
    // Order matters here. Lowering by 0.31, half the length of 0.62, centres the barrel before it
    // is laid along x, and 0.3 lifts it by its largest radius. The chock gets the same turn of -24
    // degrees, so it stays along the barrel's side.
    return barrel.At(0, -0.31f, 0).Turned(0, 0, 90).At(-0.04f, 0.3f, 0.02f).Grounded(0.2f).Turned(0, -24, 0) +
           chock.At(-0.2f, 0, -0.27f).Turned(0, -24, 0) + apple.At(0.36f, 0, -0.22f) + apple.At(0.2f, 0, -0.38f);
}

Shape Stump() {
    // The disc repeats the 0.27 radius and 9 sides of the bark's upper edge, which it closes at
    // height 0.42. The rings float 0.005 above it to avoid flicker between surfaces in one plane.
    const Shape rings = Disc(0.27f, 9).Painted(kHeartwood) +
                        (FlatRing(0.15f, 0.18f, 9) + FlatRing(0.05f, 0.08f, 9)).Painted(kTimber).At(0, 0.005f, 0);
    // Starts inside the bark, which is about 0.31 wide at this height, so no gap shows where the
    // root comes out.
    const Shape root = Tube({{0.2f, 0.14f, 0}, {0.34f, 0.06f, 0}, {0.46f, 0, 0.04f}}, 0.11f, 0.03f, 5).Painted(kBark);
    return Lathe({{0.36f, 0}, {0.3f, 0.16f}, {0.31f, 0.4f}, {0.27f, 0.42f}}, 9).Painted(kBark).Mottled(0.12f) +
           rings.At(0, 0.42f, 0) + root.Around(4).Turned(0, 40, 0) +
           Dome(0.11f, 6, 2).Scaled(1, 0.5f, 1).Painted(kAmber).At(0.08f, 0.2f, -0.31f);
}

/// Layers of drooping boughs on a bare trunk, with its cones dropped at its foot: a plain cone would pass for a gem.
Shape Pine() {
    constexpr Color kNeedles = Rgb(0x2f7a4e);
    constexpr Color kTips = Rgb(0x6cbf6a);
    constexpr int kTiers = 3;
    constexpr int kBoughs = 7;
    Shape pine = Trunk(0.08f, 0.5f, Rgb(0x6e4a30));
    // Each tier is narrower and lower than the one beneath: reach goes 0.37, 0.29, 0.21 and rise
    // 0.44, 0.41, 0.38. Seven boughs stand about 51 degrees apart, so the turn of 26 degrees per
    // tier hangs each bough over a gap below. `up` divides by kTiers - 1, so there must be at
    // least two tiers.
    for (int tier = 0; tier < kTiers; ++tier) {
        const float up = static_cast<float>(tier) / (kTiers - 1);
        const float reach = 0.37f - 0.16f * up;
        const float rise = 0.44f - 0.06f * up;
        const Shape boughs =
            Lathe({{reach, 0}, {0.42f * reach, 0.4f * rise}, {0, rise}}, 2 * kBoughs, 90).Warped([&](Vec3 p) {
                // Two wedges make one bough. At the rim, even wedges are pushed out and down into
                // tips, while odd ones are pulled in to 0.7 as notches; points above the rim stay
                // put.
                const bool isTip = WedgeOf(p, 2 * kBoughs) % 2 == 0;
                if (p.y > 0.01f) return p;
                return isTip ? Vec3(1.1f * p.x, -0.22f * rise, 1.1f * p.z) : Vec3(0.7f * p.x, 0, 0.7f * p.z);
            });
        // Light at the tips and dark in the shade inside, so that the layers show from above too.
        pine += boughs
                    .Painted(
                        [&](Vec3 p) { return Lerp(Shade(kNeedles, 0.6f), kTips, glm::length(Vec2(p.x, p.z)) / reach); })
                    .Turned(0, 26.f * tier, 0)
                    .At(0, 0.32f + 0.26f * static_cast<float>(tier), 0);
    }
    const Shape cone = Lathe({{0, 0}, {0.045f, 0.02f}, {0.04f, 0.08f}, {0, 0.11f}}, 5).Painted(Rgb(0x9a6a3c));
    return pine + cone.Turned(0, 0, 80).At(0.22f, 0.04f, -0.26f) + cone.Turned(0, 50, 75).At(-0.27f, 0.04f, -0.18f);
}

Shape Maple() {
    Shape maple = Trunk(0.18f, 1, Rgb(0x66422e)).At(0, 0, -0.3f) +
                  Crown(kRust, kAmber).Scaled(-0.95f, 1, 0.95f).At(0, 1.2f, -0.12f);
    // i - 3 centres the row of leaves: x runs from -0.75 to 0.75.
    for (int i = 0; i < 7; ++i)
        maple += FallenLeaf(i).Scaled(1.3f).At(0.25f * (i - 3), 0.03f, -0.68f + 0.16f * Wobble(i, 4));
    return maple;
}

Shape Cabin() {
    constexpr Color kRoof = Rgb(0x3f7f86);
    const Shape log = Rod({-0.72f, 0, 0}, {0.72f, 0, 0}, 0.11f, 5).PaintedFaces([](Vec3, Vec3 normal) {
        return std::abs(normal.x) > 0.9f ? kHeartwood : Rgb(0xb0743f);
    });
    // The logs are 0.22 thick but 0.19 apart, so they overlap and leave no chinks.
    const Shape wall = log.At(0, 0.1f, -0.56f).Repeated(4, {0, 0.19f, 0});
    const Shape gables =
        Extrusion({{-0.62f, 0}, {0.62f, 0}, {0.62f, 0.72f}, {0, 1.22f}, {-0.62f, 0.72f}}, 1.1f).Painted(kTimber);
    Shape slope;
    // The rows step down at about 40 degrees while each board tilts 32, so every upper board laps
    // over the next. A step is about 0.34 long against a board of 0.4. This is the +x half of the
    // roof, and mirroring supplies the other.
    for (int row = 0; row < 3; ++row) {
        slope += Box({0.4f, 0.08f, 1.26f})
                     .Turned(0, 0, -32)
                     .At(0.16f + 0.26f * row, 1.2f - 0.215f * row, 0.04f)
                     .Painted(Shade(kRoof, 1.1f - 0.1f * row));
    }
    // The logs reach out to z = -0.67, so the door and the square window end at -0.70 to stand
    // clear of them. The round pane's lower edge, at 0.84, is above the top log, which ends at
    // 0.78.
    const Shape front =
        Block({0.34f, 0.58f, 0.08f}, Rgb(0x5a3522), 0.02f).At(-0.22f, 0, -0.66f) +
        (Box({0.26f, 0.26f, 0.06f}).At(0.3f, 0.44f, -0.67f) + Polygon(CircleOutline(0.1f, 8)).At(0, 0.94f, -0.56f))
            .Painted(kLamplight)
            .Glowing();
    return wall + wall.Turned(0, 180, 0) + gables + slope.Mirrored() +
           Rod({0, 1.3f, -0.62f}, {0, 1.3f, 0.7f}, 0.06f, 5).Painted(kBark) + front +
           Block({0.24f, 0.6f, 0.24f}, Rgb(0xa39a94), 0.03f).At(0.42f, 0.85f, 0.24f) +
           Spot(0.07f, kIron, 0, 4).At(0.42f, 1.455f, 0.24f) +
           Block({0.5f, 0.07f, 0.24f}, Rgb(0xa39a94), 0).At(-0.22f, 0, -0.8f);
}

}  // namespace

// The bluish ambient and the warm sun add up to about 1.2, 1.16, 1.18, close to neutral, so the
// cool tint shows mainly where the sun doesn't reach.
constexpr WorldArt kAutumnForest{
    .ground = kGrass,
    .cliff = {.lip = Rgb(0xc08a2e),
              .drip = 0.14f,
              .strata = {Rgb(0x8a6246), Rgb(0x6b4a36), Rgb(0x7f5f4a), Rgb(0x5d514c)},
              .roughness = 1.2f,
              .face = Rgb(0x6b4a36)},
    .road = kRoad,
    .sky = {.gradient = {Rgb(0x3f8f9c), Rgb(0x92bfb0), Rgb(0xf3e3b5)},
            .cloud = Rgb(0xfff4d9),
            .weather = Weather::Leaves,
            .ambient = {0.68f, 0.7f, 0.78f},
            .sun = {0.52f, 0.46f, 0.4f}},
    .speck = Speck,
    .fringe = Fringe,
    .roadMark = RoadMark,
    .barren = Bog,
    .small = {Barrel, Stump, Pine},
    .large = {Maple, Cabin},
};
