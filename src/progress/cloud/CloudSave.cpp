/*
 * Builds the three cloud records from the progress store and turns them into JSON, singly or as
 * one document. Positions in the lists carry the meaning: CloudMerge reads an index as world id -
 * 1, or as the number of a tower, perk or currency. Each loop therefore appends an entry for every
 * number in order, even where the value is zero.
 */
#include "progress/cloud/CloudSave.h"

#include <algorithm>

#include "progress/PersistentDataManager.h"
#include "progress/cloud/CloudDocument.h"

namespace {

/// A negative level or score, out of a damaged file, would make the whole document unreadable on every device.
int Readable(int levelOrScore) {
    // A level of -3 goes out as 0, and other values are unchanged.
    return std::max(levelOrScore, 0);
}

GameProgressCloudData ProgressRecord() {
    auto& store = PersistentDataManager::instance();
    GameProgressCloudData record;
    for (int worldId = 1; worldId <= WorldCount::numWorlds; ++worldId) {
        // Starts empty for each world, as positions count from 1 within it.
        PackedStars stars;
        for (int position = 1; position <= kLevelsPerWorld; ++position) {
            stars.Add(position, store.GetNumStarsEarned(LevelSlot(worldId, position)));
        }
        record.encodedStarsPerWorld.push_back(stars.bits);
        record.challengeModeHighScorePerWorld.push_back(Readable(store.GetChallengeModeHighScore(worldId)));
        record.masteryChallengeModeHighScorePerWorld.push_back(
            Readable(store.GetMasteryChallengeModeHighScore(worldId)));
    }
    // The cast turns -1 into 255, which is kNeverCollected, and the merge skips that value.
    record.dailyRewardsLastDayCollected = static_cast<std::uint8_t>(store.GetDailyRewardsLastDayCollected());
    // The raw stored form, from which MergeDailyReward builds a SaveDate again.
    record.dailyRewardsLastDateCollected = store.GetDailyRewardsLastDateCollected().binary;
    const auto& piggyBanks = store.gameProgress().m_piggyBankValues;
    record.currentPiggyBankValues.assign(piggyBanks.begin(), piggyBanks.end());
    return record;
}

ShopAndUpgradesCloudData UpgradesRecord() {
    const auto& store = PersistentDataManager::instance();
    for (const TowerUpgradeDataEntry& entry : store.towerUpgradeData().m_upgradeDataEntries) {
        // Only reported. The loops below ask for known worlds alone, so such an entry does not
        // reach the record.
        if (!IsWorld(entry.worldId)) LogError("SAVE TOWER UPGRADES ERROR: Unhandled worldId: {}", entry.worldId);
    }
    ShopAndUpgradesCloudData record;
    for (int worldId = 1; worldId <= WorldCount::numWorlds; ++worldId) {
        for (int kind = 0; kind < kNumTowerTypes; ++kind) {
            record.upgradeLevels[worldId - 1].push_back(Readable(store.GetTowerUpgradeLevel(worldId, TowerType{kind})));
        }
    }
    return record;
}

CurrenciesCloudData CurrenciesRecord() {
    const auto& store = PersistentDataManager::instance();
    CurrenciesCloudData record;
    for (int currency = 0; currency < ToInt(CurrencyType::numCurrencyTypes); ++currency) {
        record.currencyBalances.push_back(store.GetCurrencyOwned(CurrencyType{currency}));
    }
    for (int worldId = 1; worldId <= WorldCount::numWorlds; ++worldId) {
        for (int perk = 0; perk < ToInt(PrestigePerkType::numPerkTypes); ++perk) {
            record.perkLevels[worldId - 1].push_back(
                Readable(store.GetPerkUpgradeLevel(worldId, PrestigePerkType{perk})));
        }
    }
    return record;
}

}  // namespace

std::string GenerateGameProgressCloudJson() {
    return ToJson(ProgressRecord());
}

std::string GenerateShopAndUpgradesCloudJson() {
    return ToJson(UpgradesRecord());
}

std::string GenerateCurrenciesCloudJson() {
    return ToJson(CurrenciesRecord());
}

std::string GenerateFullSaveDataJson() {
    // The initializers follow the order of CloudDocument's members. All three are set, so the
    // document is complete whichever change led to the upload.
    return ToJson(CloudDocument{ProgressRecord(), UpgradesRecord(), CurrenciesRecord()});
}
