/*
 * Works out which tiles the roruze walk from each door to the jar, and where towers can stand. The
 * constructor copies walkable tiles, walls, free tiles and doors from the board, so later changes
 * need a new object. Routes searches on that copy and can pretend that tiles are closed or opened,
 * which lets callers try out a tower or the fall of an obstacle without touching the board.
 */
#include "levels/play/Ways.h"

#include "board/Board.h"
#include "board/doodads/SpawnSpot.h"
#include "board/tiles/Zi2GameTile.h"

namespace {

constexpr int kWavesOfForesight = 3;
constexpr float kQuietDoorTraffic = 0.15f;
constexpr float kBeside = 1;  // tiles

float Traffic(const WaveList& waves, int currentWave) {
    // Waves count from 1 and the list repeats: in wave 5 of a list of 4, entries 0, 1 and 2 are
    // looked at. The list must not be empty.
    for (int wave = currentWave; wave < currentWave + kWavesOfForesight; ++wave) {
        if (waves[(wave - 1) % waves.size()] != WAVETYPE::WAVETYPE_NONE) return 1;
    }
    return kQuietDoorTraffic;
}

}  // namespace

Ways::Ways(const Board& board)
    : m_width(board.theMap.width()), m_height(board.theMap.height()), m_jar{board.Dest_i, board.Dest_j} {
    for (const Zi2GameTile* tile : board.theMap) {
        m_walkable.set(tile->ID, !tile->IsImpassable());
        for (Direction side : kDirections) m_walls[ToInt(side)].set(tile->ID, tile->HasWall(side));
        if (!tile->IsImpassable() && !tile->myObstacle && !tile->myRoadTile)
            m_freeTiles.push_back(tile->GetMyTileCoords());
    }
    // Without a jar there are no doors either, and Routes gives an empty list rather than a
    // failure.
    if (m_jar.x < 0) return;
    // The jar's tile may count as impassable, and then no route could take its last step.
    m_walkable.set(IdOf(m_jar));
    if (board.myDoor)
        m_doors.push_back({{board.Spawn_i, board.Spawn_j}, Traffic(board.def->waveTypes, board.currentWave)});
    for (const SpawnSpot* spot : board.spawnSpots) {
        if (spot) m_doors.push_back({{spot->x, spot->y}, Traffic(spot->waveTypes, board.currentWave)});
    }
}

TileSet Ways::Around(TileCoords center, float reach) const {
    TileSet tiles;
    for (int id = 0; id < m_width * m_height; ++id) {
        const TileCoords tile = TileCoords::FromId(id, m_width);
        const int dx = tile.x - center.x;
        const int dy = tile.y - center.y;
        // Comparing squares avoids a root. A reach of 1 takes in the tile and its four neighbours;
        // the diagonal ones, at 2, need about 1.42.
        tiles[id] = static_cast<float>(dx * dx + dy * dy) <= reach * reach;
    }
    return tiles;
}

std::optional<std::vector<TileSet>> Ways::Routes(const TileSet& closed, const TileSet& opened) const {
    std::vector<TileSet> routes;
    if (m_doors.empty()) return routes;

    // A tile that is both opened and closed stays closed.
    const TileSet walkable = (m_walkable | opened) & ~closed;
    std::vector<int> steps(walkable.size(), -1);
    std::vector<TileCoords> reached{m_jar};
    steps[IdOf(m_jar)] = 0;
    // Spreads out from the jar, so one search gives the fewest steps from any tile and serves all
    // doors. Tiles left at -1 cannot reach it.
    for (size_t i = 0; i < reached.size(); ++i) {
        const TileCoords from = reached[i];
        for (Direction direction : kDirections) {
            if (!CanStep(from, direction, walkable) || steps[IdOf(from.Step(direction))] >= 0) continue;
            steps[IdOf(from.Step(direction))] = steps[IdOf(from)] + 1;
            reached.push_back(from.Step(direction));
        }
    }

    for (const Door& door : m_doors) {
        // One door that is cut off fails the whole search, which is how callers learn that a tower
        // would block the way.
        if (steps[IdOf(door.tile)] < 0) return std::nullopt;
        TileSet& route = routes.emplace_back();
        for (TileCoords at = door.tile; at != m_jar;) {
            route.set(IdOf(at));
            // Follows falling step counts to the jar. A reached tile has a neighbour one step
            // nearer, so the search finds one, and the first in the order of directions settles
            // ties. The jar's own tile is not part of the route.
            at = at.Step(*std::find_if(kDirections.begin(), kDirections.end(), [&](Direction direction) {
                return CanStep(at, direction, walkable) && steps[IdOf(at.Step(direction))] < steps[IdOf(at)];
            }));
        }
    }
    return routes;
}

bool Ways::CanStep(TileCoords from, Direction direction, const TileSet& walkable) const {
    const TileCoords to = from.Step(direction);
    // A wall blocks the step whichever of the two tiles it is recorded on, so steps are possible
    // in both directions or in neither.
    return to.x >= 0 && to.x < m_width && to.y >= 0 && to.y < m_height && walkable[IdOf(to)] &&
           !m_walls[ToInt(direction)][IdOf(from)] && !m_walls[ToInt(Opposite(direction))][IdOf(to)];
}

std::vector<TileCoords> PlacesBesideRoutes(const Board& board) {
    const Ways ways(board);
    TileSet walked;
    for (const TileSet& route : ways.Routes().value_or(std::vector<TileSet>{})) walked |= route;
    std::vector<TileCoords> places;
    for (const TileCoords tile : ways.FreeTiles()) {
        if (!walked[ways.IdOf(tile)] && (ways.Around(tile, kBeside) & walked).any()) places.push_back(tile);
    }
    return places;
}
