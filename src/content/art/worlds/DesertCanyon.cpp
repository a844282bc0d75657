/*
 * Builds the scenery of a canyon world and ends in one constant table that ties it to the world's
 * colours. The builders assemble small primitives into a Shape, and parts that need their own
 * colour are painted before they are joined. The table stores the functions themselves, so a shape
 * is made only when one is called through it. Builders that take a variant choose a look by its
 * remainder, and the obstacles for the small and large lists take no argument.
 */
#include "content/art/worlds/WorldKit.h"

using namespace worldkit;

namespace {

constexpr Color kSand = Rgb(0xf0c878);
constexpr Color kClay = Rgb(0xc46a3c);
constexpr Color kSandstone = Rgb(0xfff0d0);
constexpr Color kTurquoise = Rgb(0x35b5ad);
constexpr Color kCactus = Rgb(0x4fa858);
constexpr Color kRoad = Rgb(0xc9824e);

Shape Speck(int variant) {
    const Shape ripple =
        Flat({{-0.15f, 0}, {-0.05f, 0.045f}, {0.06f, 0.04f}, {0.15f, 0}, {0, 0.012f}}, Shade(kSand, 0.91f));
    // Variants 0, 3, 6 and so on give a spot and the rest a pair of ripples, the second a copy at
    // 0.7 of the size, set off to one side.
    return variant % 3 == 0 ? Spot(0.04f, Shade(kSand, 0.86f), variant)
                            : ripple + ripple.Scaled(0.7f).At(0.06f, 0, -0.08f);
}

Shape Fringe(int variant) {
    if (variant % 2 == 0) return Rock({0.24f, 0.14f, 0.18f}, Rgb(0xde8a55), variant);
    return Tuft(0.2f, Rgb(0xa88a3c), Rgb(0xd9c765), 4);
}

Shape RoadMark(int variant) {
    // Road turns z into the negative of the distance to its right, so an even variant at z 0.13
    // lands 0.13 left of the middle and an odd one as far right. Consecutive marks therefore
    // alternate like footprints.
    return Spot(0.105f, Shade(kRoad, 1.08f + 0.03f * Wobble(variant)), variant, 5)
        .At(0, 0, variant % 2 == 0 ? 0.13f : -0.13f);
}

Shape Quicksand() {
    const Shape swirl = FlatRing(0.17f, 0.22f, 10) + FlatRing(0.04f, 0.09f, 8);
    return Puddle(Rgb(0xdfae62), Rgb(0x9c6a38), Rgb(0xb98448)) + swirl.Painted(Rgb(0x93612f)).At(0, kOnPuddle, 0);
}

Shape Cactus() {
    // Ten wedges match the ten sides of the capsule, so light and dark ribs follow its faces. An
    // odd number would put two ribs of one tone next to each other.
    const auto ribbed = [](Vec3 centre, Vec3) { return Shade(kCactus, WedgeOf(centre, 10) % 2 == 0 ? 1.1f : 0.88f); };
    // The tube starts on the stem's axis, well inside its 0.17 radius, which hides the open end.
    // The dome has the tube's final radius of 0.095 and closes the other end without a step.
    const Shape arm = (Tube({{0, 0, 0}, {0.24f, 0.02f, 0}, {0.31f, 0.12f, 0}, {0.31f, 0.34f, 0}}, 0.085f, 0.095f) +
                       Dome(0.095f, 6, 2).At(0.31f, 0.34f, 0))
                          .Painted(kCactus);
    const Shape plant = Capsule(0.17f, 1.05f, 10).At(0, -0.1f, 0).PaintedFaces(ribbed) + arm.At(0, 0.26f, 0) +
                        arm.Turned(0, 180, 0).At(0, 0.42f, 0) + Blossom(0.12f, Rgb(0xff7fa8), kGold).At(0, 0.96f, 0);
    return plant.Grounded().Turned(8, 0, 0).At(0, 0, -0.15f);
}

Shape Pot() {
    // The profile runs up the outside, turns in over the lip at 0.66 and drops to the axis at 0.5,
    // so the mouth is a hollow with a floor and not a hole.
    const Shape body = Lathe({{0.18f, 0},
                              {0.33f, 0.2f},
                              {0.34f, 0.33f},
                              {0.29f, 0.45f},
                              {0.15f, 0.56f},
                              {0.21f, 0.66f},
                              {0.14f, 0.66f},
                              {0, 0.5f}},
                             10);
    const Shape painted = body.PaintedFaces([](Vec3 centre, Vec3) {
        // Only the inner faces of the mouth have centres this near the axis: they span radius 0 to
        // 0.14, while the lip outside them averages about 0.17. The height test below picks the
        // one band between the rungs at 0.33 and 0.45.
        if (glm::length(Vec2(centre.x, centre.z)) < 0.11f) return Rgb(0x4a2618);
        if (centre.y > 0.33f && centre.y < 0.45f) return WedgeOf(centre, 10) % 2 == 0 ? kTurquoise : kCream;
        return Rgb(0xd4703f);
    });
    return (painted + Tube(ArcPath(0.12f, -40, 140, 3), 0.035f, 0.035f, 4).Painted(kClay).At(0.27f, 0.5f, 0).Mirrored())
        .Grounded();
}

Shape Bones() {
    const Shape horn =
        Tube({{0.15f, 0.24f, 0.14f}, {0.32f, 0.27f, 0.14f}, {0.41f, 0.36f, 0.24f}, {0.37f, 0.46f, 0.36f}}, 0.075f,
             0.01f, 5)
            .Painted(Rgb(0xa8825c));
    const Shape socket = Bead(0.075f, Rgb(0x54382a)).Scaled(1, 0.5f, 1.1f).At(0.11f, 0.31f, 0);
    const Shape skull = Sphere(0.25f, 8, 5).Scaled(1, 0.75f, 1).At(0, 0.16f, 0.08f) +
                        Box({0.25f, 0.19f, 0.4f}, 0.07f).Turned(-12, 0, 0).At(0, 0.13f, -0.19f);
    const Shape nostril = Spot(0.03f, Rgb(0x54382a)).At(0.04f, 0.215f, -0.29f);
    // Horn, socket and nostril are modelled on one side and mirrored about x 0, so the turn has to
    // come last. The skull is symmetrical already and stays out of the mirroring.
    return (skull.Painted(kWhite).Grounded() + (horn + socket + nostril).Mirrored()).Turned(0, 16, 0);
}

Shape Butte(float radius, float height, int seed) {
    constexpr std::array kBands{Rgb(0xb85a35), Rgb(0xe39a62), Rgb(0xc9683c), Rgb(0xeeb27a), Rgb(0xd0743f)};
    // The profile is of unit size and is painted before it is scaled, so the height limits below
    // hold for a butte of any size. The jitter also comes before the scaling and grows with the
    // butte.
    return Lathe({{1, 0},
                  {0.84f, 0.2f},
                  {0.8f, 0.4f},
                  {0.68f, 0.6f},
                  {0.66f, 0.8f},
                  {0.64f, 0.98f},
                  {0.54f, 1.04f},
                  {0, 1.05f}},
                 9)
        .PaintedFaces([&](Vec3 centre, Vec3) {
            // A face centred at 0.3 gives 1.5 and so band 1. Just above the rung at 0.98 a centre
            // of 1.0 gives 5, one past the end of the array, which is why the index is held at 4.
            return centre.y > 1.02f ? Rgb(0xe8a666) : kBands[std::min(static_cast<int>(centre.y * 5), 4)];
        })
        .Jittered(0.045f, seed)
        .Scaled(radius, height, radius)
        .Faceted();
}

Shape Mesa() {
    // The large butte tops out at 1.05 * 1.2 = 1.26, so the tuft at 1.25 is rooted just below its
    // surface. Changing the height or the profile means moving the tuft.
    return Butte(0.8f, 1.2f, 1).At(-0.12f, 0, 0.06f) + Butte(0.42f, 0.7f, 2).At(0.54f, 0, -0.46f) +
           Rock({0.3f, 0.2f, 0.3f}, kClay, 3).At(-0.66f, 0, -0.66f) +
           Tuft(0.26f, kCactus, Rgb(0x9ccf6a), 4).At(-0.26f, 1.25f, 0.1f);
}

Shape Ruin() {
    const auto column = [](float height) {
        return Cylinder(0.17f, height, 8).Faceted().Painted(kSandstone).Grounded() +
               Block({0.44f, 0.14f, 0.44f}, kSandstone, 0);
    };
    // The upper step ends at 0.26, and the gate and columns are placed at that height. The star
    // lies 0.005 above it so that the two surfaces do not coincide.
    const Shape floor = Block({1.75f, 0.14f, 1.6f}, Rgb(0xb8683f)) +
                        Block({1.45f, 0.26f, 1.2f}, Rgb(0xe0a068)).At(0, 0, 0.1f) +
                        Flat(StarOutline(0.3f, 0.16f, 8), kTurquoise).At(0, 0.265f, -0.1f);
    const Shape lintel =
        Block({1.4f, 0.24f, 0.42f}, kSandstone) + Block({1.3f, 0.08f, 0.44f}, kTurquoise, 0).At(0, 0.07f, 0);
    // The gate is built from its own ground level: columns 0.95 high carry the lintel, whose top
    // at 1.19 takes in the crowning block at 1.18. Only then is the whole raised onto the steps.
    const Shape gate = column(0.95f).At(0.46f, 0, 0).Mirrored() + lintel.At(0, 0.95f, 0) +
                       Block({0.6f, 0.14f, 0.34f}, kTurquoise).At(0, 1.18f, 0);
    return floor + gate.At(0, 0.26f, 0.3f) + column(0.4f).At(-0.46f, 0.26f, -0.26f) +
           Cylinder(0.16f, 0.5f, 8).Faceted().Painted(kSandstone).Turned(0, 30, 90).At(0.62f, 0.42f, -0.4f);
}

}  // namespace

// A drip of 0 leaves the turf with a straight lower edge, whatever the hang of a station. The four
// strata are picked by index in Landforms, where the last one also colours the crags.
constexpr WorldArt kDesertCanyon{
    .ground = kSand,
    .cliff = {.lip = Rgb(0xd08a48),
              .drip = 0,
              .strata = {kClay, Rgb(0xeeb27a), Rgb(0xcf7442), Rgb(0xa44e33)},
              .roughness = 0.6f,
              .face = Rgb(0xc46a3c)},
    .road = kRoad,
    .sky = {.gradient = {Rgb(0xe8705a), Rgb(0xfcbf98), Rgb(0xfff0d4)},
            .cloud = Rgb(0xfff1dc),
            .ambient = {0.66f, 0.64f, 0.68f}},
    .speck = Speck,
    .fringe = Fringe,
    .roadMark = RoadMark,
    .barren = Quicksand,
    .small = {Cactus, Pot, Bones},
    .large = {Mesa, Ruin},
};
