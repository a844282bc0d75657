/*
 * Reads a board drawn in characters into a grid of pointers to the legend's symbols, and turns
 * that grid into level data. ApplyAsStart fills a level definition, working out doors, jar and
 * roads from the symbols, while PhaseAfter compares two boards and records the tiles that change.
 * Row 0 of the grid is the bottom row, and Fail turns a tile back into its source line. Blocks,
 * roads and doors are checked by the step that uses them, so a drawing that was constructed can
 * still throw later.
 */
#include "levels/source/Drawing.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace {

constexpr int kLargestBoard = 9;  // tiles each way: what the camera frames
constexpr std::array kObstacleTurns{0.f, 20.f, 340.f, 10.f, 330.f, 30.f, 350.f};  // degrees, in the editor's steps

/// Small obstacles stand at slightly different angles, so that a row of them looks grown.
float TurnOf(DoodadType doodad, TileCoords tile) {
    // The angle depends on the tile alone, so it is the same on each run. Tile 2,1 gives 2 * 3 + 1
    // * 5 = 11, and 11 % 7 = 4 picks 330 degrees.
    return doodad <= DoodadType::eS3 ? kObstacleTurns[(tile.x * 3 + tile.y * 5) % kObstacleTurns.size()] : 0;
}

bool IsDoor(const Symbol& symbol) {
    return symbol.IsSpawnDoor() || symbol.doodad == DoodadType::eSpawnSpot_DefaultDoor;
}

}  // namespace

// Trailing blanks and line ends are cut first, or the line end before the closing quotes would
// count as an empty row. A blank text still yields one empty row, which fails the size check, so
// rows.front() exists below.
Drawing::Drawing(std::string_view text, int firstLine, const Legend& legend) : m_firstLine(firstLine) {
    std::vector<std::vector<const Symbol*>> rows;
    for (std::string_view rowText : SplitAt(text.substr(0, text.find_last_not_of(" \n") + 1), "\n")) {
        Phrase row(rowText, firstLine + static_cast<int>(rows.size()));
        auto& cells = rows.emplace_back();
        while (!row.AtEnd()) cells.push_back(&legend.Lookup(row.Word("a tile"), row.Line()));
        if (cells.empty() || cells.size() > kLargestBoard || rows.size() > kLargestBoard)
            row.Fail(fmt::format("a board has 1 to {} tiles each way", kLargestBoard));
        if (cells.size() != rows.front().size())
            row.Fail(fmt::format("{} tiles in this row, {} in the first", cells.size(), rows.front().size()));
    }
    m_cells = {static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
    // The text has its top row first, but y grows upward. With 9 rows, tile y 0 comes from rows[8]
    // and y 8 from rows[0].
    for (TileCoords tile : Tiles()) m_cells(tile.x, tile.y) = rows[rows.size() - 1 - tile.y][tile.x];
}

// The map is resized before its arrays are filled. PlaceDoorAndJar has to run after doodadArray is
// set, because it takes the default door out of it again.
void Drawing::ApplyAsStart(Zi2LevelDef& def) const {
    def.ResizeMap(m_cells.Width(), m_cells.Height());
    def.mapViewWidth = def.mapWidth;
    def.mapViewHeight = def.mapHeight;
    def.doodadArray = Doodads();
    for (const TileCoords tile : Tiles()) {
        const Symbol& symbol = At(tile);
        def.hideGameTileCubeArray(tile.x, tile.y) = symbol.isSky;
        def.preplacedTowerArray(tile.x, tile.y) = symbol.tower;
        def.doodadRotationArray(tile.x, tile.y) = TurnOf(symbol.doodad, tile);
        if (symbol.IsSpawnDoor())
            def.spawnSpotArray(tile.x, tile.y) =
                SpawnSpotDef{symbol.doodad, tile.x, tile.y, symbol.doorHP, symbol.doorWaves};
    }
    PlaceDoorAndJar(def);
    LayRoads(def);
}

// Both drawings must come from the same Legend, since their symbols are compared by address.
LevelPhase Drawing::PhaseAfter(const Drawing& before) const {
    for (const Drawing* drawing : {&before, this}) {
        if (drawing->m_cells.Width() != kPhaseGridSize || drawing->m_cells.Height() != kPhaseGridSize) {
            throw SourceError(drawing->m_firstLine, "a level with phases is 9 by 9");
        }
    }
    LevelPhase phase;
    const Grid<DoodadType> doodads = Doodads();
    for (const TileCoords tile : Tiles()) {
        const Symbol& now = At(tile);
        const Symbol& earlier = before.At(tile);
        // Set ahead of the skip below, because the terrain is recorded for unchanged tiles too.
        phase.terrainCubes(tile.x, tile.y) = !now.isSky;
        // The legend holds one Symbol per character, so the same address means the same character.
        if (&now == &earlier) continue;
        if (now.road != Direction::eInvalid || earlier.road != Direction::eInvalid ||
            now.doodad == DoodadType::eSpawnSpot_DefaultDoor || earlier.doodad == DoodadType::eSpawnSpot_DefaultDoor) {
            Fail(tile, "roads and the default door are the same in every phase");
        }
        if (!now.isSky && !earlier.isSky) Fail(tile, "a phase changes only tiles that rise or fall");
        phase.towersToAdd(tile.x, tile.y) = now.tower;
        // Taken from Doodads() and not from the symbol, so that a large obstacle is added once, at
        // its lower-left tile, and its other three tiles are skipped.
        const DoodadType doodad = doodads(tile.x, tile.y);
        if (doodad == DoodadType::eNone) continue;
        phase.doodadsToAdd(tile.x, tile.y) = DoodadInfo{
            doodad, now.IsSpawnDoor() ? std::optional(now.doorWaves) : std::nullopt, now.doorHP, TurnOf(doodad, tile)};
    }
    return phase;
}

// Tiles off the board read as sky. Callers count on this when they look at a neighbour past the
// edge.
const Symbol& Drawing::At(TileCoords tile) const {
    static const Symbol kOutside{.isSky = true};
    return *m_cells.ValueOr(tile.x, tile.y, &kOutside);
}

std::vector<TileCoords> Drawing::Tiles() const {
    const int count = m_cells.Width() * m_cells.Height();
    std::vector<TileCoords> tiles;
    tiles.reserve(static_cast<std::size_t>(count));
    for (int id = 0; id < count; ++id) tiles.push_back(TileCoords::FromId(id, m_cells.Width()));
    return tiles;
}

Grid<DoodadType> Drawing::Doodads() const {
    Grid<DoodadType> doodads(m_cells.Width(), m_cells.Height(), DoodadType::eNone);
    Grid<bool> covered(m_cells.Width(), m_cells.Height());
    for (const TileCoords tile : Tiles()) {
        // The first uncovered tile of a block is taken as its lower left, so this relies on
        // Tiles() going row by row from the bottom. A strip of 4 by 2 equal characters from x 0
        // becomes two obstacles, at x 0 and x 2.
        if (covered(tile.x, tile.y)) continue;
        doodads(tile.x, tile.y) = At(tile).doodad;
        if (!At(tile).IsLarge()) continue;
        for (const TileCoords other :
             {TileCoords{tile.x + 1, tile.y}, {tile.x, tile.y + 1}, {tile.x + 1, tile.y + 1}}) {
            if (&At(other) != &At(tile) || covered(other.x, other.y))
                Fail(tile, "a large obstacle is drawn as a block of 2 by 2");
            covered(other.x, other.y) = true;
        }
    }
    return doodads;
}

// Both flags start as disabled and are cleared by the first door or jar found. The exchange
// returns the old value, so a second one finds false and fails.
void Drawing::PlaceDoorAndJar(Zi2LevelDef& def) const {
    def.m_disableDefaultDoor = true;
    def.m_disableCookieJar = true;
    for (const TileCoords tile : Tiles()) {
        if (At(tile).doodad == DoodadType::eSpawnSpot_DefaultDoor) {
            if (!std::exchange(def.m_disableDefaultDoor, false)) Fail(tile, "a second default door");
            // The default door is kept in doorX and doorY instead. The jar stays in doodadArray.
            def.doodadArray(tile.x, tile.y) = DoodadType::eNone;
            def.doorX = tile.x;
            def.doorY = tile.y;
        } else if (At(tile).doodad == DoodadType::eCookieJar) {
            if (!std::exchange(def.m_disableCookieJar, false)) Fail(tile, "a second cookie jar");
            def.openBedX = tile.x;
            def.openBedY = tile.y;
        }
    }
}

// A road begins at a road tile that no neighbour leads into, and is traced from there. The tiles
// it covers are marked, so that any left over can be reported.
void Drawing::LayRoads(Zi2LevelDef& def) const {
    Grid<bool> laid(m_cells.Width(), m_cells.Height());
    for (const TileCoords tile : Tiles()) {
        if (At(tile).road == Direction::eInvalid) continue;
        // For the left side, a neighbour counts if its road leads right, into this tile.
        const auto inlets = std::count_if(kDirections.begin(), kDirections.end(),
                                          [&](Direction side) { return At(tile.Step(side)).road == Opposite(side); });
        if (inlets > 1) Fail(tile, "roads cannot join; let them end on open ground");
        if (inlets == 1) continue;
        if (def.numPathSegments == kMaxPathSegments) Fail(tile, fmt::format("more than {} roads", kMaxPathSegments));
        const PathSegment& road = def.pathSegments[def.numPathSegments++] = TraceRoad(tile);
        TileCoords at = tile;
        // The first direction is eInvalid, so marking the start tile relies on Step staying in
        // place for it.
        for (Direction step : road.roadDirections) {
            at = at.Step(step);
            laid(at.x, at.y) = true;
        }
    }
    // In a closed ring each tile has an inlet, so no trace begins there and its tiles are still
    // unmarked.
    for (const TileCoords tile : Tiles()) {
        if (At(tile).road != Direction::eInvalid && !laid(tile.x, tile.y)) Fail(tile, "this road has no beginning");
    }
}

// Entry i of roadDirections is the step that leads into tile i, hence eInvalid for the first. A
// road drawn as "> > v" gives eInvalid, eRight, eRight, and fakeLastDir eDown.
PathSegment Drawing::TraceRoad(TileCoords start) const {
    PathSegment road{.x = start.x, .y = start.y, .roadDirections = {Direction::eInvalid}};
    // It begins straight, unless it has to turn to meet a door.
    road.fakeFirstDir = Opposite(At(start).road);
    // fakeFirstDir is the side that the road is entered from, eLeft for a road that starts with
    // ">". Once it points at a door it stays, so the first such side in kDirections wins.
    for (Direction side : kDirections) {
        if (side != At(start).road && IsDoor(At(start.Step(side))) && !IsDoor(At(start.Step(road.fakeFirstDir))))
            road.fakeFirstDir = side;
    }
    TileCoords at = start;
    while (At(at.Step(At(at).road)).road != Direction::eInvalid) {
        // A road that runs into a ring would never end. LayRoads may not have reached the tile
        // where they join yet, so the trace needs this limit of its own.
        if (std::ssize(road.roadDirections) > m_cells.Width() * m_cells.Height())
            Fail(start, "this road runs in a circle");
        road.roadDirections.push_back(At(at).road);
        at = at.Step(At(at).road);
    }
    road.fakeLastDir = At(at).road;
    road.numRoadTiles = static_cast<int>(road.roadDirections.size());
    if (road.numRoadTiles == 2 && road.roadDirections.back() != road.fakeLastDir)
        Fail(at, "a road of two tiles cannot turn on its second");
    return road;
}

void Drawing::Fail(TileCoords tile, std::string_view message) const {
    throw SourceError(m_firstLine + m_cells.Height() - 1 - tile.y,
                      fmt::format("tile {},{}: {}", tile.x, tile.y, message));
}
