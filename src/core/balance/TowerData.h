#pragma once

#include <string>
#include <string_view>

#include "core/data/Vocabulary.h"

/// What each kind of tower costs in a level, how many a level allows, and what it is called.
class TowerData {
public:
    enum class SellUpgradeButtonType { Sell, Upgrade, Activate, numTypes };

    static constexpr int kNoLimit = 9999;

    static const PerTowerType<int> towerCosts;
    static const PerTowerType<bool> towerCostIsSparks;
    static const PerTowerType<int> towerMaxAllowed;
    static const PerTowerType<std::string_view> TowerNames;
    static const EnumArray<PrestigePerkType, std::string_view, 3> PerkNames;

    /// The resource path of a tower's template: "Towers/Blaster1".
    static std::string TowerPrefabPath(TowerType kind, int level = 1);
};

/// "UI/biBlaster". The heart bomb has one too, and `None` has the sign that nothing can be built.
std::string TowerIconPath(TowerType type);
