/*
 * Keeps the running level's twists in one shared set of slots and answers each rule question by
 * searching them. SetActiveTwist replaces the whole set, so it has to run before the questions for
 * a level are asked. The answers are worked out anew on each call, with nothing cached.
 */
#include "core/balance/TwistManager.h"

#include <algorithm>

#include "engine/Prelude.h"

namespace {

constexpr float kHighestTowerLevel = 3;

struct ActiveTwists {
    std::array<TwistInfo, kNumTwistSlots> slots;
};

std::array<TwistInfo, kNumTwistSlots>& Slots() {
    return Shared<ActiveTwists>().slots;
}

bool IsActive(TwistType type) {
    return std::ranges::find(Slots(), type, &TwistInfo::m_twist) != Slots().end();
}

bool Concerns(const TwistInfo& twist, TwistType type, TowerType towerType) {
    return twist.m_twist == type && twist.m_twistTowerType == towerType;
}

}  // namespace

void TwistManager::SetActiveTwist(std::span<const TwistInfo> twistInfos) {
    // Cleared first, so that a list of the wrong length leaves no twist of the previous level
    // behind.
    Slots() = {};
    if (twistInfos.size() == Slots().size()) std::ranges::copy(twistInfos, Slots().begin());
}

bool TwistManager::CanGetCoinsForKillingRoruze() {
    return !IsActive(TwistType::NoCoinsForKillingRoruze);
}

bool TwistManager::CanGetCoinsForDestroyingObstacles() {
    return !IsActive(TwistType::NoCoinsForDestroyingObstacles);
}

bool TwistManager::IsSellingEnabled() {
    return !IsActive(TwistType::DisableSelling);
}

// The first limit found counts, even if a later slot holds a lower one.
float TwistManager::GetTotalTowerLimit() {
    for (const TwistInfo& twist : Slots()) {
        if (twist.m_twist == TwistType::LimitTotalNumTowers) return twist.m_twistValue;
    }
    return kNoLimit;
}

float TwistManager::GetTowerLimit(TowerType towerType) {
    for (const TwistInfo& twist : Slots()) {
        if (Concerns(twist, TwistType::LimitNumTowersOfType, towerType)) return twist.m_twistValue;
    }
    return kNoLimit;
}

// Unlike the tower limits, the strictest twist wins: with 2 for all towers and 1 for the Blaster,
// the Blaster stops at 1 and the others at 2. A twist cannot raise the level above 3.
float TwistManager::MaxUpgradeLevel(TowerType towerType) {
    float level = kHighestTowerLevel;
    for (const TwistInfo& twist : Slots()) {
        if (twist.m_twist == TwistType::LimitUpgradeLevelForAllTowers ||
            Concerns(twist, TwistType::LimitUpgradeLevelForTowerType, towerType)) {
            level = std::min(level, twist.m_twistValue);
        }
    }
    return level;
}
