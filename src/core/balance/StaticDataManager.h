#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "core/data/LevelMode.h"
#include "core/levels/Zi2LevelDef.h"

/// The balance numbers of one kind of tower for the permanent upgrades.
struct TowerUpgradeCosts {
    float minDamageScalar = 0;  // at upgrade level 0
    float maxDamageScalar = 0;  // at upgrade level 18
    float minUpgradeCost = 0;
    float upgradeCostCoefficientA = 0;  // quadratic
    float upgradeCostCoefficientB = 0;  // linear
};

/// What the damage scalar needs to know of the running level and the player.
struct DamageContext {
    LevelMode mode;
    int levelSlot = 0;
    int recommendedUpgradeLevel = 1;
    bool ownsOrbs = false;  // of the level's world
    std::span<const TwistInfo> twists;
};

/// The worlds' level lists and every formula of the game around the levels.
class StaticDataManager {
public:
    /// The kinds that have permanent upgrades.
    static constexpr std::array kUpgradableTowers{TowerType::Blaster,    TowerType::Boomerang,   TowerType::Crossbow,
                                                  TowerType::Flashlight, TowerType::PotOGold,    TowerType::Shuriken,
                                                  TowerType::UFO,        TowerType::JackOBlaster};

    /// Whether the player has unlocked that slot or restarted its world.
    using HasReachedSlot = std::function<bool(int levelSlot)>;

    /// The twenty level ids in play order; empty outside worlds 1 to 8.
    static std::span<const int> GetLevelDefIdsForWorld(int world);
    /// 0 for the editor level and any other level outside the worlds.
    static int GetWorldId(int levelId);
    /// -1 for a slot that does not exist.
    static int GetLevelIdForSlot(int levelSlot);
    /// The position (from 0) in the world's list of a star challenge's level.
    static int GetChallengeModeLevelId(int worldId, int levelNumber);

    /// The price of going from `upgradeLevel` to the next. Only for the upgradable kinds.
    static int GetTowerUpgradeCostAmount(int worldId, TowerType towerType, int upgradeLevel);
    static float GetDamageScalar(int worldId, TowerType towerType, int upgradeLevel, const DamageContext& context);
    static float GetTwistDamageScalar(TowerType towerType, std::span<const TwistInfo> twists);
    static int GetWorldCurrencyToastAmount(int levelNum, bool enableRandomBonus);

    static int GetMaxUpgradesForPerk(int worldId, PrestigePerkType perkType);
    static int GetPerkUpgradeCostAmount(int worldId, PrestigePerkType perkType, int upgradeLevel);
    /// Starting coins for CoinBonus, percent for BonusWorldCurrency.
    static double GetPerkBonusAmount(PrestigePerkType perkType, int perkLevel);

    static int GetDailyBonusCurrencyAmount(int day);
    static CurrencyType GetDailyBonusCurrencyType(int day, const HasReachedSlot& hasReached);

    /// The orbs that a world's restart pays for its permanent upgrades.
    static int GetPrestigeCurrencyToTowerUpgradesExchangeAmount(int totalTowerUpgrades);
    /// The further orbs that it pays for unspent currency, valued as the Blaster upgrades that it would buy.
    static std::int64_t GetPrestigeCurrencyToWorldCurrencyExchangeAmount(int worldId, std::int64_t worldCurrencyAmount,
                                                                         int totalTowerUpgrades,
                                                                         int blasterUpgradeLevel);
};
