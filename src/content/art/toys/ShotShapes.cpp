/*
 * Maps a tower type to the look of its shot: a function that builds the shape, a trail colour, and
 * an optional spin. Storing plain function pointers means the lambdas can capture nothing, so the
 * level has to arrive as an argument.
 */
#include "content/art/toys/ShotShapes.h"

#include "content/art/toys/TowerShapes.h"

namespace toys {
namespace {

/// A round head with a pointed tail.
Shape Comet(float radius, float length, Color head, Color tail) {
    const Shape body = Lathe({{0, -length}, {radius, 0}, {radius * 0.7f, radius * 0.8f}, {0, radius * 1.1f}}, 6, 180);
    // Coloured while still upright, from tail to head, and then laid along the flight.
    return Forward(body.Gradient(tail, head));
}

}  // namespace

ShotLook ShotLookOf(TowerType type) {
    switch (type) {
        case TowerType::Glue:
            return {[](int) { return Comet(13, 22, Lighter(kLime, 0.5f), kLime).Glowing(0.6f).Shiny(); }, kLime};
        // The one entry that uses its level, and so the one that sets changesWithLevel. The two
        // have to agree.
        case TowerType::Boomerang: return {[](int level) { return Boomerang(level).Scaled(0.7f); }, kCream, 1000, true};
        case TowerType::Shuriken: return {[](int) { return Shuriken(1).Scaled(0.5f).Glowing(0.3f); }, kSnow, 1300};
        case TowerType::Crossbow: return {[](int) { return CrossbowBolt().Glowing(0.3f); }, kCream};
        case TowerType::PotOGold: return {[](int) { return Coin(13); }, kGold, 600};
        case TowerType::JackOBlaster: return {[](int) { return Comet(17, 38, kLemon, kCherry).Glowing(); }, kOrange};
        case TowerType::PunchingGlove: return {[](int) { return Glove(); }, kSnow};
        default: return {[](int) { return Comet(9, 30, kLemon, kCherry).Glowing(); }, kOrange};
    }
}

}  // namespace toys
