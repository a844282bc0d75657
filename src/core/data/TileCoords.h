#pragma once

#include "core/data/Vocabulary.h"

/// A tile of the board: x is the column, y the row.
struct TileCoords {
    int x = 0;
    int y = 0;

    static constexpr TileCoords FromId(int tileId, int mapWidth) { return {tileId % mapWidth, tileId / mapWidth}; }
    constexpr int ToId(int mapWidth) const { return x + y * mapWidth; }

    /// The neighbour in that direction; this tile for `eInvalid`.
    constexpr TileCoords Step(Direction direction) const {
        switch (direction) {
            case Direction::eLeft: return {x - 1, y};
            case Direction::eRight: return {x + 1, y};
            case Direction::eDown: return {x, y - 1};
            case Direction::eUp: return {x, y + 1};
            default: return *this;
        }
    }

    bool operator==(const TileCoords&) const = default;
};

constexpr Direction Opposite(Direction direction) {
    switch (direction) {
        case Direction::eLeft: return Direction::eRight;
        case Direction::eRight: return Direction::eLeft;
        case Direction::eDown: return Direction::eUp;
        case Direction::eUp: return Direction::eDown;
        default: return Direction::eInvalid;
    }
}
