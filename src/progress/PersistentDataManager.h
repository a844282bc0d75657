#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/LevelMode.h"
#include "core/data/ProgressRecords.h"
#include "engine/Prelude.h"
#include "progress/CloudOp.h"
#include "progress/GameProgress.h"

struct GameInProgressData;
struct Zi2LevelDef;

/// The one store of everything that the player keeps between runs. A lasting change is on disk when its setter
/// returns; a setter that takes `save` leaves that to the caller when it is false.
class PersistentDataManager {
public:
    /// The first use loads the save files.
    static PersistentDataManager& instance();

    // Level slots and stars
    bool HasAnySavedProgress() const;
    /// The app started with a progress file that it could not read.
    bool progressWasDamaged() const { return m_progressWasDamaged; }
    bool IsLevelSlotUnlocked(int levelSlotNumber) const;
    /// 0 when the world has no unlocked slot.
    int GetLastUnlockedLevelSlotForWorld(int worldId) const;
    int GetNumStarsEarned(int levelSlotNumber) const;
    /// The first saved unlock of slot 107 pays the bonus for finishing the tutorials.
    void UnlockLevelSlot(int levelSlotNumber, bool save);
    void LockLevelSot(int levelSlotNumber);
    /// Keeps a better result unless forced.
    void SetNumStarsEarned(int levelSlotNumber, int numStarsEarned, bool save, bool forceOverride);

    // Star challenges
    /// The run is marked in progress and has a snapshot to resume.
    bool ChallengeModeIsInProgress(int worldId) const;
    int GetChallengeModeCurrentLevelNumber(int worldId) const;
    int GetChallengeModeStarsEarnedSoFarThisRun(int worldId) const;
    int GetChallengeModeHighScore(int worldId) const;
    void SetChallengeModeInProgress(int worldId, int levelNumber, int starsEarnedSoFar);
    void SetChallengeModeNotInProgress(int worldId);
    /// Stores a lower score too: callers compare first.
    void SetChallengeModeHighScore(int worldId, int totalNumStars);

    // Mastery challenges
    bool MasteryChallengeModeIsInProgress(int worldId) const;
    int GetMasteryChallengeModeCurrentLevelNumber(int worldId) const;
    int GetMasteryChallengeModeStarsEarnedSoFarThisRun(int worldId) const;
    int GetMasteryChallengeModeHighScore(int worldId) const;
    void SetMasteryChallengeModeInProgress(int worldId, int levelNumber, int starsEarnedSoFar);
    void SetMasteryChallengeModeNotInProgress(int worldId);
    void SetMasteryChallengeModeHighScore(int worldId, int totalNumStars);

    // Currencies and piggy banks
    std::int64_t GetCurrencyOwned(CurrencyType currencyType) const;
    void SetCurrencyOwned(CurrencyType currencyType, std::int64_t amount, bool save);
    /// Never takes a balance below 0. Only a world currency can feed a piggy bank.
    void AddToCurrencyOwned(CurrencyType currencyType, int amount, bool addToPiggy);
    static float GetPiggyBankMax() { return kPiggyBankMax; }
    float GetPiggyBankValueForWorld(int worldId) const { return m_gameProgress.PiggyBank(worldId); }
    bool IsPiggyBankFull(int worldId) const { return GetPiggyBankValueForWorld(worldId) >= kPiggyBankMax; }
    void ResetPiggyBankForWorld(int worldId);

    // Permanent upgrades and perks
    int GetTowerUpgradeLevel(int worldId, TowerType towerType) const;
    int GetLowestTowerUpgradeLevel(int worldId) const;
    int GetTotalTowerUpgrades(int worldId) const;
    int GetPerkUpgradeLevel(int worldId, PrestigePerkType perkType) const;
    void SetTowerUpgradeLevel(int worldId, TowerType towerType, int upgradeLevel, bool save);
    void SetPerkUpgradeLevel(int worldId, PrestigePerkType perkType, int upgradeLevel, bool save);
    void ResetTowerUpgrades();

    // Restarting a world
    std::int64_t GetPrestigeCount(int worldId) const;
    /// The orbs that the world's unspent currency would pay now; its upgrades pay more.
    std::int64_t GetPrestigeOrbsForWorldCurrency(int worldId) const;
    /// All or nothing: false when it could not be saved, and then nothing has changed.
    bool ActivatePrestige(int worldId);
    void PrestigeResetLevelSlots(int worldId);
    void PrestigeResetTowerUpgrades(int worldId);

    // The balance formulas, filled in with the player's progress
    int GetRecommendedUpgradeLevel(int worldId) const;
    int GetChallengeModeRecommendedUpgradeLevel(int worldId) const;
    /// Whichever of the two above applies to the running level.
    int GetRecommendedUpgradeLevel(int worldId, LevelMode mode) const;
    int GetChallengeModePowerUpCost(int worldId, LevelMode mode) const;
    /// The factor on every hit by that kind of tower in the running level.
    float GetDamageScalar(const Zi2LevelDef& def, LevelMode mode, TowerType towerType) const;

    // Daily rewards
    int GetDailyRewardsLastDayCollected() const { return m_gameProgress.m_dailyRewardsLastDayCollected; }
    SaveDate GetDailyRewardsLastDateCollected() const { return m_gameProgress.m_dailyRewardsLastDateCollected; }
    CurrencyType GetDailyBonusCurrencyType(int day) const;
    void SetDailyRewardsLastDayAndDateCollected(int day, SaveDate dateCollected);

    // Games in progress. One that cannot be read, or does not fit its level, counts as none.
    /// Does nothing on the editor level or during a phase change.
    void SaveGameInProgress(const GameInProgressData& game, LevelMode mode) const;
    void ClearGameInProgress(int levelId, LevelMode mode) const;
    /// Leaves what it has read in the hand-off fields.
    bool IsGameInProgress() const;
    /// The three loaders hand the snapshot to the game scene and load it.
    void LoadGameInProgress() const;
    void LoadChallengeModeGameInProgress(int worldId);
    void LoadMasteryChallengeModeGameInProgress(int worldId);
    std::string GetGameInProgressAsJson() const;
    std::string GetStarChallengeGameInProgressAsJson(int worldId) const;
    std::string GetMasteryChallengeGameInProgressAsJson(int worldId) const;

    /// Runs `change` and saves whatever it saves, games in progress too, as one, so that no kill or failure can keep
    /// part of it. False when that failed: then every record is as it was before. The cloud hears of it once saved.
    bool SaveTogether(const std::function<void()>& change);

    // The files. With `notifyPlayfab` each also raises cloudOpRequested. Each returns whether it was written.
    bool SaveGameProgress(bool notifyPlayfab);
    bool SaveTowerUpgrades(bool notifyPlayfab);
    bool SaveCurrencies(bool notifyPlayfab);

    /// For the cloud save, which reads and merges the records whole, and then saves them.
    GameProgress& gameProgress() { return m_gameProgress; }
    const TowerUpgradeData& towerUpgradeData() const { return m_towerUpgradeData; }

    Event<CurrencyType> currencyAmountUpdatedAction;
    Event<int> piggyBankAmountUpdatedAction;  // the world id
    Event<CloudOp> cloudOpRequested;
    Event<int, int> challengeModeHighScoreSet;  // the world id and the stars, for the leaderboard

    bool m_phaseChangeInProgress = false;

private:
    void Load();
    void LoadTowerUpgrades();
    void LoadGameProgress();
    void LoadCurrencies();
    void AddDefaultData();
    void SetPiggyBank(int worldId, float value);
    void RequestCloudSave(CloudOp op);

    bool m_loaded = false;
    bool m_progressWasDamaged = false;
    GameProgress m_gameProgress;
    TowerUpgradeData m_towerUpgradeData;
    PerkUpgradeData m_perkUpgradeData;
    std::vector<CurrencyInfo> m_currencyData;            // in the order in which they were first set
    std::optional<std::vector<CloudOp>> m_heldCloudOps;  // while saving together
};
