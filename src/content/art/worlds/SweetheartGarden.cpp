/*
 * Makes the pink world's sweets, flowers and ground marks and lists them in the constant at the
 * end. The dollop and the bloom are profiles of about unit size that get scaled to fit wherever
 * they are used. Larger pieces are stacked with heights added up by hand, so changing one part
 * means moving those above it. Striped wrappers pick a colour by the wedge that a face falls in,
 * and need an even number of wedges, or two stripes of one colour would meet.
 */
#include "content/art/worlds/WorldKit.h"

using namespace worldkit;

namespace {

constexpr Color kFrosting = Rgb(0xf7bcd0);
constexpr Color kChocolate = Rgb(0x8a4b3c);
constexpr Color kSponge = Rgb(0xf2cf94);
constexpr Color kCherry = Rgb(0xe02850);
constexpr Color kMint = Rgb(0x74d6c0);
constexpr Color kLeaf = Rgb(0x3f9a58);
constexpr Color kRoad = Rgb(0xe0ae78);
constexpr std::array kSprinkles{kWhite, Rgb(0xa8e6d8), Rgb(0xfff0a0), Rgb(0xee8fb4)};

Shape Speck(int variant) {
    if (variant % 4 == 0) return Flat(HeartOutline(0.15f, 10), Rgb(0xee9dbc));
    const auto sprinkle = [](int which) {
        return Flat(RoundedRectOutline({0.11f, 0.036f}, 0.012f, 1), kSprinkles[which % kSprinkles.size()])
            .Turned(0, 90 * Wobble(which), 0);
    };
    // Neighbouring numbers give the two sprinkles different colours, and the index wraps round:
    // variant 3 takes entries 3 and 0.
    return sprinkle(variant) + sprinkle(variant + 1).At(0.13f, 0, 0.1f);
}

Shape Dollop(float radius, Color color) {
    // The profile is measured in radii, so a dollop is 1.4 times as high as its radius: 0.1 gives
    // a height of 0.14.
    return Lathe({{1, 0}, {0.9f, 0.5f}, {0.3f, 0.95f}, {0, 1.4f}}, 6, 90).Scaled(radius).Painted(color);
}

Shape Fringe(int variant) {
    return variant % 3 == 0 ? Bead(0.085f, kCherry).Shiny().At(0, 0.05f, 0) : Dollop(0.1f, kWhite);
}

/// A row of the wafer's squares.
Shape RoadMark(int) {
    // The three squares lie across the road at z -0.195, 0 and 0.195, with gaps of 0.045. Along
    // the road each is 0.17 long, and at four marks to a tile that leaves 0.08 between rows.
    return Flat(RoundedRectOutline({0.17f, 0.15f}, 0.02f, 1), Rgb(0xf5d3a0))
        .At(0, 0, -0.195f)
        .Repeated(3, {0, 0, 0.195f});
}

Shape Fudge() {
    return Puddle(Rgb(0xa8644e), Rgb(0x5f2f26), Rgb(0x7a4032)) +
           Flat(HeartOutline(0.26f, 12), Rgb(0xc98f72)).At(0, kOnPuddle, 0);
}

Shape Bloom(Color color) {
    const Shape petals = Lathe({{0.3f, 0}, {0.92f, 0.45f}, {1, 0.8f}, {0.72f, 0.7f}, {0.5f, 0.4f}}, 5, 90)
                             .Gradient(Shade(color, 0.55f), color);
    // The inner ring is turned by 36 degrees, half of a five-sided ring's 72, so its corners fall
    // between those of the outer one.
    return petals + petals.Scaled(0.68f, 1, 0.68f).Turned(0, 36, 0).At(0, 0.2f, 0) +
           Dome(0.34f, 5, 2).Painted(color).At(0, 0.8f, 0);
}

Shape Rose() {
    return Leaf(0.46f, 0.3f, 0.5f, Shade(kLeaf, 0.7f), Rgb(0x6fc470)).Around(5).At(0, 0.1f, 0) +
           Rod({0, 0, 0}, {0, 0.36f, 0}, 0.04f, 4).Painted(kLeaf) + Bloom(Rgb(0xf0305a)).Scaled(0.31f).At(0, 0.32f, 0);
}

/// A tall pleated paper cup, sponge rising out of it, a squat swirl of chocolate with sprinkles and a cherry on top.
/// The cup is taller than the swirl and wider than its foot, so that it shows from the game's camera high above, and
/// the swirl is dark on the pale pink ground: a pale swirl alone reads as a bulb, or not at all.
Shape Cupcake() {
    const Shape paper = Lathe({{0.16f, 0}, {0.3f, 0.48f}}, 12).Faceted().PaintedFaces([](Vec3 centre, Vec3) {
        return Shade(Rgb(0x8a4ee0), WedgeOf(centre, 12) % 2 == 0 ? 1 : 0.74f);
    });
    const Shape sponge = Lathe({{0.3f, 0.47f}, {0.3f, 0.5f}, {0.26f, 0.53f}}, 10).Painted(kSponge);
    // The cream narrows in steps. The ledge near radius 0.19 and height 0.6 is where the sprinkles
    // lie, so the two sets of numbers belong together.
    const Shape cream =
        Lathe({{0.26f, 0.5f}, {0.26f, 0.56f}, {0.19f, 0.6f}, {0.2f, 0.65f}, {0.11f, 0.69f}, {0.11f, 0.73f}, {0, 0.8f}},
              10, 40)
            .Gradient(Rgb(0x5c2c20), Rgb(0x9c5c40));
    constexpr std::array kBright{kMint, Rgb(0xffd23a), Rgb(0x4fb8e8), Rgb(0xff5f8a)};
    Shape sprinkles;
    for (int i = 0; i < std::ssize(kBright); ++i) {
        // Order matters here: the sprinkle is turned about its own centre, then moved out to the
        // ledge, then swung round the cupcake to 20, 110, 200 or 290 degrees.
        sprinkles += Box({0.07f, 0.025f, 0.025f})
                         .Painted(kBright[i])
                         .Turned(0, 70.f * i, 20)
                         .At(0, 0.605f, -0.215f)
                         .Turned(0, 90.f * i + 20, 0);
    }
    const Shape cherry = Bead(0.085f, kCherry).Shiny().At(0, 0.85f, 0) +
                         Tube({{0, 0.9f, 0}, {0.02f, 0.98f, 0}, {0.07f, 1.02f, 0}}, 0.014f, 0.01f, 4).Painted(kLeaf);
    return paper + sponge + cream + sprinkles + cherry;
}

Shape Bonbon() {
    const Shape sweet = Sphere(0.27f, 8, 7).Scaled(1, 1.1f, 1).PaintedFaces([](Vec3 centre, Vec3) {
        return static_cast<int>(WedgeOf(centre, 8)) % 2 == 0 ? Rgb(0xffb92e) : kCream;
    });
    // Starts at 0.26, inside the sweet, whose end is at 0.27 * 1.1 = 0.297, so no gap shows where
    // they join.
    const Shape twist =
        Lathe({{0.05f, 0.26f}, {0.2f, 0.48f}, {0, 0.43f}}, 7).Jittered(0.02f).Faceted().Painted(Rgb(0xff9a2e));
    // Everything is built upright along y and laid on its side only here. The lift of 0.26 is just
    // under the radius of 0.27, so the sweet touches the ground.
    return (sweet + twist + twist.Scaled(1, -1, 1)).Shiny(0.7f).Turned(0, -28, 90).At(0, 0.26f, 0).Grounded(0.2f);
}

Shape Cake() {
    const auto tier = [](float radius, float height, Color sponge, Color icing, int dollops) {
        // The sponge has no top of its own: the icing starts at 0.62 of the height, below the
        // sponge's upper edge at 0.7, and closes over it. Being 0.02 wider, it hides the join.
        // `0.1f - radius` puts a dollop 0.1 inside the rim on the -z side before `Around` copies
        // it.
        return Lathe({{radius, 0}, {radius, 0.7f * height}}, 14).Painted(sponge).Grounded(0.2f) +
               Lathe({{radius + 0.02f, 0.62f * height},
                      {radius + 0.03f, 0.9f * height},
                      {radius - 0.04f, height},
                      {0, height}},
                     14)
                   .Painted(icing) +
               Dollop(0.08f, kWhite).At(0, height, 0.1f - radius).Around(dollops);
    };
    // The heights add up: plate 0.06, plus 0.48 gives 0.54 for the second tier, plus 0.42 gives
    // 0.96 for the top under the heart.
    return Cylinder(0.92f, 0.06f, 16).Painted(Rgb(0xcfe6f5)) +
           tier(0.78f, 0.48f, kChocolate, Rgb(0xf56f9c), 9).At(0, 0.06f, 0) +
           tier(0.48f, 0.42f, kSponge, kChocolate, 6).At(0, 0.54f, 0) +
           Heart(0.46f, kCherry).Turned(35, 0, 0).At(0, 1.16f, 0.04f);
}

Shape HeartArch() {
    std::vector<Vec3> half;
    // Keeps the right half in outline order, since the tube joins the points one after another.
    // Points on the axis are kept too, so that the mirrored halves meet.
    for (Vec2 point : HeartOutline(1.6f, 18)) {
        if (point.x >= 0) half.emplace_back(point, 0);
    }
    Shape arch = Tube(half, 0.12f, 0.12f).Painted(kLeaf).Mottled(0.14f);
    // Skips both ends, where the halves join, and takes every second point between: 1 is red, 3
    // cream, 5 red. Writing `i + 1 < size` also stays correct for an empty list, where `size - 1`
    // would wrap round. The dollops are added before the mirroring below, so the left side gets
    // them too.
    for (std::size_t i = 1; i + 1 < half.size(); i += 2)
        arch += Dollop(0.14f, i % 4 == 1 ? kCherry : kCream).Turned(-90, 0, 0).At(half[i] + Vec3(0, 0, -0.08f));
    // Its heart is pale, so that the deep red one stays the bomb's.
    return (arch.Mirrored() + Heart(0.6f, Rgb(0xffa6c4)).At(0, -0.06f, 0))
               .At(0, 0.78f, 0)
               .Turned(28, 0, 0)
               .At(0, 0.14f, -0.42f) +
           Cylinder(0.6f, 0.14f, 12, 0.04f).Scaled(1.2f, 1, 0.85f).Painted(kCream).Grounded(0.2f).At(0, 0, -0.34f) +
           Foliage(0.2f, Shade(kLeaf, 0.7f), kLeaf, 1, 0).At(0.24f, 0.24f, -0.44f).Mirrored();
}

}  // namespace

// Designated initialisers must follow the order of the struct's fields. A field left out keeps its
// default, such as `standsInSea` and `isNight`, both false.
constexpr WorldArt kSweetheartGarden{
    .ground = kFrosting,
    .cliff = {.lip = Rgb(0xfff0f0),
              .drip = 0.24f,
              .strata = {kChocolate, Rgb(0xffe9d2), Rgb(0x9a5644), Rgb(0x6f3a30)},
              .roughness = 0.3f,
              .face = Rgb(0x8a4b3c)},
    .road = kRoad,
    .sky = {.gradient = {Rgb(0xe673a8), Rgb(0xbf8ae0), Rgb(0xf3d4f2)},
            .cloud = Rgb(0xfff3f7),
            .weather = Weather::Petals,
            .ambient = {0.68f, 0.66f, 0.72f},
            .sun = {0.41f, 0.41f, 0.35f},
            .roadLightIntensity = 0.75f},
    .speck = Speck,
    .fringe = Fringe,
    .roadMark = RoadMark,
    .barren = Fudge,
    .small = {Rose, Cupcake, Bonbon},
    .large = {Cake, HeartArch},
};
