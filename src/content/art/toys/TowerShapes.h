#pragma once

#include "content/art/toys/ToyKit.h"
#include "core/data/Vocabulary.h"

namespace toys {

/// How high the barrels are.
inline constexpr float kBarrelHeight = 50;

/// What stands on a tower's base and turns with its aim.
struct TowerTop {
    Shape head;
    /// Leaves the head with each shot.
    Shape loadedShot = {};
};

bool HasLevels(TowerType type);

/// Bronze, silver or gold by level. Level 0 is the base of the towers that have no levels.
Shape TowerBase(int level);
/// Without the parts that a power tower moves (PowerTowerShapes.h).
TowerTop TowerTopOf(TowerType type, int level);
/// Every part above the base, at rest.
Shape TowerFigure(TowerType type, int level);

// Pieces that also appear away from their tower.

/// Lies flat.
Shape Boomerang(int level);
/// Lies flat.
Shape Shuriken(int level);
Shape CrossbowBolt();
Shape Glove();
/// Centred on the origin.
Shape PigSnout();

}  // namespace toys
