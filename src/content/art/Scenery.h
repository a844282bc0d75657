#pragma once

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"
#include "engine/render/Environment.h"

/// A world's sky and light.
struct WorldLook {
    Sky sky;
    Color ambient;
    Color generalLight;
    Color terrainLight;
    Color roadLight;  // equals the terrain's light once the level has given the road light its intensity
};

WorldLook LookOf(Zi2Tileset tileset);
/// For the directional lights over a board.
Quat SunRotation();

// These draw in the backdrop of a camera whose background is the sky. Keep `root` at the origin, unturned.

/// Drifting clouds, far islands and the world's weather. The ocean's world has none in a level.
void BuildClouds(SceneObject& root, Zi2Tileset tileset);
void BuildOcean(SceneObject& root);
/// An environment, a camera and clouds for a menu. Returns the camera's object; the clouds follow its yaw.
SceneObject& BuildMenuSky(SceneObject& root, Zi2Tileset tileset);
