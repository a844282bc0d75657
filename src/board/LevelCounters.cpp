#include "board/LevelCounters.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/services/ActionManager.h"

namespace {

int ClampedSum(int total, int amount) {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{total} + amount, 0, std::numeric_limits<int>::max()));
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
    m_cookieJarHP = std::max(m_cookieJarHP - bedPoints, 0);
    if (m_cookieJarHP == 0) ActionManager::TriggerGameLost();
    ActionManager::TriggerCookieJarHealthChanged(m_cookieJarHP);
}
