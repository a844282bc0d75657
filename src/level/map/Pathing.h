#pragma once

#include <queue>

#include "core/data/TileCoords.h"

class Board;
class Zi2GameTile;

/// The distance field: each tile's number of steps to the jar, which roruze walk down.
class Pathing {
public:
    // The distances of tiles that no route crosses.
    static constexpr int kUnreached = -1;
    static constexpr int kImpassable = 999;

    explicit Pathing(const Board& board) : m_board(board) {}

    /// Leaves the field as it is on a board without a jar.
    void CalculatePathing() const;
    /// The first of left, right, down and up that leads closer to the jar, or `eInvalid`.
    Direction GetDirectionTowardDest(int i, int j) const;
    /// Whether a door would have no route to the jar with a tower on that free tile.
    bool BuildingWouldBlockPath(int i, int j) const;

private:
    void Flood(TileCoords jar) const;
    /// Numbers the open neighbours that have no distance yet, and queues them.
    void SetAdjacentDist(TileCoords at, std::queue<TileCoords>& frontier) const;
    /// Offers each tile on the default door's route its marker.
    void ShowPath() const;
    /// Moves `at` one tile on. False where it can go no further.
    bool ShowPath_Explore(TileCoords& at) const;
    /// The neighbour on that side, unless a wall of either tile or the edge of the board is in the way.
    Zi2GameTile* OpenNeighbour(TileCoords at, Direction side) const;
    bool AnyDoorIsCutOff() const;

    const Board& m_board;
};
