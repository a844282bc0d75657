/*
 * Turns a press on a tile into an action of the game or of the editor. TilePressed notes the tile
 * and goes by editorMode; in play, GameModeTilePressed looks at what the tile holds and either
 * toggles a target, shows a no-smoking sign or fires an ActionManager event for a menu. The target
 * itself lives in the board, where LevelSnapshot also reads and sets it.
 */
#include "level/play/PlayTaps.h"

#include "board/doodads/Zi2NoSmoking.h"
#include "board/doodads/Zi2Obstacle.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/tiles/Zi2GameTile.h"
#include "board/towers/TowerBrain.h"
#include "board/towers/TowerTurret3D.h"
#include "core/services/ActionManager.h"
#include "engine/widgets/WidgetQueries.h"
#include "level/Zi2GameManager.h"
#include "level/map/TileContents.h"
#include "platform/Input.h"

namespace {

bool FuseBurns(const TowerBrain& tower) {
    // A bomb without a turret counts as not burning.
    return tower.towerType == TowerType::HeartBomb && tower.myTurret3D && tower.myTurret3D->bombTimerActive();
}

void HideMarker(const SceneObject& target) {
    if (auto* obstacle = target.Find<Zi2Obstacle>()) obstacle->ShowTargetedEffect(false);
    if (auto* rozed = target.Find<Zi2Rozed>()) rozed->ShowTargetedEffect(false);
}

}  // namespace

void PlayTaps::TilePressed(int tileID) {
    const TileCoords at = TileCoords::FromId(tileID, m_game.board.theMap.width());
    Clicked_i = at.x;
    Clicked_j = at.y;
    if (editorMode == EditorMode::ePlayGame) {
        GameModeTilePressed(at.x, at.y);
    } else {
        m_game.hooks.ApplyEditorTool(at.x, at.y);
    }
}

void PlayTaps::GameModeTilePressed(int i, int j) {
    Zi2GameTile& tile = m_game.board.theMap.GetGameTile(i, j);
    // The order of these tests decides: an obstacle takes the tap before a road, a tower or free
    // ground is considered.
    if (Zi2Obstacle* obstacle = ObstacleOn(tile)) {
        ObstaclePressed(tile, *obstacle);
    } else if (tile.myRoadTile) {
        if (tile.myNoSmokingSign && tile.showMyTerrainCube) {
            // Showing the sign anew restarts its fade.
            tile.myNoSmokingSign->SetActive(false);
            tile.myNoSmokingSign->SetActive(true);
        }
    } else if (tile.myTower) {
        // A HeartBomb whose fuse burns ignores the tap, so it can be neither sold nor upgraded any
        // more.
        if (!FuseBurns(*tile.myTower)) ShowSellUpgradeMenu(i, j);
    } else if (!tile.IsImpassable()) {
        // This is worked out before the build menu is triggered, so that the answer already fits
        // this tile when the menu opens. A blocked path does not keep the menu shut.
        buildingWouldBlockPath = m_game.pathing.BuildingWouldBlockPath(i, j);
        ActionManager::TriggerHideMenuDismissButton();
        ActionManager::TriggerShowBuildMenu(i, j);
    }
}

void PlayTaps::ShowSellUpgradeMenu(int i, int j) {
    ActionManager::TriggerHideMenuDismissButton();
    ActionManager::TriggerShowSellUpgradeMenu(i, j);
}

bool PlayTaps::IsPointerOverUIObject() {
    return IsPointerOverWidget(platform::CurrentPointer().position);
}

void PlayTaps::ObstaclePressed(Zi2GameTile& tile, Zi2Obstacle& obstacle) const {
    const Board& board = m_game.board;
    // The door can be targeted in doorbuster levels alone; elsewhere a tap on it brings up the
    // sign.
    const bool isProtectedDoor = obstacle.isTheDoor && board.def->levelType != Zi2LevelType::eDoorbuster;
    if (obstacle.notTargetable || isProtectedDoor) {
        Zi2NoSmoking::Replace(tile.myNoSmokingSign, obstacle.Object());
    } else {
        ToggleTarget(obstacle);
    }
}

void PlayTaps::ToggleTarget(Zi2Obstacle& obstacle) const {
    Board& board = m_game.board;
    // This is read before the targets are cleared and replaced below. Tapping A marks it; tapping
    // B then hides A's marker and marks B; tapping B again leaves no target and no marker.
    const bool wasTheTarget = board.currentDoodadTarget == &obstacle.Object();
    board.ClearTargets();
    if (board.currentDoodadTarget) HideMarker(*board.currentDoodadTarget);
    board.currentDoodadTarget = wasTheTarget ? nullptr : &obstacle.Object();
    obstacle.ShowTargetedEffect(!wasTheTarget);
}
