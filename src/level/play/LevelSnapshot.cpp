/*
 * Writes the running level into a GameInProgressData and builds a level up again from one. Capture
 * gathers counters, timers and goals itself and leaves tiles, Roruze and shots to CaptureBoard;
 * the result is stored and cleared through PersistentDataManager under the board's Mode().
 * Resuming starts in TakeFromHandOff, which fills m_resumed; RestoreCounters, RestoreGround and
 * RestorePlay then read from it and return at once while it is empty. Both directions must agree
 * on what is left implicit, such as the order of the terrain flags and the fate of the default
 * door.
 */
#include "level/play/LevelSnapshot.h"

#include <algorithm>

#include "board/projectiles/Projectile.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/towers/TowerBrain.h"
#include "core/GlobalData.h"
#include "level/Zi2GameManager.h"
#include "level/goals/GoalManager.h"
#include "level/map/PhaseRecords.h"
#include "level/map/TileContents.h"
#include "progress/PersistentDataManager.h"

namespace {

/// In a later phase it is the tile's own state, which lags behind the phase until the tile has dropped.
bool TerrainFlag(const Zi2GameTile& tile, const Zi2LevelDef& def, int phase) {
    if (phase > 0) return tile.showMyTerrainCube;
    const TileCoords at = tile.GetMyTileCoords();
    // In phase 0 the flag comes from the level definition, and a definition without phases gives
    // false for the whole map.
    return !def.levelPhases.empty() && def.levelPhases.front().terrainCubes.ValueOr(at.x, at.y, false);
}

}  // namespace

GameInProgressData LevelSnapshot::Capture() const {
    const Board& board = m_game.board;
    const WaveLoop& waves = m_game.waves;
    GameInProgressData game;
    game.gameIsInProgress = true;
    game.levelSlot = GlobalData::Instance()._currentLevelSlot;
    game.levelID = board.def->levelID;
    game.isMasteryMode = board.m_isMasteryModeLevel;
    game.numCoins = board.counters.numCoins;
    game.numSparks = board.counters.numSparks;
    game.cookieJarHP = board.counters.m_cookieJarHP;
    game.currentWave = board.currentWave;
    game.startGameTimer = waves.startGameTimer;
    game.waveTimer = waves.waveTimer;
    game.nextRozedTimer = waves.nextRozedTimer;
    game.numRoruzeLeftToSpawnThisWave_Old = waves.numRoruzeLeftToSpawnThisWave_Old;
    game.currentWaveDefID_Old = waves.currentWaveDefID_Old;
    game.gameOver = board.gameOver;
    game.youWon = m_game.levelEnd.youWon;
    game.showGameOverDialogDelay = m_game.levelEnd.showGameOverDialogDelay;
    game.currentLevelPhase = m_game.phases.m_currentLevelPhase;
    m_game.goals.SaveTo(game);
    // This has to follow the assignment of currentLevelPhase, because CaptureBoard hands that
    // field to TerrainFlag to choose between the definition and the tile's own state.
    CaptureBoard(game);
    return game;
}

// This goes by what the tiles hold and not by what is shown: augmented reality hides the board while it scans.
void LevelSnapshot::CaptureBoard(GameInProgressData& game) const {
    const Board& board = m_game.board;
    for (const Zi2GameTile* tile : board.theMap) {
        // One flag is pushed for each tile, even where it is false. RestoreGround looks the flags
        // up by tile ID, so theMap has to run in ID order and no tile may be skipped before this
        // line.
        game.showTerrainCubes.push_back(TerrainFlag(*tile, *board.def, game.currentLevelPhase));
        if (tile->myTower) game.towerList.push_back(tile->myTower->Save());

        const Zi2Obstacle* obstacle = ObstacleOn(*tile);
        // An obstacle can be found from a tile other than its own, so it is recorded just at the
        // tile whose ID it carries and gets a single entry. The default door gets none;
        // DefaultDoorWasGone works out its state on resuming.
        if (!obstacle || obstacle->isTheDoor || obstacle->myGameTileID != tile->ID) continue;
        const TileCoords at = tile->GetMyTileCoords();
        // The target is kept as a flag on its obstacle, since a pointer would mean nothing in the
        // rebuilt level.
        game.obstacleList.push_back({at.x, at.y, obstacle->doodadType, obstacle->health, obstacle->maxHP,
                                     board.currentDoodadTarget == &obstacle->Object()});
    }
    for (const SceneObject& child : board.roruzeGroup->Children()) {
        const auto* rozed = child.Find<Zi2Rozed>();
        if (rozed && !rozed->isDead) game.rozedList.push_back(rozed->Save());
    }
    for (const SceneObject& child : board.gameTilesGroup->Children()) {
        const auto* shot = child.Find<Projectile>();
        // A shot that is inactive, doomed or dead has finished its work; storing it would bring it
        // back to life on resuming.
        if (shot && child.IsActive() && !child.IsDoomed() && !shot->isDead) game.projectileList.push_back(shot->Save());
    }
}

void LevelSnapshot::SaveGameInProgress() const {
    if (!m_game.board.thisIsTheEditorLevel)
        PersistentDataManager::instance().SaveGameInProgress(Capture(), m_game.board.Mode());
}

// A win clears the stored game in the same save that pays its loot. Writing the level once more
// after its end would bring that game back.
void LevelSnapshot::SaveUnlessOver() const {
    if (!m_game.board.gameOver) SaveGameInProgress();
}

void LevelSnapshot::Clear() const {
    const Board& board = m_game.board;
    if (!board.thisIsTheEditorLevel)
        PersistentDataManager::instance().ClearGameInProgress(board.def->levelID, board.Mode());
}

void LevelSnapshot::TakeFromHandOff() {
    GlobalData& handOff = GlobalData::Instance();
    // This is a copy, so later changes to the hand-off do not reach the steps that follow.
    if (handOff._resumeGIP) m_resumed = handOff._gameInProgressData;
    if (!m_resumed) return;
    handOff._currentLevelSlot = m_resumed->levelSlot;
    handOff._currentLevelID = m_resumed->levelID;
    // A resumed game runs as hard, whatever difficulty the hand-off held before.
    handOff._currentGameDifficulty = Difficulty::hard;
    handOff._isMasteryModeLevel = m_resumed->isMasteryMode;
}

void LevelSnapshot::RestoreCounters() const {
    if (!m_resumed) return;
    Board& board = m_game.board;
    WaveLoop& waves = m_game.waves;
    board.counters.m_cookieJarHP = m_resumed->cookieJarHP;
    board.currentWave = m_resumed->currentWave;
    // Together with youWon this lets LevelEnd::ShowDialogOfFinishedGame recognise a game that was
    // saved after its end and show the right dialog.
    board.gameOver = m_resumed->gameOver;
    m_game.levelEnd.youWon = m_resumed->youWon;
    m_game.phases.m_currentLevelPhase = m_resumed->currentLevelPhase;
    waves.startGameTimer = m_resumed->startGameTimer;
    waves.waveTimer = m_resumed->waveTimer;
    waves.nextRozedTimer = m_resumed->nextRozedTimer;
    waves.numRoruzeLeftToSpawnThisWave_Old = m_resumed->numRoruzeLeftToSpawnThisWave_Old;
    waves.currentWaveDefID_Old = m_resumed->currentWaveDefID_Old;
}

void LevelSnapshot::RestoreGround() const {
    if (!m_resumed) return;
    // Phase 0 needs no flags put back, because Capture took them from the same definition that the
    // level is built from. In a later phase they may differ from it, as a tile can still be
    // waiting to drop.
    if (m_resumed->currentLevelPhase > 0) {
        for (Zi2GameTile* tile : m_game.board.theMap)
            tile->showMyTerrainCube = m_resumed->showTerrainCubes.at(tile->ID);
        m_game.terrain.UpdateTerrainCubeVisibilityFromCurrent();
    }
    for (const Zi2ObstacleData& obstacle : m_resumed->obstacleList) RestoreObstacle(obstacle);
}

void LevelSnapshot::RestorePlay() const {
    if (!m_resumed) return;
    Board& board = m_game.board;
    if (board.myDoor && DefaultDoorWasGone()) {
        // The door has to be gone at once: the search below looks through the tile's children and
        // could otherwise find the door itself instead of its successor.
        board.myDoor->DestroyNow();
        // The door had taken the tile from whatever has stood there since.
        Zi2GameTile& tile = board.theMap.GetGameTile(board.Spawn_i, board.Spawn_j);
        if (auto* successor = tile.Object().FindInChildren<Zi2Obstacle>()) tile.myObstacle = successor->Object();
    }
    for (const Zi2TowerData& tower : m_resumed->towerList) RestoreTower(tower);
    // Towers can block the way, so paths are calculated when all of them stand again, and before
    // the first Rozed returns to walk them.
    m_game.pathing.CalculatePathing();
    for (const Zi2RozedData& rozed : m_resumed->rozedList) ReSpawnRozed(rozed);
    for (const Zi2ProjectileData& shot : m_resumed->projectileList) RespawnProjectile(shot);
    m_game.waves.ResumeSpawnSpots();
}

// A snapshot has no record of the default door, but the goals and the phases tell whether it still stood.
bool LevelSnapshot::DefaultDoorWasGone() const {
    const Zi2LevelDef& def = m_game.def();
    const TileCoords door{def.doorX, def.doorY};
    const int currentPhase = m_resumed->currentLevelPhase;
    // The door fell if its tile was shown in one phase and hidden in the next. With currentPhase
    // 2, phase 1 is compared with phase 0 by the definition alone, then phase 2 with phase 1 by
    // the terrain as it now is, because the tile may not have dropped yet. In phase 0 the loop
    // does not run.
    for (int phase = 1; phase <= currentPhase; ++phase) {
        const bool isHidden = phase < currentPhase ? !IsShownInPhase(def, phase, door)
                                                   : !m_game.terrain.TileIsShownFromCurrent(door.x, door.y);
        if (isHidden && IsShownInPhase(def, phase - 1, door)) return true;
    }
    const auto standsOnDoorTile = [&](const Zi2TowerData& tower) {
        return TileCoords{tower.myTileX, tower.myTileY} == door;
    };
    // A tower on the door's tile proves that the door had made room for it. The other test asks
    // the live goals, so their saved state must be back before RestorePlay runs.
    return m_game.goals.HasSeenDestroyed(DoodadType::eSpawnSpot_DefaultDoor) ||
           std::any_of(m_resumed->towerList.begin(), m_resumed->towerList.end(), standsOnDoorTile);
}

void LevelSnapshot::RestoreObstacle(const Zi2ObstacleData& saved) const {
    SceneObject* placed = m_game.doodads.AddRemoveDoodad(saved.tileX, saved.tileY, saved.doodadType,
                                                         PlacementMode::ePlayMode_RespawnFromGIP, saved.health);
    // The target is set directly and not through a tap, so its marker has to be switched on here
    // as well.
    if (!placed || !saved.isDoodadTarget) return;
    m_game.board.currentDoodadTarget = placed;
    placed->Get<Zi2Obstacle>().ShowTargetedEffect(true);
}

void LevelSnapshot::ReSpawnRozed(const Zi2RozedData& saved) const {
    Zi2Rozed* rozed = m_game.waves.CreateRozed(saved.rozedType, saved.parentTileX, saved.parentTileY);
    if (!rozed) return;
    // CreateRozed knows just the parent tile; the exact spot between tiles comes from the
    // snapshot.
    rozed->Object().SetPosition({saved.x, saved.y, saved.z});
    rozed->Restore(saved);
}

void LevelSnapshot::RestoreTower(const Zi2TowerData& saved) const {
    Zi2GameTile& tile = m_game.board.theMap.GetGameTile(saved.myTileX, saved.myTileY);
    // Restore runs only after the rebuild has succeeded, as myTower may not be there otherwise.
    if (tile.RebuildTower(saved.towerType, saved.towerLevel)) tile.myTower->Restore(saved);
}

void LevelSnapshot::RespawnProjectile(const Zi2ProjectileData& saved) const {
    const Template* prefab = TowerBrain::GetProjectilePrefab(saved.towerType, saved.towerLevel);
    // Shots go under gameTilesGroup because CaptureBoard looks for them there; under another
    // parent the next snapshot would miss them. A shot without a prefab is dropped.
    if (prefab) prefab->Instantiate(*m_game.board.gameTilesGroup).Get<Projectile>().Restore(saved);
}
