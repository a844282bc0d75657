#pragma once

// The snapshot of a running level. Field names and their order are the keys of its file. Positions are in world
// space, angles in degrees, times in seconds.

#include <array>
#include <vector>

#include "core/data/Vocabulary.h"
#include "core/levels/GameGoal.h"

struct Zi2ObstacleData {
    int tileX = 0;
    int tileY = 0;
    DoodadType doodadType{};
    float health = 0;
    float maxHP = 0;
    bool isDoodadTarget = false;
};

struct Zi2RozedData {
    RozedType rozedType{};
    float x = 0, y = 0, z = 0;
    float xRot = 0, yRot = 0, zRot = 0;  // local angles of the turn base
    int parentTileX = 0;
    int parentTileY = 0;
    int rozedID = 0;
    float rozedHP = 0;
    float secondsOld = 0;
    float slowAmount = 0;
    float stunTimeRemaining = 0;
    float stun2TimeRemaining = 0;
};

/// Fields that concern only some kinds of tower stay 0 or false for the others.
struct Zi2TowerData {
    int myTileX = 0;
    int myTileY = 0;
    TowerType towerType{};
    int towerLevel = 0;
    float batteryPower = 0;
    int currentCoins = 0;
    bool targetLockedOn = false;
    float currentBeamDamageAmount = 0;
    float currentChargePercentage = 0;
    bool activateIsReady = false;
    bool isActive = false;
    float xRot = 0, yRot = 0, zRot = 0;  // world angles of the turret
    float currentCooldownTimeInSeconds = 0;
};

struct Zi2ProjectileData {
    static constexpr int kNoTarget = -1;

    TowerType towerType{};
    int towerLevel = 0;
    float x = 0, y = 0, z = 0;
    float rotx = 0, roty = 0, rotz = 0;
    float damageMult = 0;
    float acquireRange = 0;
    std::vector<int> roruzeAlreadyHit;
    std::vector<int> doodadsAlreadyHit;
    int targetRozedID = kNoTarget;  // 0 is a real rozed, so it cannot stand for "none"
};

struct GameInProgressData {
    bool gameIsInProgress = false;
    int levelSlot = 0;
    int levelID = 0;
    int numCoins = 0;
    int currentWave = 0;
    float startGameTimer = 0;
    float waveTimer = 0;
    float nextRozedTimer = 0;
    int numRoruzeLeftToSpawnThisWave_Old = 0;
    int currentWaveDefID_Old = 0;
    int cookieJarHP = 0;
    bool gameOver = false;
    bool youWon = false;
    float showGameOverDialogDelay = 0;
    std::vector<Zi2ObstacleData> obstacleList;
    std::vector<Zi2RozedData> rozedList;
    std::vector<Zi2TowerData> towerList;
    std::vector<Zi2ProjectileData> projectileList;
    std::vector<int> currentGameGoals;
    /// By queue, then by goal. Stored under the keys gameGoalCriteriaValues0 to gameGoalCriteriaValues3.
    std::array<std::vector<CriteriaValues>, kNumGoalQueues> gameGoalCriteriaValues;
    /// Stored under the keys gameGoalCriteriaTimeRemaining0 to gameGoalCriteriaTimeRemaining3.
    std::array<std::vector<CriteriaRemainingTimeValues>, kNumGoalQueues> gameGoalCriteriaTimeRemaining;
    int currentLevelPhase = 0;
    std::vector<bool> showTerrainCubes;  // by tile id
    bool isMasteryMode = false;
    int numSparks = 0;
};
