/*
 * Builds the things that stand on tiles: presents, doors, pressure plates, the cookie jar, the
 * piggy bank's remains and the sweater, plus the target arrow. PropShape joins the parts into one
 * still figure, while the jar's parts, the door's frame and leaf, and a present's box and contents
 * can also be had separately. Separate parts come back already leaned and placed, so they fit when
 * simply added together. That rests on shared helpers and constants, such as AsDoor for both
 * halves of a door, and towers inside presents come from TowerFigure.
 */
#include "content/art/toys/PropShapes.h"

#include "content/art/toys/TowerShapes.h"

namespace toys {
namespace {

// Tall props lean back, to show their front to a camera that looks down on them.
constexpr float kJarLean = 20;
// Frame and leaf share these door measures. The half width sizes the leaf, and the frame adds its
// own margins to it; the shoulder is the height where the straight sides end and the arch begins.
constexpr float kDoorLean = 24;
constexpr float kDoorHalfWidth = 27;
constexpr float kDoorShoulder = 50;
constexpr Color kGlass = Rgb(0xcdf2ff);
constexpr float kPresentTop = 45;
constexpr float kPresentTurn = -18;

// The colours that set one kind of door apart. The horns stay cream unless a look names a fourth
// colour.
struct DoorLook {
    Color frame;
    Color leaf;
    Color glow;
    Color horns = kCream;
};

/// The leaf flies off as the level begins, so it is the frame that tells the kinds apart.
DoorLook DoorLookOf(DoodadType type) {
    if (type == DoodadType::eSpawnSpot_Door) return {Rgb(0x5aa8ff), Rgb(0x2456b8), kSpark};
    if (type == DoodadType::eSpawnSpot_IndestructibleDoor) return {Rgb(0x8791ab), kSteel, kOrange};
    // Reached by eSpawnSpot_DefaultDoor, and by any other type passed in, since there is no check
    // that the type is a door.
    return {Rgb(0xfbeed8), Rgb(0x8a3fd6), Rgb(0xff5cd0), kCherry};
}

// Leans a part of the jar about the origin and then shifts it. JarCookiePlaces repeats the same
// lean and shift by hand, so a change here has to be made there too, or the cookies leave the
// glass.
Shape AsJar(const Shape& shape) {
    return shape.Turned(kJarLean, 0, 0).At(0, 8, -10);
}

// Both the opaque far side and the see-through glass use this profile, which keeps the two
// surfaces in register.
Shape JarBody() {
    return Lathe({{30, -6}, {42, 8}, {46, 34}, {43, 62}, {30, 80}, {28, 88}}, 14, 180);
}

Shape AsDoor(const Shape& shape) {
    return shape.Turned(kDoorLean, 0, 0).At(0, 2, 2);
}

// Runs along the bottom from left to right, then over the arch back to the left. For a half width
// of 27 the sides rise to 50 and the arch peaks at 77.
std::vector<Vec2> ArchOutline(float halfWidth) {
    std::vector<Vec2> outline{{-halfWidth, 0}, {halfWidth, 0}};
    for (const Vec3 point : ArcPath(halfWidth, 0, 180, 6)) outline.emplace_back(point.x, point.y + kDoorShoulder);
    return outline;
}

Shape Sweater() {
    const Shape chest = Box({42, 46, 13}, 4).Painted(kCherry) + Box({43, 7, 14}).Painted(kSnow).At(0, -22, 0);
    const Shape sleeve =
        (Box({15, 30, 11}).Painted(kLeaf) + Box({16, 7, 12}).At(0, -17, 0)).Turned(0, 0, 32).At(28, 5, 0);
    const Shape collar = Banded({{13, 21}, {12, 29, kSnow}, {8, 29, kSnow}, {0, 24, kWine}}, 7).Scaled(1, 1, 0.7f);
    // The chest is 13 deep, so its front lies at -6.5; the diamonds and the bolt sit at -6.8 to
    // clear it. Four diamonds in steps of 10 from -15 end at 15, which centres the row.
    const Shape diamond = Polygon(CircleOutline(5, 4)).Painted(kSnow).At(-15, -12, -6.8f).Repeated(4, {10, 0, 0});
    const Shape bolt = Polygon(BoltOutline(25)).Painted(kLemon).Glowing(0.6f).At(0, 7, -6.8f);
    return chest + sleeve.Mirrored() + collar + diamond + bolt;
}

Shape StandingSweater() {
    return Sweater().Turned(42, 0, 0).At(0, 30, 0) +
           Banded({{24, 0}, {22, 5, kDarkWood}, {5, 7, kWood}, {4, 26, kWood}}).At(0, 0, 6);
}

/// An open gift box with its contents sticking out.
Present Wrapped(Color paper, Color ribbon, const Shape& contents) {
    // With four sides the radii are measured to the corners, so a radius of 42 turned by 45
    // degrees puts the flat walls 42 / 1.414 = 29.7 from the middle. The straps at 30.2 lie just
    // outside them. The inside is a shallow dish that falls from 45 at the rim to 39 in the
    // middle.
    const Shape walls = Banded({{42, 0},
                                {42, 34, paper},
                                {47, 34, paper},
                                {47, kPresentTop, Lighter(paper, 0.12f)},
                                {40, kPresentTop, paper},
                                {0, kPresentTop - 6, Lighter(paper, 0.72f)}},
                               4)
                            .Turned(0, 45, 0)
                            .Faceted();
    const Shape strap = Face({{-7, 0, -30.2f}, {-7, 34, -30.2f}, {7, 34, -30.2f}, {7, 0, -30.2f}}) +
                        Box({14, 12, 6.5f}).At(0, 39.8f, -30.8f);
    const Shape loop = Puffed({{-12, 0}, {9, 12}, {14, 0}, {9, -11}}, 11, 1).At(13, 0, 0);
    const Shape bow = (loop.Mirrored() + Forward(Spike(6.5f, 8))).Turned(35, 0, 0).At(0, 33, -38);
    const Shape box = walls.Glowing(0.2f) + (strap.Around(4) + bow).Painted(ribbon).Glowing(0.2f).Shiny(0.4f);
    // The box alone gets the turn, so the contents keep facing the way they were modelled. They
    // are scaled about the origin before the move, which leaves their zero height at 42, a little
    // below the rim.
    return {box.Turned(0, kPresentTurn, 0), contents.Scaled(1.12f).At(0, kPresentTop - 3, 4)};
}

Present TowerPresent(TowerType type, Color paper, Color ribbon) {
    // These three are turned by 62 degrees to show their length, which would be foreshortened from
    // the front.
    const bool showsItsSide = type == TowerType::Blaster || type == TowerType::Glue || type == TowerType::Flashlight;
    // Lowering by 20 comes before the scaling, so whatever was 20 up in the figure lands at the
    // height where Wrapped sets the contents, and the parts below it sink into the box.
    return Wrapped(paper, ribbon,
                   TowerFigure(type, 1).At(0, -20, 0).Scaled(0.66f).Turned(0, showsItsSide ? 62.f : 0.f, 0));
}

/// Three of something flat, fanned out on edge.
Shape Fanned(const Shape& flat) {
    return flat.Turned(-48, 0, 0).At(-13, 16, 10) + flat.Turned(-52, 0, 0).At(13, 18, 7) +
           flat.Turned(-42, 0, 0).At(0, 14, -9);
}

constexpr Color kPlateStone = Rgb(0x8d949e);

/// A pressure plate: a metal pad with a bolted rim, sunk into an eight-sided stone slab.
Shape Plate(float radius) {
    // Widths follow the radius but heights do not: a plate of 44 and one of 92 are both 12 high at
    // the pad. The turn of 22.5 degrees, half of an eighth of a circle, brings flat sides rather
    // than corners to the front.
    const Color metal = Rgb(0x9aa6b8);
    const Shape slab = Banded({{radius, 0},
                               {radius, 5, Darker(kPlateStone, 0.3f)},
                               {0.92f * radius, 9, kPlateStone},
                               {0.74f * radius, 9, Lighter(kPlateStone, 0.12f)},
                               {0.7f * radius, 7, kIron}},
                              8)
                           .Faceted()
                           .Mottled(0.06f)
                           .Turned(0, 22.5f, 0);
    const Shape pad =
        Banded({{0.7f * radius, 7}, {0.6f * radius, 12, metal}, {0, 12, Lighter(metal, 0.2f)}}, 8).Turned(0, 22.5f, 0);
    // Lies 0.3 above the pad's top at 12, so that the two surfaces do not coincide.
    const Shape groove = Flat(Polygon(RoundedRectOutline({0.5f * radius, 0.07f * radius}, 0.03f * radius, 1)))
                             .Painted(Darker(metal, 0.35f))
                             .At(0, 12.3f, 0);
    const Shape bolt = Bump(0.07f * radius, 3, 5).Painted(kIron).At(0, 9, 0.83f * radius);
    return (slab + pad + groove + groove.Turned(0, 90, 0) + bolt.Turned(0, 45, 0).Around(4)).Shiny(0.35f);
}

/// A block of stone that stands where a plate would, with a plate let into its top.
Shape Plinth() {
    const Shape block = Banded({{50, 0},
                                {51, 4, Darker(kPlateStone, 0.35f)},
                                {48, 30, Darker(kPlateStone, 0.12f)},
                                {44, 34, kPlateStone},
                                {0, 34, kPlateStone}},
                               4)
                            .Faceted()
                            .Mottled(0.08f)
                            .Turned(0, 45, 0);
    // At height 15 the block's corner radius is about 49.7, which puts its walls 35.2 from the
    // middle. Half of 71 is 35.5, so the seam stands out by a mere 0.3; widening the block without
    // the seam would bury it.
    const Shape seam = Box({71, 2.5f, 71}).Painted(Darker(kPlateStone, 0.4f)).At(0, 15, 0);
    return block + seam + Plate(30).At(0, 33, 0);
}

Shape SmashedPig() {
    // Jittered once and then reused, so the rose lining follows the same uneven surface as the
    // pink shell. A separately made lining might not match it.
    const Shape half = Bump(24, 20, 7).Jittered(3).Faceted().Painted(kPink);
    // Flipping the dome makes a bowl that hangs below zero, and the lift by its own height of 20
    // sets it back on the ground.
    const Shape bowl = (half + half.InsideOut().Painted(kRose)).Scaled(1, -1, 1).At(0, 20, 0);
    const Shape shard = Puffed({{-9, -6}, {1, 11}, {10, -4}}, 7, 1).Painted(kPink);
    const Shape ear = Spike(8, 15, 3).Painted(kRose);
    return bowl.Turned(-14, 0, 14).At(-10, 0, 12) + half.Scaled(0.8f).At(20, 0, -10) +
           PigSnout().Turned(48, 10, 0).At(18, 11, -21) + ear.Turned(0, 0, -30).At(27, 10, -4) +
           Flat(shard).At(-26, 3, -22) + Flat(shard).Turned(0, 70, 0).At(26, 3, 26) + Coin(8).At(-7, 0, -28);
}

Shape WholeJar() {
    Shape jar = JarFittings();
    for (const CookiePlace& place : JarCookiePlaces()) {
        jar += JarCookie().Turned(place.angles.x, place.angles.y, place.angles.z).At(place.position);
    }
    // The see-through glass goes in last, after everything that shows through it.
    return jar + JarGlass();
}

}  // namespace

Shape JarFittings() {
    const Shape foot = Banded({{45, 0}, {45, 7, Darker(kCherry)}, {39, 11, kCherry}, {0, 11, kCream}}, 14);
    const Shape lid = Banded(
        {{0, 87}, {31, 87, kWine}, {32, 95, kCherry}, {24, 101, kCherry}, {5, 104, Lighter(kCherry, 0.15f)}}, 14);
    const Shape knob = Sphere(8, 7, 4).Painted(kGold).At(0, 109, 0);
    // The far side of the glass is opaque, which gives the jar one outline and the cookies a calm ground.
    const Shape farSide = JarBody().InsideOut().Gradient(Rgb(0x7cc8ee), kGlass).Glowing(0.8f);
    const Shape glint = Face({{-35, 30, -30}, {-33, 58, -29}, {-29, 60, -33}, {-31, 28, -34}}).Glowing();
    // The foot is left out of the lean and stands flat on the tile, while the lid and the far side
    // tilt together.
    return (foot + AsJar(lid + knob)).Shiny() + AsJar(farSide + glint);
}

Shape JarGlass() {
    return AsJar(JarBody().Painted(kGlass.WithAlpha(0.1f)).Glowing(0.6f).Shiny());
}

Shape JarCookie() {
    return Cookie(13.5f).Glowing(0.3f);
}

std::vector<CookiePlace> JarCookiePlaces() {
    // They stand on edge in rows and face the camera, so that each can be counted.
    constexpr Vec3 kPlaces[] = {{-23, 16, -18}, {0, 13, -29}, {23, 16, -18}, {-31, 34, -3}, {-12, 36, -24},
                                {12, 36, -24},  {31, 34, -3}, {-23, 57, -8}, {23, 57, -8},  {0, 59, -20}};
    std::vector<CookiePlace> places;
    for (const Vec3 place : kPlaces) {
        // The places are written for an upright jar, and get the jar's lean and shift here. The
        // angles are final and are not leaned again. The yaw grows with the distance from the
        // middle: a cookie at x = 23 turns by -13.8 degrees, one at 0 not at all.
        places.push_back({Euler({kJarLean, 0, 0}) * place + Vec3(0, 8, -10), {-48, -place.x * 0.6f, 0}});
    }
    return places;
}

Shape DoorFrame(DoodadType type) {
    constexpr int kArchStones = 5;
    const DoorLook look = DoorLookOf(type);
    const float reach = kDoorHalfWidth + 6;
    // Two stones of 24, set 25.5 apart, leave a joint of 1.5 and end at 49.5, just under the
    // shoulder where the arch takes over.
    Shape stones = Box({14, 24, 20}).At(reach, 12, 0).Repeated(2, {0, 25.5f, 0}).Mirrored();
    for (int i = 0; i < kArchStones; ++i) {
        const bool isKeystone = i == kArchStones / 2;
        const float top = isKeystone ? 13 : 7;
        const Shape stone = Extrusion({{-8, -7}, {8, -7}, {12.5f, top}, {-12.5f, top}}, isKeystone ? 24 : 20);
        // The stone is moved out to the arch's radius before the turn, so the turn carries it
        // round the centre, and then the whole arch goes up to the shoulder. Five stones at 36
        // degrees stand at -72, -36, 0, 36 and 72; both 36 and the middle index 2 belong to that
        // count of five.
        stones += stone.At(0, reach, 0).Turned(0, 0, 36.f * static_cast<float>(i - 2)).At(0, kDoorShoulder, 0);
    }
    const Shape portal =
        Sheet(ArchOutline(kDoorHalfWidth + 1)).Gradient(look.glow, Rgb(0x230b45)).Glowing().At(0, 0, 5);
    // These eyes float 1 in front of the glow and behind the leaf, so they come into view when the
    // leaf is gone.
    const Shape watchers =
        Polygon({{3, 0}, {13, 5}, {12, -3}, {6, -4}}).Painted(kLemon).Glowing().At(0, 52, 4).Mirrored();
    const Shape gem = Forward(Spike(6, 5)).Painted(look.glow).Glowing(0.7f).At(0, kDoorShoulder + reach + 3, -12);
    const Shape horns =
        Tube({{26, 74, 0}, {42, 86, -2}, {41, 106, -4}}, 8, 1, 5).Painted(look.horns).Glowing(0.3f).Mirrored();
    const Shape step = Box({84, 5, 34}).Painted(Darker(look.frame)).At(0, 2.5f, 0);
    return step + AsDoor(stones.Painted(look.frame).Mottled(0.08f).Grounded(0.2f) + portal + watchers + gem + horns);
}

Shape DoorLeaf(DoodadType type) {
    const DoorLook look = DoorLookOf(type);
    const Shape seam =
        Polygon({{-0.9f, 2}, {0.9f, 2}, {0.9f, 72}, {-0.9f, 72}}).Painted(Darker(look.leaf, 0.4f)).At(-13, 0, -3.2f);
    const Shape hinge = Box({30, 6, 2}).Painted(kIron).At(-12, 16, -4).Repeated(2, {0, 36, 0});
    const Shape knob = Ball(5.5f, 0).Painted(kGold).Glowing(0.3f).Shiny().At(16, 34, -6);
    const Shape leaf =
        Extrusion(ArchOutline(kDoorHalfWidth), 6).Painted(look.leaf) + seam.Repeated(3, {13, 0, 0}) + hinge + knob;
    // Moves the leaf in front of the portal before the shared lean, so that it fits the frame
    // without further placing.
    return AsDoor(leaf.At(0, 0, -4));
}

// Doubles as the test for whether a type is a present at all. PropShape asks here first, so a new
// present needs a case in this switch and none in that one.
std::optional<Present> PresentOf(DoodadType type) {
    using enum DoodadType;
    switch (type) {
        case ePresent_Blaster: return TowerPresent(TowerType::Blaster, kLemon, kCherry);
        case ePresent_Glue: return TowerPresent(TowerType::Glue, kViolet, kLime);
        case ePresent_Boomerang: return TowerPresent(TowerType::Boomerang, kBlue, kLemon);
        case ePresent_Crossbow: return TowerPresent(TowerType::Crossbow, kPink, kTeal);
        case ePresent_Flashlight: return TowerPresent(TowerType::Flashlight, kNavy, kLemon);
        case ePresent_JackOBlaster: return TowerPresent(TowerType::JackOBlaster, Darker(kViolet), kOrange);
        case ePresent_PotOGold: return TowerPresent(TowerType::PotOGold, kLeaf, kGold);
        case ePresent_Shuriken: return TowerPresent(TowerType::Shuriken, kCherry, kSnow);
        case ePresent_UFO: return TowerPresent(TowerType::UFO, kRose, kLime);
        case ePresent_Whirlwind: return TowerPresent(TowerType::Whirlwind, kOrange, kSnow);
        case ePresent_Coins: return Wrapped(kCherry, kGold, Fanned(Coin(16)));
        case ePresent_Cookies: return Wrapped(kBlue, kPink, Fanned(Cookie(17)));
        case ePresent_Sparks:
            return Wrapped(
                kNavy, kSpark,
                Extrusion(BoltOutline(62), 10, 2).Painted(kSpark).Glowing(0.6f).Turned(35, 0, 0).At(0, 26, 0));
        case ePresent_Sweater: return Wrapped(kCream, kLeaf, Sweater().Scaled(0.75f).Turned(38, 0, 0).At(0, 22, 0));
        default: return std::nullopt;
    }
}

Shape PropShape(DoodadType type) {
    if (const std::optional<Present> present = PresentOf(type)) return present->box + present->contents;
    using enum DoodadType;
    switch (type) {
        case eSpawnSpot_Door:
        case eSpawnSpot_IndestructibleDoor:
        case eSpawnSpot_DefaultDoor: return DoorFrame(type) + DoorLeaf(type);
        case ePlate_L_Flat: return Plate(92);
        case ePlate_S_Flat: return Plate(44);
        case ePlate_S_Raised: return Plinth();
        case eCookieJar: return WholeJar();
        case eSmashedPiggyBank: return SmashedPig();
        case eSweater: return StandingSweater();
        default: return {};
    }
}

Shape TargetArrow() {
    const std::vector<Vec2> outline{{0, 0}, {22, 24}, {9, 24}, {9, 42}, {-9, 42}, {-9, 24}, {-22, 24}};
    // The border is the same outline enlarged about its middle, which is why it is shifted down by
    // 23, scaled and shifted back. The tip goes from 0 to about -6.5 and the top from 42 to 46.4,
    // which leaves a rim all round. It lies 1 behind the arrow.
    const Shape border = Polygon(outline).Painted(kSnow).At(0, -23, 0).Scaled(1.32f, 1.26f, 1).At(0, 22.5f, 1);
    return (Polygon(outline).Gradient(kCherry, kOrange) + border).Glowing().Turned(50, 0, 0);
}

}  // namespace toys
