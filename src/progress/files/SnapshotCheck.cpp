/*
 * Compares a saved game with the definition of its level and throws a FormatError at the first
 * part that does not fit. CheckSnapshotFitsLevel tests the single numbers itself, then passes the
 * game on to the checks of the board, the goals and the phase. They all report through Require,
 * whose text names the part that failed. Neither the game nor the definition is changed.
 */
#include "progress/files/SnapshotCheck.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "core/balance/StaticDataManager.h"
#include "core/balance/WaveDefs.h"
#include "core/data/Binary.h"
#include "core/data/TileCoords.h"

namespace {

constexpr int kMaxTowerLevel = 3;
constexpr int kMaxWave = 1'000'000;
constexpr float kMaxCoordinate = 1000;  // the largest board is 16 across

void Require(bool fits, std::string_view what) {
    if (!fits) throw FormatError(fmt::format("{} does not fit the level", what));
}

// Both ends are included. The lower test comes first and the callers pass 0 or 1 for it, so a
// negative value never reaches the cast, which would make it huge.
bool IsBetween(int value, int least, std::size_t most) {
    return value >= least && static_cast<std::size_t>(value) <= most;
}

bool IsTower(TowerType kind) {
    return IsDefined(kind) && kind != TowerType::None;
}

bool IsNearTheBoard(float x, float y, float z) {
    // NaN fails too, since every comparison with it is false.
    return std::abs(x) < kMaxCoordinate && std::abs(y) < kMaxCoordinate && std::abs(z) < kMaxCoordinate;
}

void CheckBoardObjects(const GameInProgressData& game, const Zi2LevelDef& def) {
    for (const Zi2ObstacleData& obstacle : game.obstacleList) {
        // The kind is tested first, so FitsOnMap is asked only about defined kinds.
        Require(IsDefined(obstacle.doodadType) && def.FitsOnMap(obstacle.doodadType, obstacle.tileX, obstacle.tileY),
                "an obstacle");
    }
    for (const Zi2RozedData& rozed : game.rozedList) {
        Require(IsDefined(rozed.rozedType) && rozed.rozedType != RozedType::eNone, "a rozed's kind");
        Require(def.IsOnMap(rozed.parentTileX, rozed.parentTileY) && IsNearTheBoard(rozed.x, rozed.y, rozed.z),
                "a rozed's place");
    }
    std::set<int> towerTiles;
    for (const Zi2TowerData& tower : game.towerList) {
        Require(IsTower(tower.towerType) && IsBetween(tower.towerLevel, 1, kMaxTowerLevel), "a tower's kind");
        const TileCoords tile{tower.myTileX, tower.myTileY};
        // insert yields false for a tile that is already taken, so two towers on one tile are
        // refused. Tiles off the map are turned away before they get an id.
        Require(def.IsOnMap(tile.x, tile.y) && towerTiles.insert(tile.ToId(def.mapWidth)).second, "a tower's place");
    }
    for (const Zi2ProjectileData& shot : game.projectileList) {
        // A projectile may have level 0, whereas a tower starts at 1.
        Require(IsTower(shot.towerType) && IsBetween(shot.towerLevel, 0, kMaxTowerLevel), "a projectile's kind");
        Require(IsNearTheBoard(shot.x, shot.y, shot.z), "a projectile's place");
    }
}

template <class T>
bool CoversQueue(const std::vector<PerCriterion<T>>& goals, const GameGoalQueue& queue) {
    // Needs one saved entry for each goal of the queue, and MAX_CRITERIA values in each entry. An
    // empty queue goes with an empty list.
    return goals.size() == queue.size() &&
           std::ranges::all_of(goals, [](const PerCriterion<T>& goal) { return goal.values.size() == MAX_CRITERIA; });
}

void CheckGoals(const GameInProgressData& game, const Zi2LevelDef& def) {
    // Must come before the loop, which indexes currentGameGoals by queue.
    Require(game.currentGameGoals.size() == kNumGoalQueues, "the number of goal queues");
    for (std::size_t i = 0; i < kNumGoalQueues; ++i) {
        const GameGoalQueue& queue = def.m_gameGoalQueues[i];
        // The upper end is one past the last goal: with three goals, 0 to 3 are accepted.
        Require(IsBetween(game.currentGameGoals[i], 0, queue.size()), "a current goal");
        Require(CoversQueue(game.gameGoalCriteriaValues[i], queue) &&
                    CoversQueue(game.gameGoalCriteriaTimeRemaining[i], queue),
                "the progress of the goals");
    }
}

void CheckPhase(const GameInProgressData& game, const Zi2LevelDef& def) {
    // In phase 0 the terrain list is not looked at, so its length does not matter.
    if (game.currentLevelPhase == 0) return;
    Require(game.currentLevelPhase > 0 && game.currentLevelPhase < std::ssize(def.levelPhases), "the phase");
    // One entry for each tile: a board of 16 by 12 needs 192. The product is formed in the wider
    // type.
    Require(std::ssize(game.showTerrainCubes) == std::ptrdiff_t{def.mapWidth} * def.mapHeight, "the terrain");
}

}  // namespace

void CheckSnapshotFitsLevel(const GameInProgressData& game, const Zi2LevelDef& def) {
    Require(StaticDataManager::GetLevelIdForSlot(game.levelSlot) >= 0, "the level slot");
    Require(IsBetween(game.currentWave, 1, kMaxWave), "the wave number");
    Require(IsBetween(game.currentWaveDefID_Old, 0, kNumWaveDefs - 1), "the wave definition");
    Require(game.numRoruzeLeftToSpawnThisWave_Old >= 0, "the number of roruze to come");
    CheckBoardObjects(game, def);
    CheckGoals(game, def);
    CheckPhase(game, def);
}
