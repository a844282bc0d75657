/*
 * Gives the tile grids the size of the map and checks whether an obstacle fits on it.
 */
#include "core/levels/Zi2LevelDef.h"

void Zi2LevelDef::ResizeMap(int width, int height) {
    mapWidth = width;
    mapHeight = height;
    doodadArray.Resize(width, height, DoodadType::eNone);
    doodadRotationArray.Resize(width, height);
    spawnSpotArray.Resize(width, height);
    preplacedTowerArray.Resize(width, height, TowerType::None);
    hideGameTileCubeArray.Resize(width, height);
}

bool Zi2LevelDef::FitsOnMap(DoodadType kind, int x, int y) const {
    // Checking the opposite corner is enough for two by two tiles: on a map 10 wide, a large
    // obstacle at x = 9 fails because 10 is outside.
    return IsOnMap(x, y) && (!IsLargeDoodad(kind) || IsOnMap(x + 1, y + 1));
}
