#pragma once

#include <array>

#include "core/data/TileCoords.h"
#include "core/levels/Zi2LevelDef.h"
#include "engine/Prelude.h"

class Board;
class Zi2RoruzeOpenPath;

/// Puts up the walls that steer roruze: along the roads, and around the doors and the jar.
/// The caller works the distance field out again afterwards.
class DoorsAndRoads {
public:
    explicit DoorsAndRoads(Board& board) : m_board(board) {}

    /// Moves the default door there. `eInvalid` leaves every side open, any other direction only that side.
    void SetSpawnTile(int i, int j, Direction openDirection) const;
    /// Makes that tile the jar's, open on every side.
    void SetDestTile(int i, int j) const;
    /// Lays the definition's roads on a board that has none.
    void LayRoads();
    /// Takes the roads up and lays them again.
    void RecreatePath();
    /// Walls each door that stands beside a road, so that roruze leave it only along the road.
    void UpdateDoorBlocking() const;

    /// Road object k shows segment k of the definition.
    std::array<Handle<Zi2RoruzeOpenPath>, kMaxPathSegments> openPath;

private:
    bool StartsWithDoor(TileCoords at) const;
    void WallDoor(TileCoords at) const;

    Board& m_board;
};
