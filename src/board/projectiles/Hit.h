#pragma once

// What roruze and obstacles have in common when they are hit.

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

/// The factor on every hit by that kind of tower in the running level.
float DamageScalar(TowerType towerType);

/// Shows `splatPrefab`, if there is one, as a child of `target`: over `origin`, and a little towards the camera.
void MakeSplat(const Template* splatPrefab, SceneObject& target, Vec3 origin, Quat rotation);
