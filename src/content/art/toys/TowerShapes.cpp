/*
 * Models the towers, their bases and the objects that they throw. TowerTopOf picks a builder by
 * type and returns a head and, for towers that hold their shot in view, a separate loadedShot.
 * Builders with levels work in unscaled measures above a base kBaseTop high, and Grown then
 * enlarges the result. TowerFigure puts the top together as one still shape, adding what
 * TowerTopOf leaves out for the saucer and the whirlwind. Guns are mostly modelled around the
 * origin pointing to -z, and moved to barrel height at the end.
 */
#include "content/art/toys/TowerShapes.h"

#include "content/art/toys/PowerTowerShapes.h"

namespace toys {
namespace {

constexpr float kBaseTop = 12;
constexpr Vec3 kOnBarrel{0, kBarrelHeight, 0};

Color MetalOf(int level) {
    constexpr Color kMetals[] = {Rgb(0x93a4f0), kBronze, kSilver, kGold};
    // Levels 1, 2 and 3 give bronze, silver and gold. The clamp keeps the index inside the table,
    // so anything higher stays gold and anything below 1 gets the bluish metal.
    return kMetals[std::clamp(level, 0, 3)];
}

/// Higher levels are a little larger, as well as having more parts.
TowerTop Grown(const TowerTop& top, int level) {
    const float size = 1.15f + 0.025f * static_cast<float>(level);
    // Scaling about the origin would lift the top off its base. The shift by kBaseTop * (1 - size)
    // undoes that at the height of the base, and the extra 3 sinks the foot into it: at level 3
    // the size is 1.225, and a foot at 12 goes to 14.7 and then back to 9. Head and shot get the
    // same treatment, so the shot stays seated.
    const auto grow = [&](const Shape& shape) { return shape.Scaled(size).At(0, kBaseTop * (1 - size) - 3, 0); };
    return {grow(top.head), grow(top.loadedShot)};
}

Shape Post(Color color, float top = 36) {
    return Lathe({{19, kBaseTop}, {10, kBaseTop + 9}, {9, top}}, 6).Painted(color);
}

TowerTop Blaster(int level) {
    // The radius is a scale rather than a measure: 10 leaves the profile as written, and 13 widens
    // the muzzle from 11 to 14.3. The length stays the same. The profile turns back from 46 to 41
    // at its end, which hollows out the muzzle.
    const auto barrel = [](float radius) {
        const Shape tube = Banded(
            {{7, 10}, {7, 34, kSnow}, {11, 36, kOrange}, {11, 46, kOrange}, {6.5f, 46, kLemon}, {0, 41, kInk}}, 7);
        return Forward(tube.Scaled(radius / 10, 1, radius / 10));
    };
    Shape gun = Forward(Banded({{0, -35},
                                {8, -33, kOrange},
                                {9, -26, kOrange},
                                {17, -20, kBlue},
                                {21, -9, kBlue},
                                {21.5f, -3, kLemon},
                                {19, 8, kBlue},
                                {9, 18, kBlue}},
                               9))
                    .Shiny(0.6f);
    // A single thick barrel at level 1, a pair from level 2. At 9.5 each muzzle is 10.45 in
    // radius, so with centres 11 to either side the two stay about 1 apart.
    gun += level == 1 ? barrel(13) : barrel(9.5f).At(11, -1, 0).Mirrored();
    const Shape fin =
        Puffed({{-12, -8}, {12, 17}, {20, 15}, {14, -12}}, 9, 1).Painted(kCherry).Turned(0, -90, 0).At(0, 18, 16);
    gun += fin;
    if (level >= 2) gun += fin.Turned(0, 0, 75).Mirrored();
    if (level >= 3) gun += barrel(9).At(0, 16, 3);
    return {Post(kIron) + gun.At(kOnBarrel)};
}

TowerTop Glue(int level) {
    const Shape bottle = Banded({{0, -33},
                                 {16, -33, kCream},
                                 {20, -28, kSnow},
                                 {20, -18, kSnow},
                                 {20, 4, kLeaf},
                                 {20, 10, kSnow},
                                 {11, 20, kSnow},
                                 {13, 20, kOrange},
                                 {13, 28, kOrange},
                                 {8, 29, kOrange},
                                 {3, 48, kOrange}},
                                9);
    const Shape drip = Lathe({{0, -9}, {7, -5}, {6, 2}, {0, 9}}, 6, 180).Painted(kLime).Glowing(0.3f).Shiny();
    const Shape label = Flat(Polygon({{0, 11}, {6, 0}, {5, -6}, {0, -9}, {-5, -6}, {-6, 0}}))
                            .Painted(kLime)
                            .Glowing(0.4f)
                            .At(0, 20.6f, 7);
    // The nozzle ends at 48, and the drip hangs just past it at 49.
    Shape gun = Forward(bottle).Shiny(0.5f) + label + drip.At(0, -3, -49);
    const Shape tank = Forward(Capsule(9, 36, 6)).Painted(kLime).Shiny().At(26, -4, 26);
    if (level >= 2) gun += tank.Mirrored();
    if (level >= 3)
        gun += Bump(13, 17, 7).Painted(kLime).Shiny().At(0, 17, 22) +
               Forward(Banded({{13, 26}, {17, 30, kGold}, {6, 36, kGold}}, 9));
    // Tips the muzzle up by 8 degrees. The turn happens while the gun is still around the origin,
    // so it pivots at the barrel's mount and not at the ground.
    return {Post(kIron) + gun.Turned(8, 0, 0).At(kOnBarrel)};
}

TowerTop BoomerangThrower(int level) {
    Shape drum = Banded({{15, kBaseTop}, {9, 24, kWood}, {9, 30, kTeal}, {11, 38, kWood}, {0, 38, kTeal}}, 6);
    const Shape feather = Puffed({{0, -14}, {-7, 5}, {0, 18}, {7, 5}}, 6, 1).Gradient(kSnow, kTeal).At(0, 16, 0);
    if (level >= 2) drum += feather.Turned(35, 0, -24).At(6, 36, 15).Mirrored();
    if (level >= 3) drum += feather.Scaled(1.3f).Turned(30, 0, 0).At(0, 38, 16);
    // The next one waits below, so that the tower keeps its outline while one is away.
    const Shape spare = Boomerang(level).Scaled(0.94f).Tinted(Rgb(0xe6d2c8)).At(0, kBarrelHeight - 8, 0);
    // The ready boomerang is kept out of the head, so it can be shown or hidden without touching
    // the drum and the spare.
    return {drum + spare, Boomerang(level).At(kOnBarrel)};
}

TowerTop ShurikenSpinner(int level) {
    const Shape drum =
        Banded({{19, kBaseTop}, {17, 22, kCherry}, {17, 29, kSnow}, {11, 44, kCherry}, {0, 44, kCherry}});
    const Shape hub = Bump(10, 10, 8).Painted(level >= 3 ? kGold : kCherry).Shiny().At(0, kBarrelHeight + 3, 0);
    // The shuriken is part of the head here, and the tower has no loaded shot.
    Shape head = drum + Shuriken(level).At(kOnBarrel) + hub;
    if (level >= 3) head += Shuriken(1).Tinted(kCherry).Turned(0, 45, 0).At(0, 32, 0);
    return {head};
}

TowerTop Flashlight(int level) {
    const auto torch = [](int sides) {
        const Shape body = Banded({{0, -38},
                                   {13, -36, kIron},
                                   {13, -28, kIron},
                                   {13, 8, kLemon},
                                   {24, 24, kCherry},
                                   {24, 35, kCherry},
                                   {20, 36, kSteel}},
                                  sides);
        // The lens starts 1 inside the rim at 36, so no gap shows between them.
        return Forward(body.Shiny(0.6f) + Spike(20, 6, sides).Painted(Rgb(0xfffbd0)).Glowing().At(0, 35, 0));
    };
    Shape lamp = torch(10) + Box({9, 6, 13}).Painted(kCherry).At(0, 14, 6);
    if (level >= 2) lamp += Tube({{0, 10, 32}, {0, 29, 26}, {0, 30, -4}, {0, 18, -16}}, 4, 4, 4).Painted(kIron);
    // The small side torches are drawn at half size, and make do with five sides instead of ten.
    if (level >= 3) lamp += torch(5).Scaled(0.5f).At(27, -4, 6).Mirrored();
    return {Post(kIron, 40) + lamp.Turned(6, 0, 0).At(kOnBarrel)};
}

TowerTop Crossbow(int level) {
    const auto bow = [](Color color) {
        const Shape limb = Tube({{0, 0, -26}, {18, 0, -23}, {33, 0, -13}, {42, 0, 1}}, 6.5f, 3.5f, 4).Painted(color);
        // Half a bow and half a string. The string runs from the limb's tip back to the middle at
        // z = 23, so mirroring closes it into the V of a drawn bow.
        return (limb + Rod({41, 0, 1}, {0, 3, 23}, 1.6f, 3).Painted(kCream).Glowing(0.5f)).Mirrored();
    };
    Shape head = Box({14, 12, 72}, 3).Painted(kWood).At(0, -5, 4) + bow(level == 1 ? kTeal : kCherry);
    if (level >= 2) head += Spike(6, 16).Painted(MetalOf(level)).Shiny().Aimed({0.5f, 0, 1}).At(40, 0, -2).Mirrored();
    if (level >= 3) head += bow(kGold).Scaled(0.78f).At(0, -6, -15);
    // The bolt lies 6 above the barrel's height, on top of the stock, whose upper face is at 1.
    return {Post(kDarkWood, 42) + head.At(kOnBarrel), CrossbowBolt().At(0, kBarrelHeight + 6, -8)};
}

Shape Rainbow() {
    Shape rainbow;
    float radius = 40;
    for (const Color color : {kCherry, kLemon, kLeaf, kBlue}) {
        // The ring is stood upright and its faces below the centre are dropped. Each band is 5
        // wide and the radius shrinks by the same 5, so the four bands touch and leave an opening
        // of radius 20.
        const Shape upperHalf =
            Forward(FlatRing(radius - 5, radius, 12)).Without([](Vec3 centre, Vec3) { return centre.y < 0; });
        rainbow += upperHalf.Painted(color).Glowing(0.6f);
        radius -= 5;
    }
    return rainbow;
}

TowerTop PotOGold(int level) {
    const Color iron = Rgb(0x4a4a6e);
    Shape pot =
        Lathe({{18, kBaseTop}, {32, 25}, {32, 39}, {25, 49}, {31, 54}, {25, 57}}, 10, 70).Painted(iron).Shiny(0.7f);
    // The heap grows with the level while its foot stays at 54: it is 14, 17 and then 20 high. The
    // rim of the pot at 57 hides where it begins.
    pot += Bump(26, 11 + 3 * static_cast<float>(level), 8)
               .Faceted()
               .Painted(Rgb(0xf7b512))
               .Mottled(0.12f)
               .Glowing(0.3f)
               .At(0, 54, 0);
    pot += (Coin(9).Turned(-35, 0, 20).At(-10, 66, -11) + Coin(9).Turned(-20, 0, -30).At(13, 68, -2))
               .Tinted(Rgb(0xfff6d8));
    if (level >= 2) pot += Clover(15).Turned(14, 0, 0).At(0, 36, -35);
    if (level >= 3) pot += Rainbow().Scaled(0.9f).Turned(30, 0, 0).At(0, 56, 8);
    return {pot};
}

TowerTop JackOBlaster(int level) {
    constexpr float kRadius = 31;
    // Swells and narrows the ball by 5 percent, seven times round. The angle is taken about the y
    // axis and heights are untouched, so the ribs run from pole to pole.
    const auto ribbed = [](Vec3 point) {
        const float rib = 1 + 0.05f * std::cos(7 * std::atan2(point.x, point.z));
        return Vec3(point.x * rib, point.y, point.z * rib);
    };
    // The sine changes sign fourteen times round, which gives as many stripes as the ball has
    // sides. The 14 here and the 7 in both lambdas belong together.
    Shape pumpkin = Sphere(kRadius, 14, 5).Warped(ribbed).PaintedFaces([](Vec3 centre, Vec3) {
        return std::sin(7 * std::atan2(centre.x, centre.z)) > 0 ? Rgb(0xff9420) : Rgb(0xe8650e);
    });
    const Shape eye = Polygon({{-8, -6}, {-5, 2}, {8, 7}, {6, -6}});
    const Shape carved =
        eye.Scaled(1.3f).Painted(Rgb(0x4a1503)) + eye.Scaled(0.7f).Painted(Rgb(0xfff58a)).Glowing().At(0, 0, -0.6f);
    pumpkin += OnBall(carved, kRadius + 0.5f, 25, 42).Mirrored();
    // The bore widens from 10 to 12 over the levels. The glowing disc is 2 narrower than the bore
    // and lies 0.4 beyond the end plate, so a metal ring stays visible around it.
    const float bore = 9 + static_cast<float>(level);
    const Color metal = level == 1 ? kIron : MetalOf(level);
    pumpkin += Forward(Banded({{bore, 24}, {bore + 3, 41, kIron}, {0, 42, metal}}, 7) +
                       Disc(bore - 2, 7).Painted(kLemon).Glowing().At(0, 42.4f, 0))
                   .Scaled(1, 1, 1.05f)
                   .Turned(10, 0, 0)
                   .At(0, -3, 0);
    const Shape leaf = Sheet({{0, 0}, {8, 9}, {26, 2}, {10, -8}}).Painted(kLeaf);
    if (level >= 2) pumpkin += Flat(leaf).Turned(0, -25, 4).At(2, 31, 3).Mirrored();
    // The hat takes the place of the stem, which would otherwise stick into it.
    if (level >= 3) {
        pumpkin +=
            Banded({{23, 0}, {12, 3, kNavy}, {10, 9, kViolet}, {0, 34, kNavy}}, 7).Turned(18, 0, -8).At(0, 31, 7);
    } else {
        pumpkin += Tube({{0, 27, 0}, {1, 39, 2}, {8, 45, 4}}, 6, 3.5f, 5).Painted(Darker(kLeaf));
    }
    // Squashing comes after all the parts are on, so that eyes, barrel and leaves stay fitted to
    // the flattened pumpkin.
    return {pumpkin.Scaled(1.02f, 0.92f, 0.96f).At(0, 39, 3)};
}

TowerTop PunchingGlove(int level) {
    Shape box = Box({36, 44, 24}, 4).Painted(kViolet).At(0, 36, 24) +
                Flat(Polygon(StarOutline(11, 5))).Painted(kLemon).Glowing(0.3f).At(0, 58.4f, 24);
    const Shape spring = Banded(
        {{4, 0}, {12, 4, kInk}, {4, 8, kSilver}, {12, 12, kInk}, {4, 16, kSilver}, {12, 20, kInk}, {0, 25, kSilver}},
        6);
    // The spring starts 1 inside the box, whose front is at z = 12, and reaches z = -12. The
    // glove's cuff begins at -6, so it covers the spring's end. The spring belongs to the head and
    // stays behind when the glove is away.
    box += Forward(spring).Shiny().At(0, kBarrelHeight - 4, 13);
    if (level >= 2)
        box += Banded({{12, 0}, {12, 7, MetalOf(level)}, {0, 10, MetalOf(level)}}, 6)
                   .Aimed({1, 0, 0})
                   .At(18, 42, 24)
                   .Mirrored();
    Shape glove = Glove();
    if (level >= 3) glove += Spike(4.5f, 11).Painted(kGold).Aimed({0, 1, -0.7f}).At(-9, 12, -14).Repeated(3, {9, 0, 0});
    return {box, glove.At(0, kBarrelHeight - 3, -27)};
}

TowerTop PiggyBank(int level) {
    Shape pig = Sphere(27, 10, 6).Scaled(1, 0.95f, 1.18f).Gradient(Rgb(0xf5729f), Lighter(kPink, 0.15f)).Shiny(0.7f);
    pig += OnBall(PigSnout(), 29, 0, 4) + OnBall(Forward(Spike(3.8f, 2, 5)).Painted(kInk), 29.5f, 25, 30).Mirrored();
    pig += Spike(9, 16, 3).Painted(kRose).Aimed({0.7f, 1, -0.3f}).At(14, 18, -10).Mirrored();
    pig += Lathe({{6, -28}, {8, -14}}, 5).Painted(kRose).At(14, 0, -15).Repeated(2, {0, 0, 30}).Mirrored();
    pig += Tube(ArcPath(5, -120, 150, 4), 2.6f, 2, 3).Painted(kRose).Turned(0, 70, 0).At(0, 10, 34);
    pig += Box({5, 3, 20}).Painted(kInk).At(0, 24.5f, 6);
    // Set off-centre so that the coin and its flipped copy lie back to back. Turned on edge in the
    // slot, the pair then shows a face on both sides.
    const Shape coin = Coin(11).At(0, -1.7f, 0);
    pig += level >= 3 ? Crown(12).Turned(-12, 0, 0).At(0, 23, -5)
                      : (coin + coin.Scaled(1, -1, 1)).Turned(0, 0, 90).At(0, 30, 6);
    // Turns the pig to show its flank. The coins of level 2 are added after this, so their places
    // are given in the tower's own directions.
    Shape bank = pig.At(0, 40, 0).Turned(0, 35, 0);
    if (level >= 2)
        bank += Coin(11).Scaled(1, 3.4f, 1).At(24, kBaseTop, -25) + Coin(10).Scaled(1, 1.7f, 1).At(6, kBaseTop, -33);
    return {bank};
}

TowerTop Battery() {
    const Shape cell = Banded({{25, kBaseTop},
                               {25, 20, kNavy},
                               {25, 58, Rgb(0x27c95a)},
                               {25, 70, kNavy},
                               {21, 74, kSteel},
                               {9, 74, kSilver},
                               {9, 83, kGold},
                               {0, 84, kGold}},
                              12);
    const Shape bolt = Extrusion(BoltOutline(42), 7).Painted(kLemon).Glowing(0.7f).At(0, 42, -25);
    // The cell is modelled on top of the base, so it is first brought down to the origin to be
    // scaled and leaned about its foot. It goes back up 4 short of the base's top, which buries
    // the edge that the lean would raise.
    return {(cell.Shiny(0.7f) + bolt).At(0, -kBaseTop, 0).Scaled(1.1f).Turned(18, 0, 0).At(0, kBaseTop - 4, -7)};
}

TowerTop HeartBomb() {
    const Shape heart =
        Puffed(HeartOutline(78, 16), 46, 3).Gradient(Rgb(0xd40f45), Rgb(0xff4068)).Glowing(0.3f).Shiny();
    const Shape cap = Cylinder(8, 12, 7).Painted(kIron).At(0, 19, 0);
    const Shape fuse = Tube({{0, 30, 0}, {2, 41, 0}, {11, 47, 0}}, 2.6f, 2.6f, 4).Painted(kCream);
    return {(heart + cap + fuse).Turned(32, 0, 0).At(0, 42, 0)};
}

TowerTop OilDrum() {
    const Color oil = Rgb(0x1c1428);
    const Shape drum = Banded({{29, 0},
                               {29, 6, kWine},
                               {27, 15, kCherry},
                               {27, 45, kLemon},
                               {27, 54, kCherry},
                               {29, 60, kWine},
                               {25, 61, kCherry},
                               {0, 57, oil}},
                              12);
    const Shape drop = Lathe({{0, -10}, {8, -6}, {7, 2}, {0, 14}}, 6, 180).Painted(oil);
    const Shape gusher = Lathe({{13, 58}, {5, 67}, {6, 76}, {14, 84}, {9, 92}, {0, 93}}, 7, 180).Painted(oil);
    const Shape spray = drop.Scaled(0.62f).Turned(0, 0, 50).At(24, 80, 0).Mirrored();
    // The drop on the side is flattened to 0.3 of its depth and centred just outside the wall's
    // radius of 27, so it reads as a splash on the drum.
    const Shape whole = drum + drop.Scaled(1.15f, 1.05f, 0.3f).At(0, 28, -27.5f) + gusher + spray;
    return {whole.Shiny().Turned(14, 0, 0).At(0, kBaseTop - 4, -5)};
}

TowerTop ToySpider() {
    return {(SpiderBody() + SpiderLegs(0) + SpiderLegs(1)).At(0, kBaseTop - 2, 0)};
}

}  // namespace

bool HasLevels(TowerType type) {
    using enum TowerType;
    // A list of exceptions: a type not named here counts as having levels. The same six types are
    // those that TowerTopOf builds without a level and without Grown.
    return type != Battery && type != UFO && type != Spider && type != Whirlwind && type != Oil && type != HeartBomb;
}

Shape TowerBase(int level) {
    const Color metal = MetalOf(level);
    Shape base = Banded(
        {{42, 0}, {41, 8, Darker(metal, 0.4f)}, {33, kBaseTop + 1, metal}, {0, kBaseTop, Lighter(metal, 0.15f)}}, 12);
    const Shape stud = Spike(7, 11, 3).Painted(Lighter(metal, 0.35f)).Aimed({0, 1, -0.8f}).At(0, 8, -36);
    // Level 1 has no studs, level 2 has four and higher levels have eight. The first is turned by
    // 45 degrees, so the four stand on the diagonals and leave the front free.
    if (level >= 2) base += stud.Turned(0, 45, 0).Around(level == 2 ? 4 : 8);
    return base.Shiny(0.35f);
}

TowerTop TowerTopOf(TowerType type, int level) {
    switch (type) {
        case TowerType::Glue: return Grown(Glue(level), level);
        case TowerType::Blaster: return Grown(Blaster(level), level);
        case TowerType::Boomerang: return Grown(BoomerangThrower(level), level);
        case TowerType::Shuriken: return Grown(ShurikenSpinner(level), level);
        case TowerType::Flashlight: return Grown(Flashlight(level), level);
        case TowerType::PiggyBank: return Grown(PiggyBank(level), level);
        case TowerType::Crossbow: return Grown(Crossbow(level), level);
        case TowerType::PotOGold: return Grown(PotOGold(level), level);
        case TowerType::JackOBlaster: return Grown(JackOBlaster(level), level);
        case TowerType::PunchingGlove: return Grown(PunchingGlove(level), level);
        case TowerType::Battery: return Battery();
        case TowerType::HeartBomb: return HeartBomb();
        case TowerType::Oil: return OilDrum();
        case TowerType::Spider: return ToySpider();
        case TowerType::Whirlwind: return {FanHousing()};
        // The saucer tower ends up here with an empty top, which is why TowerFigure handles it
        // before asking.
        default: return {};
    }
}

Shape TowerFigure(TowerType type, int level) {
    if (type == TowerType::UFO) return LandingPad(kLime) + Saucer(kLime).At(0, kSaucerHeight, 0);
    const TowerTop top = TowerTopOf(type, level);
    // The blades need the same tilt and hub as the housing's guard. They are left out of the top
    // itself, so that they can turn on their own.
    if (type == TowerType::Whirlwind) return top.head + FanBlades().Turned(kFanTilt, 0, 0).At(kFanHub);
    return top.head + top.loadedShot;
}

Shape Boomerang(int level) {
    const Color stripe = level == 1 ? kSnow : kTeal;
    const Shape arm =
        Banded({{10.5f, -2}, {8, 27, Rgb(0xffae2b)}, {8.5f, 34, stripe}, {9, 47, kCherry}, {0, 54, kCherry}}, 5)
            .Scaled(1, 1, 0.45f);
    const Shape elbow = Forward(Bump(11, 7, 6)).At(0, 0, 1).Painted(level == 1 ? Rgb(0xffae2b) : kCherry);
    // Three arms around the middle are balanced as they are, so this form skips the shift that the
    // two-armed one needs.
    if (level >= 3) return Flat(arm.Scaled(0.78f).Around(3, {0, 0, 1}) + elbow);
    // An arm 54 long at 48 degrees reaches about 36 up. Moving the whole down by 20 puts the tips
    // at 16 and the elbow at -20, which brings the middle near the origin that it spins around.
    return Flat((arm.Turned(0, 0, 48).Mirrored() + elbow).At(0, -20, 0)).Glowing(0.25f);
}

Shape Shuriken(int level) {
    const int points = 3 + level;
    std::vector<Vec2> outline = StarOutline(44, 17, points);
    // Every second corner is turned by 14 degrees about the centre while the others stay, which
    // sweeps the points to one side like a saw blade.
    for (std::size_t i = 0; i < outline.size(); i += 2) outline[i] = AngleAxis(14, {0, 0, 1}) * Vec3(outline[i], 0);
    int face = 0;
    // The counter advances once per face painted, and colours them in alternating runs of three.
    // The pattern therefore depends on the order in which the faces are visited.
    const Shape star =
        Puffed(outline, 15, 1).PaintedFaces([&](Vec3, Vec3) { return face++ / 3 % 2 == 0 ? kSnow : Rgb(0x8fb0e0); });
    return Flat(star).Glowing(0.25f).Shiny();
}

Shape CrossbowBolt() {
    // The profile steps back from 20 to 19 as it widens, which gives the head a barb.
    const Shape shaft = Banded({{2.8f, -28}, {2.8f, 20, kCream}, {8, 19, kSteel}, {0, 38, kSilver}}, 4);
    const Shape flight = Sheet({{0, -12}, {9, -22}, {9, -32}, {0, -26}}).Painted(kCherry).Mirrored();
    return Forward(shaft + flight);
}

Shape Glove() {
    // The thumb is on one side only, so a mirrored glove would be one for the other hand.
    const Shape fist =
        Sphere(19, 8, 5).Scaled(1.05f, 0.92f, 1.1f).At(0, 0, -5) + Sphere(8.5f, 5, 4).Scaled(1, 1, 1.4f).At(-18, 1, -1);
    return fist.Painted(kCherry).Shiny() + Forward(Banded({{0, -21}, {13, -21, kCream}, {13, -10, kSnow}}, 7));
}

Shape PigSnout() {
    // The nostrils lie 0.3 in front of the snout's flat end at 8. The snout faces -z around the
    // origin, so it can be set on a whole pig or laid among the shards.
    const Shape nostril = Polygon(CircleOutline(2.6f, 4)).Scaled(1, 1.5f, 1).Painted(kWine).At(4, 0, -8.3f);
    return Forward(Banded({{11, -4}, {11, 8, kRose}, {0, 8, Rgb(0xff7aa6)}}, 7)) + nostril.Mirrored();
}

}  // namespace toys
