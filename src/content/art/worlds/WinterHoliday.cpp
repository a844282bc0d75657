/*
 * Supplies the snowy world's ground marks, icicles and scenery, gathered in the constant at the
 * end. Fronts face -z, and the snowman and the cane are tilted back about x, then shifted towards
 * -z to stay over their tile. Some numbers here repeat others and must change with them: the fir's
 * baubles follow the taper in `Conifer`, the cane's stripes follow the points of its tube, and the
 * igloo's blocks follow the radius of its dome.
 */
#include "content/art/worlds/WorldKit.h"

using namespace worldkit;

namespace {

constexpr Color kSnow = Rgb(0xeaf4fb);
constexpr Color kSnowShade = Rgb(0xb4cfe8);
constexpr Color kIce = Rgb(0x58b4e8);
constexpr Color kPaleIce = Rgb(0xc9f0ff);
constexpr Color kHolly = Rgb(0xe23b44);
constexpr Color kCoal = Rgb(0x33303f);
constexpr Color kRoad = Rgb(0xaec3e2);

Shape Speck(int variant) {
    return Flat(StarOutline(variant % 3 == 0 ? 0.085f : 0.05f, 0.02f, variant % 3 == 0 ? 6 : 4), Rgb(0xc6dcf0));
}

Shape Fringe(int variant) {
    // A cone of height 1 turned upside down, so that it hangs from the origin and the y scale
    // below is simply its length. The longest reaches from -0.2 to -0.82.
    const Shape icicle = Lathe({{0.055f, 0}, {0, 1}}, 4).Gradient(kPaleIce, kWhite).Glowing(0.5f).Turned(180, 0, 0);
    const Shape icicles = (icicle.Scaled(1, 0.62f, 1) + icicle.Scaled(1, 0.4f, 1).At(0.11f, 0, 0) +
                           icicle.Scaled(0.8f, 0.3f, 0.8f).At(-0.1f, 0, 0))
                              .At(0, -0.2f, -0.09f);
    return variant % 3 == 0 ? icicles + Dome(0.14f, 7, 2).Scaled(1.3f, 0.7f, 0.8f) : icicles;
}

/// The tracks of a sledge, with a footprint between them.
Shape RoadMark(int variant) {
    // A runner is 0.25 long, and with four marks to a tile the pieces join into an unbroken line.
    const Shape runner =
        Flat({{-0.125f, -0.02f}, {0.125f, -0.02f}, {0.125f, 0.02f}, {-0.125f, 0.02f}}, Shade(kRoad, 0.84f));
    const Shape footprint = Flat(CircleOutline(0.036f, 6), Shade(kRoad, 1.14f)).Scaled(1.6f, 1, 1);
    // The runners lie at z -0.17 and 0.17. The footprint changes sides with odd and even variants,
    // as steps do.
    return runner.At(0, 0, -0.17f).Repeated(2, {0, 0, 0.34f}) + footprint.At(0, 0, variant % 2 == 0 ? 0.05f : -0.05f);
}

Shape IceHole() {
    return Puddle(kWhite, Rgb(0x6fb0dc), Rgb(0x2c68a8)) +
           (Spot(0.1f, kPaleIce, 1, 5).At(0.1f, 0, 0.06f) + Spot(0.06f, kPaleIce, 2, 4).At(-0.12f, 0, -0.1f))
               .At(0, kOnPuddle, 0);
}

Shape Snowman() {
    // The balls overlap: the lower one ends at 0.55 and the upper one begins at 0.44. The scarf at
    // 0.5 covers the seam.
    const Shape snow = Sphere(0.31f, 9, 5).Gradient(kSnowShade, kWhite).At(0, 0.24f, 0) +
                       Sphere(0.22f, 9, 5).Gradient(kSnowShade, kWhite).At(0, 0.66f, 0);
    const Shape face = Ball(0.035f, 0).Painted(kCoal).At(0.08f, 0.74f, -0.185f).Mirrored() +
                       Cone(0.045f, 0.2f, 4).Painted(Rgb(0xff8a24)).Turned(-90, -20, 0).At(0, 0.66f, -0.18f);
    const Shape hat = Lathe({{0.19f, 0}, {0.12f, 0.02f}, {0.13f, 0.18f}, {0, 0.18f}}, 8)
                          .Painted(kCoal)
                          .Turned(20, 0, 0)
                          .At(0, 0.83f, 0.05f);
    const Shape scarf =
        (Torus(0.19f, 0.06f, 8, 3).At(0, 0.5f, 0) + Box({0.1f, 0.22f, 0.04f}).Turned(24, 0, 12).At(0.12f, 0.4f, -0.27f))
            .Painted(kHolly);
    const Shape arms = Rod({0.24f, 0.36f, 0}, {0.46f, 0.58f, 0}, 0.025f, 3).Painted(kBark).Mirrored();
    return (snow.Glowing(0.45f) + face + hat + scarf + arms).Turned(16, 0, 0).At(0, 0, -0.18f);
}

Shape CandyCane() {
    // Stripes are cut at the tube's points. The shaft has one every 0.17 up to 0.68, where the arc
    // takes over, centred on (-0.04, 0.68) with five steps of 42 degrees.
    std::vector<Vec3> path{{0.15f, 0, 0}, {0.15f, 0.17f, 0}, {0.15f, 0.34f, 0}, {0.15f, 0.51f, 0}};
    for (Vec3 point : ArcPath(0.19f, 0, 210, 5)) path.push_back(point + Vec3(-0.04f, 0.68f, 0));
    const Shape cane = Tube(path, 0.085f, 0.085f).PaintedFaces([&](Vec3 centre, Vec3) {
        // Numbers the segments from the foot: 0 to 3 up the shaft by height, then 4 onwards by
        // angle round the arc. A face at height 0.25 gives 1.47, so segment 1, white. The arc's
        // tip also hangs below 0.68, and the test on x keeps it from counting as shaft. There
        // `atan2` is negative, so -160 is first brought to 200 degrees, which gives segment 8,
        // red.
        const float along =
            centre.y < 0.68f && centre.x > 0
                ? centre.y / 0.17f
                : 4 + std::fmod(Degrees(std::atan2(centre.y - 0.68f, centre.x + 0.04f)) + 360, 360.f) / 42;
        return static_cast<int>(along) % 2 == 0 ? kHolly : kWhite;
    });
    // Mirrored while still centred on x 0, so that the two cones meet there; only then is the bow
    // moved to the shaft at x 0.15.
    const Shape bow =
        Cone(0.09f, 0.2f, 4).Turned(0, 0, 90).At(0.2f, 0, 0).Mirrored().Painted(Rgb(0x2f9a58)).At(0.15f, 0.3f, -0.08f);
    return (cane.Shiny(0.5f) + bow).Turned(24, 0, 0).At(-0.02f, 0, -0.2f) +
           Dome(0.28f, 8, 2).Scaled(1, 0.4f, 0.8f).Gradient(kSnowShade, kWhite).At(0.08f, 0, -0.18f);
}

Shape IceCrystals() {
    return Crystal(0.2f, 0.85f, kIce, kPaleIce).Turned(8, 0, 4).At(0, 0, 0.02f) +
           Crystal(0.15f, 0.56f, kIce, kPaleIce).Turned(0, 0, -30).At(0.13f, 0, -0.08f) +
           Crystal(0.14f, 0.5f, kIce, kPaleIce).Turned(-8, 0, 34).At(-0.14f, 0, -0.06f) +
           Crystal(0.1f, 0.3f, kIce, kPaleIce).Turned(-34, 0, 0).At(0, 0, -0.2f);
}

Shape Fir() {
    constexpr std::array kBaubles{kHolly, kGold, Rgb(0x58b4ff)};
    Shape fir = Conifer(0.88f, 1.95f, 4, Rgb(0x17604a), Rgb(0x3fa070));
    for (int i = 0; i < 11; ++i) {
        // Three baubles to a tier, and two on the last. Heights and distances use the same 0.72
        // and 0.78 as `Conifer`, and the 4 must match the tier count passed above. For bauble 4,
        // tier 1 gives `up` 0.25, height 0.76 and z -0.62. The turn of -75, 0 or 75 degrees, give
        // or take 25, leaves the back bare.
        const int tier = i / 3;
        const float up = tier / 4.f;
        fir += Bead(0.08f, kBaubles[i % 3])
                   .Glowing(0.4f)
                   .At(0, 1.95f * (0.21f + 0.72f * up), -0.77f * (1 - 0.78f * up))
                   .Turned(0, 75.f * (i % 3 - 1) + 25 * Wobble(i), 0);
    }
    return (fir + Extrusion(StarOutline(0.22f, 0.1f), 0.08f, 0.03f)
                      .Painted(kGold)
                      .Glowing(0.6f)
                      .Turned(40, 0, 0)
                      .At(0, 2.1f, 0))
        .At(0, 0, -0.08f);
}

Shape Igloo() {
    Shape igloo = Dome(0.76f, 12, 3).Painted(Rgb(0x7fb0dc));
    constexpr std::array kBlocksInRing{12, 10, 7};
    for (std::size_t ring = 0; ring < kBlocksInRing.size(); ++ring) {
        const float rise = 12 + 23.f * ring;
        // An equal share of the dome's circumference at this ring's latitude. The lowest ring, at
        // 12 degrees, gives 4.67 / 12 = 0.39. Blocks take nine tenths of it, and the darker dome
        // shows in the gaps.
        const float width = 2 * kPi * 0.76f * std::cos(Radians(rise)) / kBlocksInRing[ring];
        // Narrows each block upwards, as the circle it stands on shrinks towards the top. In the
        // ring at 58 degrees the upper edge is 0.72 of the middle width and the lower edge 1.28.
        const Shape block = Box({0.9f * width, 0.27f, 0.12f}).Warped([&](Vec3 p) {
            return p * Vec3(1 - p.y * std::tan(Radians(rise)) / 0.76f, 1, 1);
        });
        // The turn by `rise` swings the block up from the -z side onto the dome. The last turn
        // shifts each ring against the one below, so the joints don't line up.
        igloo += block.At(0, 0, -0.72f)
                     .Turned(rise, 0, 0)
                     .Around(kBlocksInRing[ring])
                     .Turned(0, 17.f * ring, 0)
                     .Painted(Rgb(0xdcefff));
    }
    // The glowing doorway is a whole disc, whose lower half is below ground.
    const Shape porch =
        Tube(ArcPath(0.28f, 0, 180, 5), 0.09f, 0.09f, 4).Scaled(1, 1.3f, 2.6f).Faceted().Painted(kWhite) +
        Polygon(CircleOutline(0.28f, 10)).Scaled(1, 1.3f, 1).Painted(Rgb(0xffb84a)).Glowing().At(0, 0, -0.1f);
    return (igloo + Cylinder(0.25f, 0.1f, 7).At(0, 0.7f, 0)).At(0, 0, 0.12f) + porch.At(0, 0, -0.68f);
}

}  // namespace

// The dark upper sky is only a gradient: `isNight` is left out and stays false.
constexpr WorldArt kWinterHoliday{
    .ground = kSnow,
    .cliff = {.lip = kWhite,
              .drip = 0.12f,
              .strata = {Rgb(0x9cc4e4), Rgb(0x7fa8cc), Rgb(0x8fbde0), Rgb(0x5f86b8)},
              .roughness = 1.3f,
              .face = Rgb(0x7fa8cc)},
    .road = kRoad,
    .sky = {.gradient = {Rgb(0x27467f), Rgb(0x5f8cc4), Rgb(0xbfdcf2)},
            .cloud = Rgb(0xdcebfa),
            .weather = Weather::Snow,
            .ambient = {0.64f, 0.68f, 0.76f},
            .sun = {0.44f, 0.39f, 0.3f},
            .roadLightIntensity = 0.75f},
    .speck = Speck,
    .fringe = Fringe,
    .roadMark = RoadMark,
    .barren = IceHole,
    .small = {Snowman, CandyCane, IceCrystals},
    .large = {Fir, Igloo},
};
