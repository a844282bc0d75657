/*
 * Carries out a tap on one tile with the chosen tool. ApplyTool first picks out the modes with
 * rules of their own, then goes by the doodad or tower in the tool's entry, and finally rebuilds
 * walls and paths. A tap outside the map does nothing.
 */
#include "ui/editor/EditorTaps.h"

#include "board/doodads/SpawnSpot.h"
#include "board/tiles/Zi2GameTile.h"
#include "level/Zi2GameManager.h"
#include "ui/editor/EditorTools.h"
#include "ui/editor/PathTool.h"

namespace {

constexpr PlacementMode kClick = PlacementMode::eEditorMode_ClickToAddRemoveRotate;

bool IsSpawnDoor(DoodadType type) {
    return type == DoodadType::eSpawnSpot_Door || type == DoodadType::eSpawnSpot_IndestructibleDoor;
}

}  // namespace

void EditorTaps::ApplyTool(EditorMode mode, TileCoords at) const {
    Zi2GameTile* tile = m_game.board.theMap.GetGameTileNull(at);
    if (!tile) return;

    const EditorTool& tool = ToolOf(mode);
    if (mode == EditorMode::ePath) {
        // A road click that changed nothing is the one case on a valid tile that skips the
        // rebuild.
        if (!HandlePathModeClick(*tile)) return;
    } else if (mode == EditorMode::eSpawn) {
        UseDoorTool(*tile);
    } else if (mode == EditorMode::eToggleShowTile) {
        tile->ToggleHideGameTile();
    } else if (tool.doodad != DoodadType::eNone) {
        UseDoodadTool(*tile, tool.doodad);
    } else if (tool.tower != TowerType::None) {
        tile->BuildPrePlacedTower(tool.tower, kClick);
    }
    RebuildWalls();
}

// From nothing, as a fresh level does: a door that has gone or moved would leave its walls behind.
void EditorTaps::RebuildWalls() const {
    // Walls are cleared on every tile before the roads and doors are laid again, and paths come
    // last because they depend on both.
    for (Zi2GameTile* tile : m_game.board.theMap) tile->SetAllWalls(false);
    m_game.doorsAndRoads.RecreatePath();
    m_game.pathing.CalculatePathing();
}

bool EditorTaps::HandlePathModeClick(const Zi2GameTile& tile) const {
    const bool isOccupied = tile.myRoadTile || tile.myObstacle || tile.myTowerObj;
    return HandlePathModeClick_Open(m_game.def(), tile.GetMyTileCoords(), isOccupied);
}

void EditorTaps::UseDoorTool(const Zi2GameTile& tile) const {
    if (tile.myRoadTile) return;
    if (tile.myObstacle || tile.myTowerObj) {
        // On an occupied tile the tap goes to what stands there, with no doodad type to place, and
        // the default door does not move. Moving it takes a tap on a free tile without a road.
        ClickDoodad(tile, DoodadType::eNone);
        return;
    }
    const TileCoords at = tile.GetMyTileCoords();
    m_game.def().doorX = at.x;
    m_game.def().doorY = at.y;
    m_game.doorsAndRoads.SetSpawnTile(at.x, at.y, Direction::eInvalid);
}

void EditorTaps::UseDoodadTool(const Zi2GameTile& tile, DoodadType type) const {
    SpawnSpot* spot = tile.myObstacle ? tile.myObstacle->Find<SpawnSpot>() : nullptr;
    // Both conditions are needed: a spawn-door tool on a tile without a spawn spot goes on to
    // place a door, and any other tool on a spot is an ordinary doodad click.
    if (spot && IsSpawnDoor(type)) {
        SpawnSpotTappedAction.Raise(*spot);
    } else {
        ClickDoodad(tile, type);
    }
}

void EditorTaps::ClickDoodad(const Zi2GameTile& tile, DoodadType type) const {
    // The default door can be moved or disabled, but a level has no way to say that it was removed.
    if (tile.myObstacle && tile.myObstacle == m_game.board.myDoor) return;
    if (!tile.CanBeEdited()) return;

    const TileCoords at = tile.GetMyTileCoords();
    m_game.doodads.AddRemoveDoodad(at.x, at.y, type, kClick);
    Zi2LevelDef& def = m_game.def();
    // Read back from the definition instead of trusting the type, because a click can also remove
    // or rotate. openBedX and openBedY follow only if a cookie jar is there afterwards.
    if (def.doodadArray(at.x, at.y) == DoodadType::eCookieJar) {
        def.openBedX = at.x;
        def.openBedY = at.y;
    }
}
