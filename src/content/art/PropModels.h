#pragma once

#include <vector>

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

// Each is added under an object at the centre of what it covers, with the sky towards -z.

struct JarParts {
    /// The whole jar. It rests at the origin, and may be moved along z.
    SceneObject* bounceRoot = nullptr;
    /// Ten, from the bottom of the jar up.
    std::vector<SceneObject*> cookies;
};

JarParts BuildCookieJarModel(SceneObject& root);

struct DoorParts {
    /// Frame, leaf and all.
    SceneObject* whole = nullptr;
    /// What flies away when the level starts, leaving the doorway open.
    SceneObject* leaf = nullptr;
};

/// One of the three spawn-spot kinds.
DoorParts BuildDoorModel(SceneObject& root, DoodadType type);

/// A present, a plate, the sweater or the smashed piggy bank.
void BuildPropModel(SceneObject& root, DoodadType type);

/// The ring and bouncing arrow that show the towers' target. `radius` is 0.125 for what fills one tile.
void BuildTargetMarker(SceneObject& root, float radius);
