#pragma once

#include <array>

#include "core/data/TileCoords.h"
#include "core/levels/Zi2LevelDef.h"
#include "engine/Prelude.h"

class Board;
class Zi2GameTile;
class Zi2RoruzeOpenPath;
class Zi2RoruzePath;

/// Puts up the walls that steer roruze: along the roads, and around the doors and the jar.
/// The caller works the distance field out again afterwards.
class DoorsAndRoads {
public:
    explicit DoorsAndRoads(Board& board) : m_board(board) {}

    /// Moves the default door there. `eInvalid` leaves every side open, any other direction only that side.
    void SetSpawnTile(int i, int j, Direction openDirection) const;
    /// Makes that tile the jar's. `eInvalid` leaves every side open; a direction, only the side through which a rozed
    /// that walks that way comes in. A column or row beyond the board counts as the first.
    void SetDestTile(int i, int j, Direction incomingDirection) const;
    /// Lays the definition's roads on a board that has none.
    void LayRoads();
    /// Takes the roads up and lays them again.
    void RecreatePath();
    /// Walls each door that stands beside a road, so that roruze leave it only along the road.
    void UpdateDoorBlocking() const;

    /// Road object k shows segment k of the definition.
    std::array<Handle<Zi2RoruzeOpenPath>, kMaxPathSegments> openPath;
    Handle<Zi2RoruzePath> path;  // the default door's own road, which the editor makes and leaves unlaid

private:
    bool HasDoor(const Zi2GameTile& tile) const;
    void CreateDoorRoad();
    void WallDoor(TileCoords at) const;

    Board& m_board;
};
