#pragma once

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

struct ProjectileParts {
    /// Holds both looks, and may be rolled about its x axis.
    SceneObject* tiltBase = nullptr;
    SceneObject* plain = nullptr;
    /// Starts hidden.
    SceneObject* powered = nullptr;
};

/// Adds a tower's shot under an object that flies along its +x at ground level, with the sky towards -z. The
/// jack-o-blaster's is a fireball and the punching glove's a fist, whether they fly as shots or as blasts.
ProjectileParts BuildProjectileModel(SceneObject& root, TowerType type, int level);

struct BeamParts {
    /// Has the line renderer.
    SceneObject* beam = nullptr;
    SceneObject* start = nullptr;
    SceneObject* end = nullptr;
};

/// Adds the flashlight's beam and its two end pieces, all hidden.
BeamParts BuildBeam(SceneObject& root, int level);
