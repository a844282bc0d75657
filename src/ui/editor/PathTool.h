#pragma once

#include <vector>

#include "core/data/TileCoords.h"
#include "core/levels/Zi2LevelDef.h"

inline constexpr int kMaxRoadTiles = 192;  // in one road

/// From the first to the last.
std::vector<TileCoords> TilesOfRoad(const PathSegment& road);
/// Makes the road run over `tiles`, each next to the one before.
void SetTilesOfRoad(PathSegment& road, const std::vector<TileCoords>& tiles);
/// The later roads move down one slot.
void RemoveRoad(Zi2LevelDef& def, int slot);

/// The road tool. A tap on an end of a road shortens it, one on a free tile beside an end lengthens it, and any other
/// starts a new road. False when there is no room for that, and nothing has changed.
bool HandlePathModeClick_Open(Zi2LevelDef& def, TileCoords tapped, bool isOccupied);
