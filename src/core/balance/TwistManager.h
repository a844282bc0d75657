#pragma once

#include <span>

#include "core/levels/Zi2LevelDef.h"

/// The twists of the running level, and the rules that follow from them.
class TwistManager {
public:
    static constexpr float kNoLimit = 999;

    /// A list that does not have exactly four entries counts as no twists at all.
    static void SetActiveTwist(std::span<const TwistInfo> twistInfos);

    static bool CanGetCoinsForKillingRoruze();
    static bool CanGetCoinsForDestroyingObstacles();
    static bool IsSellingEnabled();
    static float GetTotalTowerLimit();
    static float GetTowerLimit(TowerType towerType);
    static float MaxUpgradeLevel(TowerType towerType);
};
