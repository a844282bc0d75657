#pragma once

#include <bitset>
#include <optional>
#include <vector>

#include "core/data/TileCoords.h"

class Board;

/// A set of tiles of a board of up to 9 by 9.
using TileSet = std::bitset<81>;

/// A copy of where roruze can walk, to try changes on without touching the game.
class Ways {
public:
    /// A door that roruze come from.
    struct Door {
        TileCoords tile;
        float traffic;  // 1 when it sends roruze now or soon
    };

    explicit Ways(const Board& board);

    const std::vector<Door>& Doors() const { return m_doors; }
    const std::vector<TileCoords>& FreeTiles() const { return m_freeTiles; }
    int IdOf(TileCoords tile) const { return tile.ToId(m_width); }
    /// The tiles whose middle is within that many tiles' width of `center`.
    TileSet Around(TileCoords center, float reach) const;

    /// The tiles that each door's roruze would walk, with more tiles closed and opened. Empty if a door is cut off.
    std::optional<std::vector<TileSet>> Routes(const TileSet& closed = {}, const TileSet& opened = {}) const;

private:
    bool CanStep(TileCoords from, Direction direction, const TileSet& walkable) const;

    int m_width;
    int m_height;
    TileCoords m_jar;
    TileSet m_walkable;
    std::array<TileSet, kDirections.size()> m_walls;
    std::vector<Door> m_doors;
    std::vector<TileCoords> m_freeTiles;
};

/// The free tiles off every route that lie next to one, where a tower cannot cut a way off.
std::vector<TileCoords> PlacesBesideRoutes(const Board& board);
