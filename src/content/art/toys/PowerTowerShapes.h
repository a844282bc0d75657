#pragma once

#include "content/art/toys/ToyKit.h"

/// The moving parts of the power towers, of which their giants are made too.
namespace toys {

inline constexpr float kSaucerHeight = 52;
inline constexpr Vec3 kFanHub{0, 58, -4};
inline constexpr float kFanTilt = 38;  // degrees upwards
inline constexpr Vec3 kFanDial{0, 20, -29};

/// Centred on the origin. `fineness` multiplies the facets, for a giant.
Shape Saucer(Color lights, int fineness = 1);
Shape LandingPad(Color lights);
/// A lamp that travels around the landing pad.
Shape PadBeacon();

Shape FanHousing();
/// Around the z axis.
Shape FanBlades();
/// Around the z axis.
Shape FanNeedle();

Shape SpiderBody(int fineness = 1);
/// Set 0 or 1. The two sets step in turn.
Shape SpiderLegs(int set);

/// A funnel 100 high that stands on its tip.
Shape Funnel();

}  // namespace toys
