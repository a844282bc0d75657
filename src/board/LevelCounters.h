#pragma once

#include "core/data/Vocabulary.h"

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
