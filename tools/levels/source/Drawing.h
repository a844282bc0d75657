#pragma once

#include <vector>

#include "levels/source/Legend.h"

/// A board drawn in characters, a space between each two, with the top row first.
class Drawing {
public:
    /// `firstLine` is the line of the top row. The legend must outlive the drawing.
    Drawing(std::string_view text, int firstLine, const Legend& legend);

    /// Makes it the level's starting board.
    void ApplyAsStart(Zi2LevelDef& def) const;
    /// The change from `before` to this board.
    LevelPhase PhaseAfter(const Drawing& before) const;

private:
    const Symbol& At(TileCoords tile) const;
    std::vector<TileCoords> Tiles() const;
    /// The doodads by the tile that holds each: the lower-left one of a large doodad's four.
    Grid<DoodadType> Doodads() const;
    void PlaceDoorAndJar(Zi2LevelDef& def) const;
    void LayRoads(Zi2LevelDef& def) const;
    PathSegment TraceRoad(TileCoords start) const;
    [[noreturn]] void Fail(TileCoords tile, std::string_view message) const;

    Grid<const Symbol*> m_cells;
    int m_firstLine;
};
