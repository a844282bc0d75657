/*
 * Changes the level's totals and announces each one through ActionManager once the field holds its
 * new value, so a listener that reads the field sees the same number.
 */
#include "board/LevelCounters.h"

#include <algorithm>

#include "core/data/Numbers.h"
#include "core/services/ActionManager.h"

namespace {

int ClampedSum(int total, int amount) {
    // With 30 coins, adding -50 gives 0, not -20.
    return std::max(SaturatedSum(total, amount), 0);
}

}  // namespace

void LevelCounters::AddToCoins(int numCoinsToAdd) {
    numCoins = ClampedSum(numCoins, numCoinsToAdd);
    ActionManager::TriggerNumCoinsChanged(numCoins);
}

void LevelCounters::AddToSparks(int numSparksToAdd) {
    numSparks = ClampedSum(numSparks, numSparksToAdd);
    ActionManager::TriggerNumSparksChanged(numSparks);
}

void LevelCounters::AddToCookies(int /*numCookiesToAdd*/) {
    numCookies = 0;
    ActionManager::TriggerNumCookiesChanged(numCookies);
}

void LevelCounters::DamageBed(int bedPoints) {
    m_cookieJarHP = ClampedSum(m_cookieJarHP, -bedPoints);
    // The loss is announced before the jar's new health, which is already stored.
    if (m_cookieJarHP == 0) ActionManager::TriggerGameLost();
    ActionManager::TriggerCookieJarHealthChanged(m_cookieJarHP);
}
