/*
 * Builds the scenery of a grassy world and lists it with the colours in one constant table at the
 * end. Most pieces combine shared rocks, tufts and foliage with different sizes and seeds, and
 * differ mainly in how these are arranged. Ground details get a variant that selects their look,
 * and obstacles are fixed. The table keeps the functions, to be called when a shape is needed.
 */
#include "content/art/worlds/WorldKit.h"

using namespace worldkit;

namespace {

constexpr Color kGrass = Rgb(0x8fd14f);
constexpr Color kDarkLeaf = Rgb(0x23753a);
constexpr Color kLightLeaf = Rgb(0x62c044);
constexpr Color kStone = Rgb(0xc3c6cf);
constexpr Color kRoad = Rgb(0xecd09a);

Shape Speck(int variant) {
    // Only multiples of 3 come this far, so the even ones among them (0, 6, 12) are white and the
    // odd ones (3, 9, 15) yellow.
    if (variant % 3 == 0) return Blossom(0.075f, variant % 2 == 0 ? kWhite : Rgb(0xfff0a0), kGold);
    return Blades(Shade(kGrass, 0.86f));
}

Shape Fringe(int variant) {
    if (variant % 3 == 0) return Rock({0.2f, 0.12f, 0.17f}, kStone, variant);
    return Tuft(0.24f, Rgb(0x4ea63c), Rgb(0xa6e25c));
}

Shape RoadMark(int variant) {
    // Size and sideways place draw separate wobbles, so a large spot is not tied to one side. The
    // place becomes the distance from the middle when Road bends the mark.
    return Spot(0.04f + 0.015f * Wobble(variant), Shade(kRoad, variant % 2 == 0 ? 0.88f : 1.06f), variant)
        .At(0, 0, 0.2f * Wobble(variant, 1));
}

Shape Mud() {
    return Puddle(Rgb(0xa9804f), Rgb(0x6f4e30), Rgb(0x87623d)) + Spot(0.08f, Rgb(0xa17b50)).At(0.1f, kOnPuddle, 0.06f) +
           Rock({0.18f, 0.12f, 0.16f}, kStone, 3).At(-0.14f, 0, -0.1f);
}

Shape Rocks() {
    return Rock({0.72f, 0.5f, 0.66f}, kStone, 1, 1).At(-0.04f, 0, 0.05f) +
           Rock({0.32f, 0.22f, 0.3f}, kStone, 2).At(0.27f, 0, -0.24f) +
           Tuft(0.26f, kDarkLeaf, kLightLeaf).At(-0.3f, 0, -0.26f);
}

Shape Bush() {
    Shape bush = Foliage(0.34f, kDarkLeaf, kLightLeaf, 1).At(0, 0.3f, 0.06f) +
                 Foliage(0.23f, kDarkLeaf, kLightLeaf, 2, 0).At(-0.24f, 0.16f, -0.15f) +
                 Foliage(0.24f, kDarkLeaf, kLightLeaf, 3, 0).At(0.23f, 0.16f, -0.15f);
    // The first point is spelled as a Vec3 to give the list its element type, and the others can
    // then be bare braces.
    for (Vec3 at :
         {Vec3(-0.14f, 0.53f, -0.06f), {0.17f, 0.54f, 0.06f}, {0.05f, 0.41f, -0.24f}, {-0.08f, 0.56f, 0.19f}}) {
        bush += Bead(0.055f, Rgb(0xf0506e)).At(at);
    }
    return bush;
}

Shape Toadstool() {
    const Shape stalk = Lathe({{0.17f, 0}, {0.18f, 0.14f}, {0.12f, 0.46f}}, 7).Painted(kCream).Grounded();
    Shape cap = Dome(0.33f, 12).Gradient(Rgb(0xc8382f), Rgb(0xf2604a)).Shiny(0.3f);
    for (Vec3 way :
         {Vec3(0.1f, 1, 0.1f), {-0.8f, 0.8f, -0.3f}, {0.1f, 0.7f, -0.8f}, {0.9f, 0.7f, -0.1f}, {-0.4f, 0.8f, 0.7f}}) {
        // The spot is put on top of the dome, at its radius of 0.33, and then swung towards `way`.
        // This has to happen while the cap is still round and upright: it is flattened to 0.8 and
        // tilted further down, and the spots go with it.
        cap += Spot(0.065f, kCream).At(0, 0.33f, 0).Aimed(way);
    }
    const Shape young =
        Cylinder(0.06f, 0.16f, 5).Painted(kCream) + Dome(0.14f, 7, 2).Painted(Rgb(0xf2604a)).At(0, 0.14f, 0);
    // The stalk is 0.46 high and the cap sits at 0.42, so the stalk's open top is hidden inside
    // it.
    return stalk.At(-0.04f, 0, -0.06f) + cap.Scaled(1, 0.8f, 1).Turned(14, 0, 0).At(-0.04f, 0.42f, 0) +
           young.At(0.29f, 0, -0.26f);
}

Shape Oak() {
    // Trunk and crown are placed separately, so a change in the trunk's position has to be matched
    // in the crown's.
    Shape oak = Trunk(0.2f, 1).At(0, 0, -0.3f) + Crown(kDarkLeaf, kLightLeaf).Scaled(0.95f).At(0, 1.2f, -0.12f);
    return oak + Tuft(0.3f, kDarkLeaf, kLightLeaf).At(0.55f, 0, -0.62f) +
           Rock({0.3f, 0.18f, 0.26f}, kStone, 4).At(-0.56f, 0, -0.6f);
}

Shape Boulder() {
    return CappedRock({1.5f, 1, 1.35f}, kStone, Rgb(0x74b948), 5).At(-0.1f, 0, 0.12f) +
           Rock({0.7f, 0.48f, 0.66f}, kStone, 6, 1).At(0.54f, 0, -0.48f) +
           Rock({0.36f, 0.24f, 0.34f}, kStone, 7).At(-0.62f, 0, -0.6f) +
           Tuft(0.32f, kDarkLeaf, kLightLeaf).At(-0.1f, 0, -0.68f);
}

}  // namespace

// Members that are left out, such as the drip and roughness of the cliff, keep the defaults of
// their types. Designated initialisers have to follow the order in which the members are declared.
constexpr WorldArt kMeadow{
    .ground = kGrass,
    .cliff = {.lip = Rgb(0x6dbb3f),
              .strata = {Rgb(0xc08a58), Rgb(0xa9744a), Rgb(0xb9865a), Rgb(0x8d6a55)},
              .face = Rgb(0xa9744a)},
    .road = kRoad,
    .sky = {.gradient = {Rgb(0x4aa8f0), Rgb(0x8fcff9), Rgb(0xd6f1ff)}},
    .speck = Speck,
    .fringe = Fringe,
    .roadMark = RoadMark,
    .barren = Mud,
    .small = {Rocks, Bush, Toadstool},
    .large = {Oak, Boulder},
};
