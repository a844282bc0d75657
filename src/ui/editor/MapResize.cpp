/*
 * Resizes a level in place and then repairs what refers to tiles by position. ResizeLevel changes
 * the map first, since the helpers test each position against the new bounds. They then clear
 * doodads that no longer fit, on the starting board and in each phase, cut the roads, and bring
 * the door and the bed back inside.
 */
#include "ui/editor/MapResize.h"

#include <algorithm>

#include "level/map/PhaseRecords.h"
#include "ui/editor/PathTool.h"

namespace {

/// Each road keeps its first stretch on the map.
void TrimRoads(Zi2LevelDef& def) {
    const auto isOnMap = [&](TileCoords at) { return def.IsOnMap(at.x, at.y); };
    // Runs from the last road to the first because RemoveRoad moves the later roads down a slot.
    // Those have been handled by then, so none is skipped.
    for (int slot = def.numPathSegments - 1; slot >= 0; --slot) {
        const std::vector<TileCoords> tiles = TilesOfRoad(def.pathSegments.at(slot));
        const auto first = std::ranges::find_if(tiles, isOnMap);
        if (first == tiles.end()) {
            RemoveRoad(def, slot);
        } else {
            // Tiles that lie off, on, on, off, on leave a road of the second and third; the fifth
            // is dropped although it is on the map.
            SetTilesOfRoad(def.pathSegments.at(slot), {first, std::find_if_not(first, tiles.end(), isOnMap)});
        }
    }
}

void TrimStartingBoard(Zi2LevelDef& def) {
    for (int y = 0; y < def.mapHeight; ++y) {
        for (int x = 0; x < def.mapWidth; ++x) {
            if (!def.FitsOnMap(def.doodadArray(x, y), x, y)) SetDoodadInPhase(def, 0, {x, y}, std::nullopt);
        }
    }
}

/// A tile that is new to the map is there in every phase, as it is at the start.
void FitPhase(LevelPhase& phase, const Zi2LevelDef& def, int oldWidth, int oldHeight) {
    // Covers the whole phase grid and not only the map, so that records beyond the new edge are
    // cleared too. Going from width 10 to 12 switches on the cubes in columns 10 and 11; shrinking
    // switches on none.
    for (int y = 0; y < kPhaseGridSize; ++y) {
        for (int x = 0; x < kPhaseGridSize; ++x) {
            auto& doodad = phase.doodadsToAdd(x, y);
            if (doodad && !def.FitsOnMap(doodad->m_doodadType, x, y)) doodad.reset();
            if (!def.IsOnMap(x, y)) {
                phase.towersToAdd(x, y) = TowerType::None;
            } else if (x >= oldWidth || y >= oldHeight) {
                phase.terrainCubes(x, y) = true;
            }
        }
    }
}

/// The door displaces whatever covers the tile that it moves to.
void BringDoorOntoMap(Zi2LevelDef& def) {
    if (def.IsOnMap(def.doorX, def.doorY)) return;
    def.doorX = std::clamp(def.doorX, 0, def.mapWidth - 1);
    def.doorY = std::clamp(def.doorY, 0, def.mapHeight - 1);
    // Without a default door only the coordinates move, and nothing on the tile is displaced.
    if (def.m_disableDefaultDoor) return;

    def.preplacedTowerArray(def.doorX, def.doorY) = TowerType::None;
    // A large doodad is recorded at its lowest x and y and also covers the next column and row.
    // For a door at (5, 5), one at (4, 4), (5, 4) or (4, 5) is therefore in the way, while on the
    // tile itself any doodad is.
    for (TileCoords offset : {TileCoords{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const TileCoords at{def.doorX - offset.x, def.doorY - offset.y};
        const bool coversDoor =
            offset == TileCoords{} || IsLargeDoodad(def.doodadArray.ValueOr(at.x, at.y, DoodadType::eNone));
        if (coversDoor) SetDoodadInPhase(def, 0, at, std::nullopt);
    }
}

}  // namespace

void ResizeLevel(Zi2LevelDef& def, int width, int height) {
    // The old size has to be read before ResizeMap overwrites it; FitPhase needs it to tell which
    // tiles are new.
    const int oldWidth = def.mapWidth;
    const int oldHeight = def.mapHeight;
    def.ResizeMap(width, height);
    TrimStartingBoard(def);
    for (LevelPhase& phase : def.levelPhases) FitPhase(phase, def, oldWidth, oldHeight);
    TrimRoads(def);
    BringDoorOntoMap(def);
    def.openBedX = std::clamp(def.openBedX, 0, width - 1);
    def.openBedY = std::clamp(def.openBedY, 0, height - 1);
}
