#pragma once

// The records in which the progress store keeps what the player owns. Field names are the keys of the save files.

#include <cstdint>
#include <vector>

#include "core/data/Vocabulary.h"

struct CurrencyInfo {
    CurrencyType currencyType{};
    std::int64_t amount = 0;
};

struct TowerUpgradeDataEntry {
    int worldId = 0;
    TowerType towerType{};
    int upgradeLevel = 0;
};

struct TowerUpgradeData {
    std::vector<TowerUpgradeDataEntry> m_upgradeDataEntries;
};

struct PerkUpgradeDataEntry {
    int worldId = 0;
    PrestigePerkType perkType{};
    int upgradeLevel = 0;
};

struct PerkUpgradeData {
    std::vector<PerkUpgradeDataEntry> m_upgradeDataEntries;
};

struct CurrencyData {
    std::vector<CurrencyInfo> currencyInfos;
    std::vector<PerkUpgradeDataEntry> perkInfos;
};

struct LevelSlotInfo {
    int slotNumber = 0;
    bool unlocked = false;
    int numStarsEarned = 0;  // 0 to 3; 4 for three stars won in mastery
};

/// A star-challenge or mastery-challenge run of one world.
struct ChallengeModeData {
    bool m_challengeModeIsInProgress = false;
    int m_challengeModeWorldId = 0;
    int m_challengeModeCurrentLevelNumber = 0;  // from 0
    int m_challengeModeStarsEarnedSoFarThisRun = 0;
};
