/*
 * Opens the board and answers questions about the whole of it. Open records the board in the
 * shared Running struct, which Instance and Find read. The other methods keep no tallies: they
 * walk the tiles anew at each call.
 */
#include "board/Board.h"

#include <algorithm>

#include "board/doodads/Zi2Obstacle.h"
#include "board/projectiles/Projectile.h"
#include "board/tiles/Zi2GameTile.h"
#include "board/towers/TowerBrain.h"
#include "board/towers/TowerTurret3D.h"
#include "core/balance/StaticDataManager.h"

void Board::Open(BoardHost& host, std::shared_ptr<Zi2LevelDef> levelDef) {
    Shared<Running>().board = this;
    m_host = &host;
    def = std::move(levelDef);
    // Reads def, since levelDef is empty after the move.
    m_worldId = StaticDataManager::GetWorldId(def->levelID);
    thisIsTheEditorLevel = def->levelID == kEditorLevelId;
}

void Board::ClearTargets() const {
    // Shots are children of the tiles group, while turrets are reached through the towers on the
    // tiles, hence two walks.
    for (const SceneObject& child : gameTilesGroup->Children()) {
        auto* shot = child.Find<Projectile>();
        if (shot && shot->canAcquireNewTargets) shot->targetObj = nullptr;
    }
    for (const Zi2GameTile* tile : theMap) {
        if (tile->myTower && tile->myTower->myTurret3D) tile->myTower->myTurret3D->targetObj = nullptr;
    }
}

int Board::CountNumTowers(TowerType towerType, int towerLevel, bool ignoreBatteries) const {
    return static_cast<int>(std::count_if(theMap.begin(), theMap.end(), [&](const Zi2GameTile* tile) {
        const TowerBrain* tower = tile->myTower;
        // A tower with a pending sale no longer counts, though it is still on its tile. For
        // example, numTypes with level 2 and ignoreBatteries counts the other towers of level 2
        // and up.
        if (!tower || tower->sellPending || tower->towerLevel < towerLevel) return false;
        if (ignoreBatteries && tower->towerType == TowerType::Battery) return false;
        return towerType == TowerType::numTypes || tower->towerType == towerType;
    }));
}

bool Board::AllDoodadsAreDestroyed() const {
    return std::all_of(theMap.begin(), theMap.end(), [](const Zi2GameTile* tile) {
        // A tile passes when it is empty or when its object has no Zi2Obstacle.
        const auto* obstacle = tile->myObstacle ? tile->myObstacle->Find<Zi2Obstacle>() : nullptr;
        return !obstacle || obstacle->doesntCountAsDoodad;
    });
}
