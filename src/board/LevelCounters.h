#pragma once

#include "core/data/Vocabulary.h"

/// What has happened in a level since it was started or resumed.
struct LevelStatistics {
    void AddToRoruzeKilled() { ++numRoruzeKilled; }
    void AddToBossesKilled() { ++numBossesKilled; }
    void AddToTowersBuilt() { ++numTowersBuiltx; }
    void AddToTowerUpgrades() { ++numTowerUpgrades; }
    void AddToTowersSold() { ++numTowersSold; }
    void AddToTerrainDestroyed() { ++numTerrainDestroyed; }
    void AddToSparksCollected(int count) { numSparksCollected += count; }
    void AddToCookiesCollected(int count) { numGoldSparksCollected += count; }

    int numRoruzeKilled = 0;
    int numBossesKilled = 0;
    int numTowersBuiltx = 0;
    int numTowerUpgrades = 0;
    int numTowersSold = 0;
    int numTerrainDestroyed = 0;
    int numSparksCollected = 0;
    int numGoldSparksCollected = 0;
};

/// The level's currencies and the jar's hit points. Each operation announces the new total through the event hub.
class LevelCounters {
public:
    static constexpr int kFullCookieJarHP = 10;

    /// A total never falls below 0.
    void AddToCoins(int numCoinsToAdd);
    void AddToSparks(int numSparksToAdd);
    /// Cookies are not kept: the count is 0 whatever is added.
    void AddToCookies(int numCookiesToAdd);
    /// An empty jar loses the game.
    void DamageBed(int bedPoints);

    int numCoins = 0;
    int numSparks = 0;
    int numCookies = 0;
    int m_cookieJarHP = kFullCookieJarHP;
    PerTowerType<int> numTowersBuilt;
};
