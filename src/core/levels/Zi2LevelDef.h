#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/data/Grid.h"
#include "core/data/Vocabulary.h"
#include "core/data/Worlds.h"
#include "core/levels/GameGoal.h"
#include "core/levels/TowerFlags.h"

inline constexpr int kWaveListLength = 100;
inline constexpr int kMaxPathSegments = 10;
inline constexpr int kPhaseGridSize = 9;
inline constexpr int kMaxMapSize = 64;  // tiles, each way
inline constexpr int kNumTwistSlots = 4;

/// The kind of each wave of a door: wave n (from 1) uses entry (n - 1) mod 100.
using WaveList = std::array<WAVETYPE, kWaveListLength>;

/// Whether it covers two by two tiles, from its lower-left one.
constexpr bool IsLargeDoodad(DoodadType kind) {
    return kind == DoodadType::eL1 || kind == DoodadType::eL2 || kind == DoodadType::ePlate_L_Flat;
}

/// What a level says about a spawn-spot door; the live spot is filled from it.
struct SpawnSpotDef {
    DoodadType spawnSpotType = DoodadType::eSpawnSpot_Door;
    int x = 0;
    int y = 0;
    int hp = 9999;
    WaveList waveTypes{};

    bool operator==(const SpawnSpotDef&) const = default;
};

/// One authored road.
struct PathSegment {
    int x = 0;  // the first tile
    int y = 0;
    int numRoadTiles = 0;
    std::vector<Direction> roadDirections;         // entry 0 is eInvalid; entry n steps from tile n - 1 to tile n
    Direction fakeFirstDir = Direction::eInvalid;  // the side on which each end looks open
    Direction fakeLastDir = Direction::eInvalid;

    bool operator==(const PathSegment&) const = default;
};

/// An obstacle that a phase adds.
struct DoodadInfo {
    DoodadType m_doodadType{};
    std::optional<WaveList> m_waveTypes;  // spawn-spot doors only
    int m_maxHP = 0;
    float m_rotation = 0;  // degrees

    bool operator==(const DoodadInfo&) const = default;
};

/// What a phase change does to the board. Its grids cover columns and rows 0 to 8, whatever the board's size.
struct LevelPhase {
    Grid<bool> terrainCubes{kPhaseGridSize, kPhaseGridSize, true};
    Grid<std::optional<DoodadInfo>> doodadsToAdd{kPhaseGridSize, kPhaseGridSize};
    Grid<TowerType> towersToAdd{kPhaseGridSize, kPhaseGridSize, TowerType::None};
    Grid<int> towersToAdd_Level{kPhaseGridSize, kPhaseGridSize, 1};  // not stored in level files

    bool operator==(const LevelPhase&) const = default;
};

struct TwistInfo {
    TwistType m_twist = TwistType::None;
    TowerType m_twistTowerType = TowerType::None;
    float m_twistValue = 0;  // a tower limit, a highest upgrade level or a damage factor

    bool operator==(const TwistInfo&) const = default;
};

/// The whole description of one level.
struct Zi2LevelDef {
    int levelID = 0;
    Zi2LevelType levelType = Zi2LevelType::eNormal;
    Zi2Tileset tileset = Zi2Tileset::eWorld1;
    int startingCoins = 0;
    int numWaves = 0;
    WaveList waveTypes{};  // of the default door
    TowerFlags enabledTowers;
    int rozedDiffStartLevel = 0;  // added to the wave number when hit points are worked out
    float rozedHealthMult = 0;

    int mapWidth = 0;
    int mapHeight = 0;
    int mapViewWidth = 0;  // the tiles that the camera frames
    int mapViewHeight = 0;

    // The grids keep their shape when the editor changes the map's size, so they may be smaller than the map.
    Grid<DoodadType> doodadArray;
    Grid<float> doodadRotationArray;  // degrees
    Grid<std::optional<SpawnSpotDef>> spawnSpotArray;
    Grid<TowerType> preplacedTowerArray;
    Grid<bool> hideGameTileCubeArray;

    int doorX = 0;
    int doorY = 0;
    int doorHP = 0;
    int numPathSegments = 0;
    std::array<PathSegment, kMaxPathSegments> pathSegments;
    int openBedX = 0;  // the cookie jar
    int openBedY = 0;
    bool openBedIsFlipped = false;

    std::vector<LevelPhase> levelPhases;  // entry 0 stands for the starting board and is never applied
    std::array<GameGoalQueue, kNumGoalQueues> m_gameGoalQueues;
    bool hasGoalQueues = true;  // false for a blank level that has been neither stored nor played
    bool m_disableDefaultDoor = false;
    bool m_disableCookieJar = false;
    std::vector<TwistInfo> m_twistList;
    int startingSparks = 0;

    /// Sets the map's size and gives the five grids that shape. Tiles that still fit are kept; new ones are empty.
    void ResizeMap(int width, int height);
    bool IsOnMap(int x, int y) const { return x >= 0 && x < mapWidth && y >= 0 && y < mapHeight; }
    /// Whether every tile that an obstacle at (x, y) covers is on the map: a large one covers two by two.
    bool FitsOnMap(DoodadType kind, int x, int y) const;

    bool operator==(const Zi2LevelDef&) const = default;
};
