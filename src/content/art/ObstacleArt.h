#pragma once

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"
#include "engine/render/Mesh.h"

/// A world's own obstacle (`eS1` to `eL2`, or `eNonBuildableGround`) with its shadow. `root` is at the centre of the
/// tiles that it covers.
void BuildObstacleModel(SceneObject& root, Zi2Tileset tileset, DoodadType type);

/// The same with y up and at its own scale, to take a picture of.
Mesh ObstacleFigure(Zi2Tileset tileset, DoodadType type);
/// The meadow's rock and bush with the island's crate, which stand for any obstacle of any world.
Mesh ObstacleHeapFigure();
