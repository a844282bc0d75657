#pragma once

#include <vector>

#include "core/data/TileCoords.h"
#include "engine/Math.h"

class Zi2GameTile;

/// The side of a tile, in board units.
inline constexpr float kGameTileWH = 0.25f;

/// The tiles of the board by column i and row j. The tiles group owns them.
class TileMap {
public:
    TileMap() = default;
    /// `tiles` is in the order of their ids: row by row from the bottom.
    TileMap(int width, int height, std::vector<Zi2GameTile*> tiles)
        : m_width(width), m_height(height), m_tiles(std::move(tiles)) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool Contains(int i, int j) const { return i >= 0 && i < m_width && j >= 0 && j < m_height; }

    /// Null outside the board.
    Zi2GameTile* GetGameTileNull(int i, int j) const {
        return Contains(i, j) ? m_tiles[static_cast<std::size_t>(j) * m_width + i] : nullptr;
    }
    Zi2GameTile* GetGameTileNull(TileCoords at) const { return GetGameTileNull(at.x, at.y); }
    /// Tile (0, 0) outside the board.
    Zi2GameTile& GetGameTile(int i, int j) const { return Contains(i, j) ? *GetGameTileNull(i, j) : *m_tiles.at(0); }

    Zi2GameTile& GetGameTile(int gameTileID) const { return *m_tiles.at(static_cast<std::size_t>(gameTileID)); }
    /// The tile's centre within the tiles group, whose origin is the middle of the board. Zero outside the board.
    engine::Vec3 GetGameTileLocalPos(int i, int j) const {
        if (!Contains(i, j)) return engine::Vec3{0};
        return engine::Vec3{2 * i + 1 - m_width, 2 * j + 1 - m_height, 0} * (kGameTileWH / 2);
    }

    auto begin() const { return m_tiles.begin(); }
    auto end() const { return m_tiles.end(); }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Zi2GameTile*> m_tiles;
};
