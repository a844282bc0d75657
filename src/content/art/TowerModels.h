#pragma once

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

namespace engine {
class Animator;
}

/// The pieces of a tower's model that the game moves or switches. Those that a kind lacks are null.
struct TowerParts {
    /// Has y towards the sky and fires along its +z. To aim or spin it, turn it about its own y axis.
    SceneObject* head = nullptr;
    SceneObject* muzzle = nullptr;
    SceneObject* loadedShot = nullptr;
    /// Answers the trigger "Fire" and the flags "isFiring", "isActive" and "isFullyCharged".
    engine::Animator* animator = nullptr;

    /// The sparkle on a charged power tower. Starts hidden.
    SceneObject* readyMarker = nullptr;
    /// Turns about its own y axis on the UFO, and about its own z axis on the whirlwind.
    SceneObject* chargeIndicator = nullptr;
    /// Turns about its own z axis.
    SceneObject* fan = nullptr;
    SceneObject* redSaucer = nullptr;
    SceneObject* greenSaucer = nullptr;
    SceneObject* redBase = nullptr;
    SceneObject* greenBase = nullptr;
    /// Starts hidden.
    SceneObject* fuseFlame = nullptr;
};

/// How far above the ground (towards -z) the barrels are, and with them the shots.
inline constexpr float kShotHeight = 0.13f;

/// Adds the model under an object that lies as a tile does, with the sky towards -z. Levels run from 1 to 3.
TowerParts BuildTowerModel(SceneObject& root, TowerType type, int level);

/// Adds a circle of radius 1 on the ground, as a child whose sprite is white at full strength.
SceneObject& BuildRangeCircle(SceneObject& root);
