/*
 * Composes the saucer, fan, spider and funnel from toy-kit solids, in functions that keep no state
 * and return a new Shape. The saucer, fan blades and fan needle are modelled around the origin for
 * the caller to place, while the fan's housing already stands where it belongs. They meet through
 * the header's constants: the housing tilts its guard by kFanTilt and lifts it to kFanHub, so
 * blades need the same turn and the same move, in that order.
 */
#include "content/art/toys/PowerTowerShapes.h"

namespace toys {

Shape Saucer(Color lights, int fineness) {
    const Shape hull =
        Banded({{0, -12}, {44, -3, kIron}, {41, 3, kViolet}, {21, 10, Rgb(0x9fb0cf)}, {18, 13, kViolet}}, 14 * fineness)
            .Shiny(0.35f);
    const Shape cockpit =
        Lathe({{18, 12}, {15, 23}, {8, 29}, {0, 31}}, 9 * fineness, 180).Gradient(kTeal, kSpark).Glowing(0.3f).Shiny();
    const Shape lamp =
        Spike(6, 5, 7).Gradient(lights, Lighter(lights, 0.7f)).Glowing().Turned(-19, 0, 0).At(0, 6.6f, -31);
    // One lamp, 31 from the axis, is copied into a ring of six. Its facets ignore fineness, so a
    // giant gets smoother hull and cockpit but the same lamps.
    return hull + cockpit + lamp.Around(6);
}

Shape LandingPad(Color lights) {
    return Banded({{26, 12}, {20, 19, kIron}, {12, 19, kIron}}) +
           Lathe({{12, 19}, {7, 42}}, 8).Painted(lights).Glowing(0.8f) +
           FlatRing(28, 34, 12).Painted(lights).Glowing().At(0, 13.5f, 0);
}

Shape PadBeacon() {
    return Ball(6.5f, 0).Painted(kLemon).Glowing().At(0, 18, -36);
}

Shape FanHousing() {
    const Shape guard = Forward(Torus(35, 4, 12, 4)).Painted(kSnow);
    const Shape motor = Forward(Lathe({{0, -27}, {13, -22}, {15, -4}, {0, -4}}, 7, 70)).Painted(kTeal);
    const Shape strut = Rod({0, 10, 12}, {0, 35, 1}, 2, 3).Painted(kSnow).Around(3, {0, 0, 1});
    const Shape foot = Lathe({{30, 12}, {24, 21}, {8, 25}, {7, 48}}, 8).Painted(kTeal).Shiny().At(0, 0, 3);
    const Shape dial =
        Forward(Banded({{11, -6}, {10, 0, kNavy}, {0, 0, kCream}}, 7)).Turned(kFanTilt, 0, 0).At(kFanDial);
    return foot + dial + (guard + motor + strut).Shiny().Turned(kFanTilt, 0, 0).At(kFanHub);
}

Shape FanBlades() {
    const Shape blade =
        Sheet({{0, 3}, {-11, 19}, {-7, 29}, {5, 30}, {11, 22}}).Gradient(kBlue, kSpark).Turned(0, 18, 0);
    return blade.Glowing(0.3f).Around(4, {0, 0, 1}) + Forward(Bump(8, 8, 6)).Painted(kLemon);
}

Shape FanNeedle() {
    return Polygon({{-3, -2}, {0, 10}, {3, -2}}).Painted(kCherry).Glowing().At(0, 0, -0.8f);
}

Shape SpiderBody(int fineness) {
    const Color shell = Rgb(0x8a52e6);
    const Shape belly =
        Sphere(23, 8 * fineness, 5 * fineness).Gradient(Darker(shell, 0.6f), shell).Shiny(0.6f).At(0, 31, 14);
    const Shape mark = Flat(Polygon({{-8, 9}, {8, 9}, {2, 0}, {8, -9}, {-8, -9}, {-2, 0}}))
                           .Painted(kOrange)
                           .Glowing(0.5f)
                           .At(0, 54.2f, 14);
    const Shape fang = Spike(3.5f, 10, 3).Aimed({0, -1, -0.5f}).At(6, -5, -14);
    const Shape head = Sphere(17, 7 * fineness, 4 * fineness).Painted(Lighter(shell, 0.1f)) +
                       (OnBall(Eye(8), 14, 27, 32) + fang).Mirrored();
    return belly + mark + head.At(0, 25, -15);
}

Shape SpiderLegs(int set) {
    const Shape leg = Tube({{10, 24, 0}, {31, 39, 0}, {47, 0, 0}}, 4.6f, 2.4f, 3).Gradient(kOrange, Rgb(0x7046c0));
    const Shape legs =
        leg.Turned(0, 50, 0) + leg.Turned(0, -17, 0) + (leg.Turned(0, 17, 0) + leg.Turned(0, -50, 0)).Scaled(-1, 1, 1);
    // Set 0 has legs at 50 and -17 degrees on one side, and the mirror images of 17 and -50 on the
    // other. Mirroring the whole set swaps these, so the two sets interleave into four legs a side
    // without sharing a place.
    return set == 0 ? legs : legs.Scaled(-1, 1, 1);
}

Shape Funnel() {
    constexpr int kSteps = 14;
    constexpr int kRibbons = 3;
    constexpr float kWidth = 9;
    // Gives one edge point of the ribbon, with edge -1 or 1. The sine is zero at both ends, so the
    // ribbon tapers to a point there, and is widest where rise squared is a half, about 0.7 of the
    // way up. Meanwhile the radius grows from 14 to 56 over 400 degrees of turn.
    const auto pointAt = [](int step, float edge) {
        const float rise = static_cast<float>(step) / kSteps;
        const float reach = edge * kWidth * std::sin(kPi * rise * rise);
        const float radius = 14 + 42 * rise * std::sqrt(rise) + 0.7f * reach;
        const float angle = Radians(400 * rise);
        return Vec3(radius * std::cos(angle), 92 * rise + 0.4f * reach, radius * std::sin(angle));
    };
    Shape ribbon;
    for (int step = 0; step < kSteps; ++step) {
        ribbon += Face({pointAt(step, -1), pointAt(step, 1), pointAt(step + 1, 1), pointAt(step + 1, -1)});
    }
    return ribbon.TwoSided().Around(kRibbons).Gradient(Rgb(0x5fb4ea).WithAlpha(0.95f), kSnow.WithAlpha(0.8f)).Glowing();
}

}  // namespace toys
