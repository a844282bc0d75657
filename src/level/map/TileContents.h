#pragma once

#include "board/doodads/Zi2Obstacle.h"
#include "board/tiles/Zi2GameTile.h"

/// Null on a tile without one.
inline Zi2Obstacle* ObstacleOn(const Zi2GameTile& tile) {
    return tile.myObstacle ? tile.myObstacle->Find<Zi2Obstacle>() : nullptr;
}
