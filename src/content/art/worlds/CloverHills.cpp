/*
 * Supplies the ground details, flagstones and scenery of a green hill world, and ends in a
 * constexpr table that names the builder of each piece. Small props and large landmarks are fixed
 * shapes, while the ground, edge and road pieces change with the variant they are given. Nothing
 * is shared between calls except the colour constants.
 */
#include "content/art/worlds/WorldKit.h"

using namespace worldkit;

namespace {

constexpr Color kGrass = Rgb(0x4fbf6b);
constexpr Color kGranite = Rgb(0xb0b9b4);
constexpr Color kDarkGreen = Rgb(0x14683c);
constexpr Color kLime = Rgb(0xa8e85c);
constexpr Color kRoad = Rgb(0xa9a888);

Shape Speck(int variant) {
    if (variant % 2 == 1) return Blades(Shade(kGrass, 0.86f));
    // The circles sit 0.046 from the middle, which puts their centres 0.08 apart; with a radius of
    // 0.042 they just overlap and read as one leaf.
    return Flat(CircleOutline(0.042f, 6), Rgb(0x7fd888)).At(0, 0, 0.046f).Around(3).Turned(0, 30.f * variant, 0);
}

/// Mostly a length of dry-stone wall.
Shape Fringe(int variant) {
    if (variant % 3 == 0) return Tuft(0.22f, kDarkGreen, Rgb(0x7fd888));
    return Rock({0.2f, 0.15f, 0.16f}, kGranite, variant).At(-0.09f, 0, 0) +
           Rock({0.18f, 0.12f, 0.16f}, kGranite, variant + 1).At(0.09f, 0, 0);
}

/// Flagstones.
Shape RoadMark(int variant) {
    // Swaps the long and the short stone from one variant to the next, so the joints don't line up
    // along the road. For an even variant the long one covers about -0.05 to 0.27 in z and the
    // short one -0.275 to -0.085, which leaves a narrow joint.
    const float side = variant % 2 == 0 ? 1 : -1;
    const auto stone = [&](float length, int seed) {
        return Spot(0.1f, Shade(Rgb(0xdcd8bc), 1 + 0.04f * Wobble(seed)), seed, 7).Scaled(1, 1, length);
    };
    return stone(1.6f, variant).At(0, 0, 0.11f * side) + stone(0.95f, variant + 9).At(0, 0, -0.18f * side);
}

Shape Pond() {
    // The pad lies at `kOnPuddle` and the blossom 0.01 higher, so neither sinks into the surface
    // beneath it.
    return Puddle(Rgb(0x8b968c), Rgb(0x2f7f98), Rgb(0x4fb0cc)) +
           Spot(0.11f, Rgb(0x6fcf6a), 1, 8).At(0.08f, kOnPuddle, 0.04f) +
           Blossom(0.07f, kWhite, kGold).At(0.08f, kOnPuddle + 0.01f, 0.04f) +
           Tuft(0.3f, kDarkGreen, kLime).At(-0.28f, 0, 0.26f);
}

Shape Clover() {
    // Moved off the axis before it is tipped, so that the four copies spread around the middle. A
    // tip of 78 degrees, 12 short of flat, makes them rise outwards as a shallow cup.
    const Shape leaf = Extrusion(HeartOutline(0.4f, 10), 0.06f)
                           .Gradient(Rgb(0x3f9a34), Rgb(0xd0f878))
                           .At(0, 0.22f, 0)
                           .Turned(78, 0, 0);
    // The whole head is tilted before it is lifted to 0.42, the height where the stem ends; the
    // other way round it would swing off the stem.
    return leaf.Around(4).Turned(0, 45, 0).Turned(-16, 0, 0).At(0, 0.42f, 0) +
           Tube({{0.12f, 0, -0.3f}, {0.02f, 0.18f, -0.14f}, {0, 0.42f, 0}}, 0.05f, 0.04f, 5).Painted(kDarkGreen);
}

Shape Hat() {
    const Shape felt =
        Lathe({{0.4f, 0.02f},
               {0.41f, 0.07f},
               {0.23f, 0.06f},
               {0.245f, 0.24f},
               {0.29f, 0.58f},
               {0.24f, 0.62f},
               {0, 0.62f}},
              12)
            .PaintedFaces([](Vec3 centre, Vec3 normal) {
                // Picks out the stretch between heights 0.06 and 0.24 as the hatband, since faces
                // are judged by their centres.
                return normal.y < 0.5f && centre.y > 0.08f && centre.y < 0.24f ? Rgb(0x2f2a30) : Rgb(0x1d8248);
            });
    // The dark box is 0.01 deeper than the gold one, so it shows through the front as the buckle's
    // opening.
    const Shape buckle =
        Box({0.22f, 0.2f, 0.04f}).Painted(kGold).Glowing(0.4f) + Box({0.1f, 0.09f, 0.05f}).Painted(Rgb(0x2f2a30));
    // Tipped over on its brim: an upright hat would pass for a pot or a drum.
    return (felt + buckle.At(0, 0.17f, -0.25f)).Turned(16, 0, -62).At(-0.24f, 0.38f, -0.06f);
}

Shape Horseshoe() {
    // The arc covers 290 degrees, from 125 round to 415 (that is, 55), and leaves the shoe open at
    // the top.
    Shape shoe = Tube(ArcPath(0.27f, 125, 415, 9), 0.095f, 0.095f, 6)
                     .Scaled(1, 1.12f, 0.7f)
                     .Gradient(Rgb(0xe09a1e), Rgb(0xffdc5c))
                     .Shiny();
    // The nails need the same 1.12 stretch as the shoe to stay on its curve. Its flattened tube is
    // 0.095 * 0.7 = 0.0665 deep, so -0.07 puts them just in front.
    for (Vec3 nail : ArcPath(0.27f, 150, 390, 5))
        shoe +=
            Polygon(CircleOutline(0.028f, 5)).Painted(Rgb(0x7a4a14)).At(nail * Vec3(1, 1.12f, 1) + Vec3(0, 0, -0.07f));
    return shoe.At(0, 0.36f, 0).Turned(32, 0, 0).At(0, 0.16f, -0.24f) +
           Rock({0.6f, 0.2f, 0.44f}, kGranite, 2).At(0, 0, -0.22f);
}

Shape Rainbow() {
    constexpr std::array kBands{Rgb(0xf0504a), Rgb(0xff9a2e), Rgb(0xffe04a),
                                Rgb(0x8fe05a), Rgb(0x4aa8f0), Rgb(0x9a6fe0)};
    Shape bow;
    for (std::size_t band = 0; band < kBands.size(); ++band) {
        // Radii shrink from 0.82 to 0.395 in steps of 0.085, less than a tube's width of 0.12, so
        // the bands touch without gaps.
        bow += Tube(ArcPath(0.82f - 0.085f * band, 0, 180, 10), 0.06f, 0.06f, 4)
                   .Scaled(1, 1.35f, 1.5f)
                   .Painted(kBands[band])
                   .Glowing(0.5f);
    }
    const Shape cloud = Sphere(0.25f, 8, 4).At(0.6f, 0.12f, 0) + Sphere(0.17f, 6, 4).At(0.38f, 0.06f, -0.12f) +
                        Sphere(0.17f, 6, 4).At(0.8f, 0.06f, -0.1f);
    // The bow leans back about its feet at y = 0, so they stay on the ground inside the clouds,
    // which aren't tilted.
    return (bow.Turned(32, 0, 0) + cloud.Gradient(Rgb(0xcfe0f5), kWhite).Glowing(0.3f).Mirrored()).At(0, 0.04f, -0.4f);
}

Shape StoneRing() {
    const auto menhir = [](Vec3 size, int seed) {
        return Block(size, kGranite, 0.05f).Jittered(0.025f, seed).Faceted();
    };
    // The lintel starts at 0.73 and the posts end at 0.75, so it sinks in a little and no light
    // shows between them.
    const Shape gate =
        menhir({0.24f, 0.75f, 0.24f}, 1).At(0.2f, 0, 0).Mirrored() + menhir({0.76f, 0.2f, 0.3f}, 2).At(0, 0.73f, 0);
    Shape ring = Spot(0.88f, Rgb(0x8fa878), 1, 12).At(0, 0.026f, 0) +
                 Crystal(0.14f, 0.46f, kDarkGreen, Rgb(0x7fffb0)).Glowing(0.4f).At(0, 0, -0.05f);
    for (float angle : {-42.f, 42.f}) ring += gate.At(0, 0, 0.62f).Turned(0, angle, 0);
    // Stones get lower the further they are from the gates: 0.75 - 108 / 400 = 0.48, and 0.36 at
    // 156 degrees. This keeps the crystal visible from the -z side. The angle doubles as the seed,
    // so all four are chipped differently.
    for (float angle : {-108.f, -156.f, 156.f, 108.f})
        ring += menhir({0.28f, 0.75f - std::abs(angle) / 400, 0.22f}, static_cast<int>(angle))
                    .At(0, 0, 0.68f)
                    .Turned(0, angle, 0);
    return ring;
}

}  // namespace

// The sky sets its gradient alone; its other members keep the defaults of their type.
constexpr WorldArt kCloverHills{
    .ground = kGrass,
    .cliff = {.lip = Rgb(0x35a258),
              .drip = 0.16f,
              .strata = {Rgb(0x9aa39c), Rgb(0x77807a), Rgb(0x8b948f), Rgb(0x62706e)},
              .roughness = 1.5f,
              .face = Rgb(0x77807a)},
    .road = kRoad,
    .sky = {.gradient = {Rgb(0x58b7d8), Rgb(0xa0dcdf), Rgb(0xeafbe0)}},
    .speck = Speck,
    .fringe = Fringe,
    .roadMark = RoadMark,
    .barren = Pond,
    .small = {Clover, Hat, Horseshoe},
    .large = {Rainbow, StoneRing},
};
