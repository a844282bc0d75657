#pragma once

#include "engine/Prelude.h"

// Each is added under an object at ground level, with the sky towards -z, and moves its own limbs and lights.

/// Hovers high over its object, with a tractor beam of radius 0.2 below.
void BuildGiantUfoModel(SceneObject& root);
/// About 0.3 in radius. It faces the way that its object moves.
void BuildGiantSpiderModel(SceneObject& root);
void BuildTornadoModel(SceneObject& root);

/// The small whirl around a held rozed, under an object with y up.
void BuildWhirlModel(SceneObject& tiltBase);
