/*
 * Sets the spawn door, lays the road that leads away from it, and returns the last tile with the
 * direction of the final step.
 */
#include "board/roads/Zi2RoruzePath.h"

#include "board/Board.h"
#include "board/roads/RoadTile.h"

Zi2RoruzePath::End Zi2RoruzePath::Init() {
    const Direction first = pathDirections.empty() ? Direction::eLeft : pathDirections.front();
    Board::Instance().host().SetSpawnTile(x, y, first);
    if (pathDirections.empty()) return {{x, y}, first};

    // The door's own tile gets no piece; the road starts one step beyond it.
    const RoadLayout layout = LayOutRoad(TileCoords{x, y}.Step(first), pathDirections, Direction::eInvalid);
    roadTiles = RoadTile::Lay(layout, roadTilePrefabs);
    return {layout.lastTile, pathDirections.back()};
}
