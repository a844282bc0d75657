#pragma once

#include "board/BoardAssets.h"

/// Fills in the templates and sounds of roruze, towers and giants.
void AssignCombatAssets(BoardAssets& assets);
/// Fills in those of doors, obstacles and pickups.
void AssignGroundAssets(BoardAssets& assets);

/// Gives the tiles group its MeshCombiner, with the renderers that draw the whole terrain.
void AddMeshCombiner(SceneObject& tilesGroup);
