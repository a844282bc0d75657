#pragma once

#include "board/roads/RoadLayout.h"
#include "core/data/Vocabulary.h"
#include "engine/render/Mesh.h"

class TerrainCube;

// The ground and the roads each have a light of their own.
inline constexpr int kTerrainLayer = 10;
inline constexpr int kRoadLayer = 11;

/// Adds every piece, hidden, below the cube's object. The top of the ground is at z = 0.
void BuildTerrainCube(TerrainCube& cube, Zi2Tileset tileset);

// For an object that lies 0.01 above the centre of its tile.
engine::MeshPtr RoadMesh(Zi2Tileset tileset, RoadPiece piece);
engine::MeshPtr OilMesh(RoadPiece piece);
