/*
 * Floods the board breadth first from the jar, so each tile that the flood reaches holds its
 * smallest number of steps. Walking, the door route's markers and the test for a blocking tower
 * all read that one field, distFromDest on the tiles. It has to be worked out again after walls or
 * land change, before any of them is asked.
 */
#include "level/map/Pathing.h"

#include <algorithm>

#include "board/Board.h"
#include "board/doodads/SpawnSpot.h"
#include "board/roruze/RozedMovement.h"
#include "board/tiles/Zi2GameTile.h"

void Pathing::CalculatePathing() const {
    const TileCoords jar{m_board.Dest_i, m_board.Dest_j};
    if (!m_board.theMap.Contains(jar.x, jar.y) || m_board.def->m_disableCookieJar) return;

    for (Zi2GameTile* tile : m_board.theMap) {
        // The flood enters only tiles marked kUnreached, so this mark alone keeps it out of
        // impassable ones. The old route markers go in the same pass, before ShowPath offers new
        // ones.
        tile->distFromDest = tile->IsImpassable() ? kImpassable : kUnreached;
        tile->ShowPathSprite(false, Direction::eUp);
    }
    Flood(jar);
    for (Zi2GameTile* tile : m_board.theMap) tile->ShowDistance();
    ShowPath();
}

Direction Pathing::GetDirectionTowardDest(int i, int j) const {
    const Zi2GameTile* here = m_board.theMap.GetGameTileNull(i, j);
    if (!here) return Direction::eInvalid;
    for (Direction side : kDirections) {
        const Zi2GameTile* next = OpenNeighbour({i, j}, side);
        if (next && RozedMovement::IsValidDestination(*next) && next->distFromDest < here->distFromDest) return side;
    }
    return Direction::eInvalid;
}

bool Pathing::BuildingWouldBlockPath(int i, int j) const {
    if (m_board.def->m_disableCookieJar) return false;
    Zi2GameTile& tile = m_board.theMap.GetGameTile(i, j);
    // Tries the tower out on the real board: wall the tile in, flood, look at the doors, then undo
    // both. The tile must have no walls of its own beforehand, as they would be cleared with the
    // rest.
    tile.SetAllWalls(true);
    CalculatePathing();
    const bool wouldBlock = AnyDoorIsCutOff();
    tile.SetAllWalls(false);
    CalculatePathing();
    return wouldBlock;
}

void Pathing::Flood(TileCoords jar) const {
    m_board.theMap.GetGameTileNull(jar)->distFromDest = 0;
    for (std::queue<TileCoords> frontier({jar}); !frontier.empty(); frontier.pop())
        SetAdjacentDist(frontier.front(), frontier);
}

void Pathing::SetAdjacentDist(TileCoords at, std::queue<TileCoords>& frontier) const {
    const int next = m_board.theMap.GetGameTileNull(at)->distFromDest + 1;
    for (Direction side : kDirections) {
        Zi2GameTile* neighbour = OpenNeighbour(at, side);
        // The first number a tile gets is final. The queue hands out tiles at distance 1 before
        // those at distance 2, so no later route can be shorter.
        if (!neighbour || neighbour->distFromDest != kUnreached) continue;
        neighbour->distFromDest = next;
        frontier.push(at.Step(side));
    }
}

void Pathing::ShowPath() const {
    TileCoords at{m_board.Spawn_i, m_board.Spawn_j};
    // Each step goes to a strictly smaller distance, so the walk ends. It stops at the jar's 0,
    // and a door that the flood missed, at -1, takes no step.
    if (!m_board.theMap.Contains(at.x, at.y)) return;
    while (m_board.theMap.GetGameTileNull(at)->distFromDest > 0 && ShowPath_Explore(at)) continue;
}

bool Pathing::ShowPath_Explore(TileCoords& at) const {
    Zi2GameTile& here = *m_board.theMap.GetGameTileNull(at);
    for (Direction side : kDirections) {
        const Zi2GameTile* next = m_board.theMap.GetGameTileNull(at.Step(side));
        if (here.HasWall(side) || !next || next->IsImpassable() || next->distFromDest >= here.distFromDest) continue;
        // The door's own tile gets no marker.
        if (at != TileCoords{m_board.Spawn_i, m_board.Spawn_j}) here.ShowPathSprite(true, side);
        at = at.Step(side);
        return true;
    }
    return false;
}

Zi2GameTile* Pathing::OpenNeighbour(TileCoords at, Direction side) const {
    Zi2GameTile* neighbour = m_board.theMap.GetGameTileNull(at.Step(side));
    if (!neighbour || neighbour->HasWall(Opposite(side)) || m_board.theMap.GetGameTileNull(at)->HasWall(side))
        return nullptr;
    return neighbour;
}

bool Pathing::AnyDoorIsCutOff() const {
    // A door off the board has no tile and does not count as cut off.
    const auto isCutOff = [](const Zi2GameTile* tile) { return tile && tile->distFromDest == kUnreached; };
    const Zi2LevelDef& def = *m_board.def;
    if (!def.m_disableDefaultDoor && isCutOff(m_board.theMap.GetGameTileNull(def.doorX, def.doorY))) return true;
    return std::any_of(m_board.spawnSpots.begin(), m_board.spawnSpots.end(), [&](const SpawnSpot* spot) {
        return spot && isCutOff(spot->Object().FindInParents<Zi2GameTile>());
    });
}
