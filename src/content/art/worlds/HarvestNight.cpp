/*
 * Builds the scenery of a night world, with glowing lamps, mushrooms and windows, and collects it
 * in one constant table at the end. Larger pieces reuse smaller builders or parts: both pumpkins
 * come from one gourd, both towers from one turret, and boughs, bars and legs are copied around an
 * axis. Glow and gradients are applied to single parts before these are joined, so they do not
 * spread to the rest. The table holds functions, which are run when a shape is wanted.
 */
#include "content/art/worlds/WorldKit.h"

using namespace worldkit;

namespace {

constexpr Color kGrass = Rgb(0x6f7f55);
constexpr Color kSlate = Rgb(0x9a92b0);
constexpr Color kPumpkin = Rgb(0xff8a24);
constexpr Color kBrew = Rgb(0x8ef05a);
constexpr Color kDeadWood = Rgb(0x4f3a4a);
constexpr Color kRoad = Rgb(0x5c5273);

Shape Speck(int variant) {
    return variant % 4 == 0 ? Blossom(0.06f, Rgb(0xa78bd0), kLamplight) : Blades(Shade(kGrass, 0.82f));
}

Shape Fringe(int variant) {
    if (variant % 3 == 0)
        return Cylinder(0.025f, 0.1f, 4).Painted(kCream) +
               Cone(0.08f, 0.08f, 6).Painted(Rgb(0x7fe8e0)).Glowing(0.8f).At(0, 0.1f, 0);
    const Shape picket = Crystal(0.04f, 0.3f, kDeadWood, Rgb(0x8a7088)).Shiny(0);
    // The picket is moved to one side and mirrored to make a pair, and the rail is added
    // afterwards because it already spans both. The tilt comes last so that the piece leans as a
    // whole.
    return (picket.At(0.11f, 0, 0).Mirrored() + Box({0.36f, 0.045f, 0.03f}).Painted(Rgb(0x78607a)).At(0, 0.15f, -0.03f))
        .Turned(0, 0, 10 * Wobble(variant));
}

/// A row of cobbles.
Shape RoadMark(int variant) {
    Shape row;
    const int count = 2 + variant % 2;
    for (int i = 0; i < count; ++i) {
        // The row fills 0.58 across the road, from -0.29 to 0.29, within the surface's half width
        // of 0.33. Two stones get 0.29 each, centred at -0.145 and 0.145, and three get about
        // 0.193. The 0.035 taken off each stone leaves the joint.
        const float width = 0.58f / count;
        row += Flat(RoundedRectOutline({0.19f, width - 0.035f}, 0.045f, 1),
                    Shade(Rgb(0x8d84a6), 1 + 0.08f * Wobble(variant, i)))
                   .At(0, 0, width * (i + 0.5f) - 0.29f);
    }
    return row;
}

Shape Slime() {
    const Shape bubble = Dome(0.07f, 6, 2).Painted(Rgb(0xc795f0)).Shiny();
    return Puddle(Rgb(0x4a4a48), Rgb(0x4a2a75), Rgb(0x7b45b5)) + bubble.At(0.1f, kOnPuddle, 0.08f) +
           bubble.Scaled(0.7f).At(-0.12f, kOnPuddle, -0.06f);
}

/// A squat gourd, `sides` around, 0.5 high before it is squashed.
Shape Gourd(int sides) {
    // The test depends only on the angle around the axis, and the warp below shrinks x and z
    // alike, so painted and sunken grooves coincide. `sides` has to be even, or the first and last
    // wedge would both be grooves. The 11 degree turn is under half a wedge for 14 sides (25.7
    // degrees each) as well as for 10 (36 degrees).
    const auto isGroove = [sides](Vec3 p) { return WedgeOf(AngleAxis(11, {0, 1, 0}) * p, sides) % 2 == 0; };
    return Lathe({{0.22f, 0}, {0.38f, 0.14f}, {0.39f, 0.32f}, {0.28f, 0.48f}, {0.12f, 0.5f}, {0, 0.44f}}, sides, 90)
        .Painted([&](Vec3 p) { return isGroove(p) ? Rgb(0xd45f14) : kPumpkin; })
        .Warped([&](Vec3 p) { return isGroove(p) ? p * Vec3(0.9f, 0.96f, 0.9f) : p; })
        .Smoothed()
        .Grounded();
}

/// A patch rather than a single pumpkin: low, wide and leafy, so that it is never taken for the pumpkin tower.
Shape Pumpkin() {
    constexpr Color kVine = Rgb(0x4f7a34);
    // The stalk begins at 0.3, below the dip at 0.44 in the gourd's top, so its lower end is
    // buried. It is joined before the scaling and is squashed along with the gourd.
    const Shape stalk = Tube({{0, 0.3f, 0}, {0.01f, 0.4f, 0}, {0.07f, 0.45f, 0.02f}}, 0.05f, 0.03f, 4).Painted(kVine);
    const Shape big = (Gourd(14) + stalk).Scaled(0.95f, 0.6f, 0.9f);
    const Shape little = (Gourd(10) + stalk).Scaled(0.5f, 0.42f, 0.5f);
    const Shape vine = Tube(CurvePath({{-0.05f, 0.2f, 0.05f},
                                       {0.2f, 0.05f, 0.3f},
                                       {0.44f, 0.02f, 0.12f},
                                       {0.36f, 0.04f, -0.14f},
                                       {0.12f, 0.02f, -0.38f}},
                                      2),
                            0.03f, 0.015f, 4)
                           .Painted(kVine);
    const Shape leaf = Leaf(0.3f, 0.22f, 0.2f, Rgb(0x3f6f2e), Rgb(0x7fb548));
    return big.At(-0.12f, 0, 0.04f) + little.At(0.28f, 0, -0.22f) + vine + leaf.Turned(0, 60, 0).At(0.2f, 0.03f, 0.3f) +
           leaf.Turned(0, -100, 0).At(-0.3f, 0.03f, -0.3f) + leaf.Scaled(0.8f).Turned(0, 170, 0).At(0.44f, 0.02f, 0.1f);
}

Shape Lantern() {
    const Shape glass = Lathe({{0.16f, 0}, {0.27f, 0.16f}, {0.27f, 0.36f}, {0.17f, 0.52f}}, 6)
                            .Gradient(Rgb(0xffa43a), Rgb(0xfff0a0))
                            .Glowing();
    // The bar repeats the four profile points of the glass, so a change to one has to be made in
    // both or the cage will cut into the lamp or float off it.
    const Shape bar = Tube({{0.16f, 0, 0}, {0.27f, 0.16f, 0}, {0.27f, 0.36f, 0}, {0.17f, 0.52f, 0}}, 0.02f, 0.02f, 3)
                          .Turned(0, 30, 0);
    const Shape cage = bar.Around(6) + Cone(0.21f, 0.12f, 6, 0.06f).At(0, 0.5f, 0) +
                       Torus(0.09f, 0.025f, 6, 3).Turned(90, 0, 0).At(0, 0.69f, 0);
    const Shape lamp = (glass + cage.Painted(Rgb(0x6b3f3a))).Turned(0, 30, 0).Turned(18, 0, 0).At(0, 0.1f, 0);
    // The ring of light fades to kGrass, the colour of this world's ground, so its outer edge
    // melts into the turf. It is added after the lamp has been tilted, so it stays level.
    return (lamp + Cylinder(0.25f, 0.12f, 8, 0.04f).Painted(kSlate)).At(0, 0, -0.12f) +
           FlatRing(0.2f, 0.46f, 12, Rgb(0xe8cf72), kGrass).At(0, 0.026f, -0.03f);
}

Shape Cauldron() {
    // The profile comes back inside the rim and ends at radius 0.25 and height 0.52. The brew is a
    // disc of radius 0.26 at the same height, which overlaps the wall slightly and leaves no gap.
    const Shape pot = Lathe({{0.18f, 0.06f},
                             {0.35f, 0.18f},
                             {0.37f, 0.34f},
                             {0.29f, 0.48f},
                             {0.35f, 0.54f},
                             {0.3f, 0.58f},
                             {0.25f, 0.52f}},
                            10, 80) +
                      Cone(0.04f, 0.16f, 4, 0.08f).At(0, 0, -0.26f).Around(3);
    const Shape brew = Disc(0.26f, 10).Painted(kBrew).At(0, 0.52f, 0) +
                       Bead(0.08f, Rgb(0xd0ffa0)).At(0.08f, 0.55f, 0.04f) +
                       Bead(0.05f, Rgb(0xd0ffa0)).At(-0.1f, 0.54f, -0.06f);
    // Hung from crossed poles over a fire, so that its outline is not that of the pot-of-gold tower.
    const Shape pole = Rod({0, 0, -0.46f}, {0, 0.95f, 0.03f}, 0.04f, 4).Painted(kDeadWood).Turned(0, 60, 0);
    const Shape fire = Cone(0.12f, 0.2f, 5).Painted(kPumpkin).Glowing() +
                       Rod({-0.2f, 0.03f, -0.1f}, {0.2f, 0.03f, 0.1f}, 0.035f, 4).Painted(kDeadWood).Around(2);
    // Pot and brew are raised together by 0.12 to make room for the fire. Both are finished
    // separately, so only the brew glows.
    return (pot.Painted(Rgb(0x524e70)).Shiny(0.5f) + brew.Glowing(0.8f)).At(0, 0.12f, 0) + pole.Around(3) +
           Rod({0, 0.66f, 0}, {0, 1, 0}, 0.012f, 3).Painted(kIron) + fire.At(0, 0, 0);
}

Shape BareTree() {
    // The twig starts at the bough's second point, inside the thicker wood. The same bough is used
    // three times at different heights and turns, the topmost at 0.7 of the size.
    const Shape bough =
        Tube(CurvePath({{0, 0, 0}, {0.34f, 0.14f, 0}, {0.6f, 0.42f, 0.06f}, {0.82f, 0.46f, 0}}, 2), 0.13f, 0.015f, 5) +
        Tube({{0.34f, 0.14f, 0}, {0.3f, 0.42f, -0.12f}, {0.4f, 0.66f, -0.1f}}, 0.07f, 0.01f, 4);
    const Shape root = Tube({{0.1f, 0.24f, 0}, {0.4f, 0.06f, 0.04f}, {0.66f, 0, -0.08f}}, 0.15f, 0.02f, 5);
    const Shape wood = Tube(CurvePath({{0, 0, 0}, {0.06f, 0.55f, 0}, {-0.08f, 1.1f, 0.05f}, {0.1f, 1.75f, 0.1f}}, 2),
                            0.32f, 0.04f, 7) +
                       root.Around(5) + bough.Turned(0, 10, 0).At(0, 0.72f, 0) +
                       bough.Turned(0, 175, 0).At(0, 0.92f, 0) +
                       bough.Scaled(0.7f).Turned(0, -70, 0).At(-0.05f, 1.15f, 0);
    const Shape eyes =
        Bead(0.06f, kLamplight).Scaled(1, 1.5f, 0.6f).At(0.085f, 0, 0).Mirrored().Glowing().At(0.06f, 0.56f, -0.22f);
    const Shape lamp = Rod({0, 0, 0}, {0, 0.2f, 0}, 0.012f, 3).Painted(kIron) + Bead(0.11f, kPumpkin).Glowing(0.8f);
    // A lamp's rod is 0.2 long, so the first one ends at 0.94 + 0.2 = 1.14, the height of the
    // lower bough's third point (0.72 + 0.42). The second meets the next bough at 1.34 in the same
    // way. Moving a bough means moving its lamp.
    return (wood.Gradient(Rgb(0x6f5068), Rgb(0xc9a8c8)) + eyes + lamp.At(0.68f, 0.94f, -0.1f) +
            lamp.At(-0.66f, 1.14f, -0.05f))
        .At(0, 0, -0.2f);
}

Shape Turret(float radius, float height) {
    const Shape wall =
        Lathe({{1.15f * radius, 0}, {radius, 0.3f * height}, {0.95f * radius, 0.65f * height}, {radius, height}}, 8)
            .Faceted()
            .Painted(kSlate)
            .Mottled(0.1f)
            .Grounded();
    // The roof is in units of the turret's radius. Its lean grows with the square of the height:
    // nothing at the eaves, so it still sits squarely on the wall, and 0.12 * 2 * 2 = 0.48 at the
    // tip. At a radius of 0.48 that is about 0.23 tiles.
    const Shape roof = Lathe({{1.22f, 0}, {0.7f, 0.5f}, {0.3f, 1.2f}, {0, 2}}, 8)
                           .Warped([](Vec3 p) { return p + Vec3(0.12f * p.y * p.y, 0, 0); })
                           .Faceted();
    const Shape window =
        Box({0.36f, 0.55f, 0.3f}).Painted(kLamplight).Glowing().Scaled(radius).At(0, 0.62f * height, -0.88f * radius);
    return wall + roof.Scaled(radius).Gradient(Rgb(0x55308a), Rgb(0x9a5fd0)).At(0, height, 0) + window;
}

Shape Tower() {
    return Turret(0.48f, 1.2f).At(-0.2f, 0, -0.1f) + Turret(0.28f, 0.75f).At(0.5f, 0, -0.36f) +
           Extrusion(RoundedRectOutline({0.3f, 0.8f}, 0.14f, 2), 0.12f).Painted(Rgb(0x4a2c28)).At(-0.2f, 0, -0.61f) +
           Rock({0.4f, 0.22f, 0.34f}, kSlate, 2).At(-0.68f, 0, -0.56f) +
           Rock({0.5f, 0.3f, 0.5f}, kSlate, 3).At(0.5f, 0, 0.4f);
}

}  // namespace

constexpr WorldArt kHarvestNight{
    .ground = kGrass,
    .cliff = {.lip = Rgb(0x879a62),
              .drip = 0.18f,
              .strata = {Rgb(0x655278), Rgb(0x463a55), Rgb(0x5a4a70), Rgb(0x463a55)},
              .roughness = 1.5f,
              .face = Rgb(0x463a55)},
    .road = kRoad,
    .sky = {.gradient = {Rgb(0x241a47), Rgb(0x553173), Rgb(0xb0568c)},
            .cloud = Rgb(0x8f68ad),
            .weather = Weather::Fireflies,
            .isNight = true,
            .ambient = {0.72f, 0.72f, 0.86f},
            .sun = {0.44f, 0.48f, 0.46f},
            .roadLightIntensity = 1.3f},
    .speck = Speck,
    .fringe = Fringe,
    .roadMark = RoadMark,
    .barren = Slime,
    .small = {Pumpkin, Lantern, Cauldron},
    .large = {BareTree, Tower},
};
