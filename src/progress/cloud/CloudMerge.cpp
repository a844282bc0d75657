/*
 * Merges a cloud document into the progress store. The text is parsed in full first, then its
 * records are applied inside one SaveTogether. The currency record comes first, because comparing
 * prestige counts there gives each world its mode in m_mergeModes, by which levels and tower
 * upgrades are then merged. Scores, piggy banks and daily rewards ignore the mode and keep the
 * higher or later value.
 */
#include "progress/cloud/CloudMerge.h"

#include <algorithm>

#include "core/balance/CurrencyHelper.h"
#include "progress/PersistentDataManager.h"

namespace {

using enum CloudDataMergeMode;

/// Its later levels stay locked until its first has been won, whatever either side holds.
constexpr int kGatedWorld = 7;

PersistentDataManager& Store() {
    return PersistentDataManager::instance();
}

template <class Entry>
std::optional<Entry> EntryAt(const std::vector<Entry>& list, int index) {
    // An index past the end gives nullopt, so a short list is never read out of bounds. The index
    // must not be negative.
    return index < std::ssize(list) ? std::optional(list[index]) : std::nullopt;
}

// With 900 here and 40 in the cloud, UseCloud takes the 40, while UseHighest and UseLocal keep the
// 900. A tie under UseHighest counts as local, which spares a needless write.
bool CloudWins(std::int64_t local, std::int64_t cloud, CloudDataMergeMode mode) {
    return mode == UseCloud || (mode == UseHighest && cloud > local);
}

void ResolveCurrencyFromCloudData(CurrencyType currency, const CurrenciesCloudData& cloud, CloudDataMergeMode mode) {
    // A balance that the cloud lacks leaves the local one alone, even under UseCloud.
    const auto balance = EntryAt(cloud.currencyBalances, ToInt(currency));
    if (balance && CloudWins(Store().GetCurrencyOwned(currency), *balance, mode)) {
        Store().SetCurrencyOwned(currency, *balance, false);
    }
}

void ResolvePerkLevelFromCloudData(const std::vector<int>& levels, int worldId, CloudDataMergeMode mode) {
    // Runs over the cloud's entries only, so perks beyond the end of a short list keep their local
    // level in every mode.
    for (int index = 0; index < std::ssize(levels); ++index) {
        const PrestigePerkType perk{index};
        if (CloudWins(Store().GetPerkUpgradeLevel(worldId, perk), levels[index], mode)) {
            Store().SetPerkUpgradeLevel(worldId, perk, levels[index], false);
        }
    }
}

void ResolveTowerUpgradesFromCloudData(const std::vector<int>& levels, int worldId, CloudDataMergeMode mode) {
    for (int index = 0; index < std::ssize(levels); ++index) {
        const TowerType kind{index};
        if (CloudWins(Store().GetTowerUpgradeLevel(worldId, kind), levels[index], mode)) {
            Store().SetTowerUpgradeLevel(worldId, kind, levels[index], false);
        }
    }
}

void TakeCloudLevels(int worldId, PackedStars cloud) {
    for (int position = 1; position <= kLevelsPerWorld; ++position) {
        const int slot = LevelSlot(worldId, position);
        // A level is open if it is the first, has stars, or follows one that has. Stars of 3, 2,
        // 0, 0 open levels 1 to 3 and lock level 4. The test for the first must come first, since
        // there is no position 0 to ask about.
        if (position == 1 || cloud.Stars(position) > 0 || cloud.StarsWithoutMastery(position - 1) > 0) {
            Store().UnlockLevelSlot(slot, false);
            Store().SetNumStarsEarned(slot, cloud.Stars(position), false, true);
        } else {
            Store().LockLevelSot(slot);
        }
    }
}

/// Up to and including the first level that neither side has won.
void TakeHighestLevels(int worldId, PackedStars cloud) {
    for (int position = 1; position <= kLevelsPerWorld; ++position) {
        const int slot = LevelSlot(worldId, position);
        Store().UnlockLevelSlot(slot, false);
        Store().SetNumStarsEarned(slot, cloud.Stars(position), false, false);
        // Asks the store and not the cloud, so a level won only here also carries the loop on. The
        // return comes after the unlock, which leaves the first unwon level open to play.
        if (Store().GetNumStarsEarned(slot) == 0) return;
    }
}

void MergeLevels(int worldId, PackedStars cloud, CloudDataMergeMode mode) {
    if (mode == UseCloud) TakeCloudLevels(worldId, cloud);
    if (mode == UseHighest) TakeHighestLevels(worldId, cloud);
    // Runs after the merge, so it judges the merged stars, and in every mode, including UseLocal,
    // which changes no levels above. It also locks later levels that were already open here.
    if (worldId == kGatedWorld && Store().GetNumStarsEarned(LevelSlot(worldId, 1)) == 0) {
        for (int position = 2; position <= kLevelsPerWorld; ++position) {
            Store().LockLevelSot(LevelSlot(worldId, position));
        }
    }
}

void MergeHighScore(ChallengeProgress& challenge, int worldId, const std::vector<int>& cloudScores) {
    if (const auto score = EntryAt(cloudScores, worldId - 1)) {
        challenge.SetHighScore(worldId, std::max(challenge.GetHighScore(worldId), *score));
    }
}

void MergeDailyReward(GameProgress& local, const GameProgressCloudData& cloud) {
    const SaveDate cloudDate{cloud.dailyRewardsLastDateCollected};
    if (cloudDate.Ticks() > local.m_dailyRewardsLastDateCollected.Ticks()) {
        local.m_dailyRewardsLastDateCollected = cloudDate;
    }
    // The stored 255 stands for -1 but would win the maximum below: against a local -1 it would
    // give day 255. It is skipped, so the local day stays.
    if (cloud.dailyRewardsLastDayCollected != GameProgressCloudData::kNeverCollected) {
        local.m_dailyRewardsLastDayCollected =
            std::max<int>(local.m_dailyRewardsLastDayCollected, cloud.dailyRewardsLastDayCollected);
    }
}

}  // namespace

bool CloudMerge::UpdateLocalSaveDataWithCloudFileJson(std::string_view cloudFileJson) {
    // Parsing finishes before Merge is entered, so a FormatError leaves both the store and the
    // modes untouched.
    return Merge(ReadCloudDocument(cloudFileJson), false);
}

bool CloudMerge::UpdateSaveDataWithCloudObjects(const std::map<std::string, std::string>& objects) {
    return Merge(ReadCloudObjects(objects), true);
}

bool CloudMerge::Merge(const CloudDocument& cloud, bool fromHighest) {
    // Kept for a failed save. Otherwise modes drawn from a merge that did not take place would
    // steer a later document that has no currencies.
    const auto modes = m_mergeModes;
    // Older objects must not inherit modes from an earlier document. If they include currencies,
    // the first step below sets every world's mode anew.
    if (fromHighest) m_mergeModes.fill(UseHighest);
    // Each record goes to its own file. Saved one by one, a stop between them could leave a world that the cloud has
    // restarted more often with the cloud's count and orbs but the old levels and upgrades, which the next merge would
    // then keep as the higher.
    const bool saved = Store().SaveTogether([&] {
        // Must stay ahead of the other two, which read the modes that it sets.
        if (cloud.currencies) UpdateSaveDataWithCloudObjects_CurrencyData(*cloud.currencies);
        if (cloud.progress) UpdateSaveDataWithCloudObjects_ProgressData(*cloud.progress);
        if (cloud.upgrades) UpdateSaveDataWithCloudObjects_ShopAndUpgradesData(*cloud.upgrades);
    });
    if (!saved) m_mergeModes = modes;
    return saved;
}

void CloudMerge::UpdateSaveDataWithCloudObjects_CurrencyData(const CurrenciesCloudData& cloud) {
    for (int worldId = 1; worldId <= WorldCount::numWorlds; ++worldId) {
        const CurrencyType prestigeCount = CurrencyHelper::GetPrestigeCountCurrencyTypeForWorldId(worldId);
        const std::int64_t here = Store().GetCurrencyOwned(prestigeCount);
        // A missing count is taken as 0, so a world that was restarted here wins over a cloud that
        // has no count for it.
        const std::int64_t there = EntryAt(cloud.currencyBalances, ToInt(prestigeCount)).value_or(0);
        // With 2 restarts here and 3 in the cloud the cloud wins outright, even where its values
        // are lower. With 3 against 2 the local side stays, and equal counts take the higher of
        // each value.
        const CloudDataMergeMode mode = here == there ? UseHighest : here < there ? UseCloud : UseLocal;
        m_mergeModes[worldId - 1] = mode;

        ResolveCurrencyFromCloudData(CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(worldId), cloud, mode);
        ResolveCurrencyFromCloudData(CurrencyHelper::GetPrestigeUpgradeCurrencyTypeForWorldId(worldId), cloud, mode);
        // Raised only after the mode has been drawn from the old count. Once 2 has become 3,
        // merging the same document again finds equal counts and uses UseHighest.
        ResolveCurrencyFromCloudData(prestigeCount, cloud, UseHighest);
        ResolvePerkLevelFromCloudData(cloud.perkLevels[worldId - 1], worldId, mode);
    }
    Store().SaveCurrencies(false);
}

void CloudMerge::UpdateSaveDataWithCloudObjects_ProgressData(const GameProgressCloudData& cloud) const {
    // Reading refuses a list longer than the game's, which keeps the index into m_mergeModes in
    // range.
    for (int worldId = 1; worldId <= std::ssize(cloud.encodedStarsPerWorld); ++worldId) {
        MergeLevels(worldId, {cloud.encodedStarsPerWorld[worldId - 1]}, m_mergeModes[worldId - 1]);
    }
    GameProgress& local = Store().gameProgress();
    for (int worldId = 1; worldId <= std::ssize(cloud.challengeModeHighScorePerWorld); ++worldId) {
        MergeHighScore(local.starChallenge, worldId, cloud.challengeModeHighScorePerWorld);
        MergeHighScore(local.masteryChallenge, worldId, cloud.masteryChallengeModeHighScorePerWorld);
        if (const auto piggyBank = EntryAt(cloud.currentPiggyBankValues, worldId - 1)) {
            // The fuller bank wins, but never above kPiggyBankMax, whichever side the value came
            // from.
            local.PiggyBank(worldId) = std::min(std::max(local.PiggyBank(worldId), *piggyBank), kPiggyBankMax);
        }
    }
    MergeDailyReward(local, cloud);
    Store().SaveGameProgress(false);
}

void CloudMerge::UpdateSaveDataWithCloudObjects_ShopAndUpgradesData(const ShopAndUpgradesCloudData& cloud) const {
    for (int worldId = 1; worldId <= WorldCount::numWorlds; ++worldId) {
        ResolveTowerUpgradesFromCloudData(cloud.upgradeLevels[worldId - 1], worldId, m_mergeModes[worldId - 1]);
    }
    Store().SaveTowerUpgrades(false);
}
