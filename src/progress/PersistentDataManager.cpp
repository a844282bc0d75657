/*
 * Keeps the player's records in memory, fills them from the save files on first use and writes a
 * record's whole file back when a change is saved. Getters read the records alone, while setters
 * change the record first, then write its file, then raise the event, so listeners find the new
 * value. Requests for a cloud save pass through one method, which can hold them back while several
 * files are saved as one. Restarting a world relies on this, because what it pays and what it
 * resets lie in different files. Games in progress are not held here: they go between their
 * snapshot files and the hand-off fields of GlobalData.
 */
#include "progress/PersistentDataManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/GlobalData.h"
#include "core/balance/CurrencyHelper.h"
#include "core/balance/StaticDataManager.h"
#include "core/data/Numbers.h"
#include "core/data/SaveFileNames.h"
#include "core/data/SaveFiles.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/online/LocalNotifications.h"
#include "progress/files/JsonRecords.h"
#include "progress/files/ProgressFile.h"
#include "progress/files/SnapshotFile.h"

namespace {

constexpr int kFirstSlotAfterTutorials = LevelSlot(1, 7);
constexpr int kTutorialBonusJade = 1000;
constexpr int kTutorialBonusAmber = 200;
constexpr int kJadeAfterPrestige = 500;
constexpr int kFirstWorldWithJackOBlaster = 5;
constexpr int kPickupsPerPowerUp = 10;
// The share is paid on top and not taken from the player: earning 50 with the piggy bank on adds
// 50 to the balance and 10 to the bank.
constexpr float kPiggyBankShare = 0.2f;

/// The entry of a list of upgrades or perks with that world and kind, or the list's end.
template <class Entries, class Entry, class Kind>
auto FindUpgrade(Entries& entries, int worldId, Kind Entry::*kindField, Kind kind) {
    // The member pointer names the field to compare, so one search serves both towerType and
    // perkType.
    return std::ranges::find_if(
        entries, [&](const Entry& entry) { return entry.worldId == worldId && entry.*kindField == kind; });
}

// A pair with no entry reads as level 0, so entries need not exist before the first upgrade.
template <class Entry, class Kind>
int GetUpgradeLevel(const std::vector<Entry>& entries, int worldId, Kind Entry::*kindField, Kind kind) {
    const auto found = FindUpgrade(entries, worldId, kindField, kind);
    return found == entries.end() ? 0 : found->upgradeLevel;
}

template <class Entry, class Kind>
void SetUpgradeLevel(std::vector<Entry>& entries, int worldId, Kind Entry::*kindField, Kind kind, int level) {
    const auto found = FindUpgrade(entries, worldId, kindField, kind);
    if (found == entries.end()) {
        // The braces fill the entry by position, so both entry types must declare world, kind and
        // level in this order.
        entries.push_back({worldId, kind, level});
    } else {
        found->upgradeLevel = level;
    }
}

// Adds without leaving the range from 0 to the largest 64-bit value. With a balance of 30, an
// amount of -50 gives 0, because 30 is less than 50, and an amount of 20 gives 50.
std::int64_t AddToBalance(std::int64_t balance, int amount) {
    constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
    // The room left is compared before adding, since signed overflow is undefined. The test for a
    // positive amount comes first because subtracting a negative one from the maximum would itself
    // overflow.
    if (amount > 0 && balance > kHighest - amount) return kHighest;
    // The amount is widened before it is negated, as the lowest int has no positive counterpart in
    // an int.
    return balance < -std::int64_t{amount} ? 0 : balance + amount;
}

/// Returns false when the file holds no game to resume.
bool Resume(const SnapshotFile& file, LevelMode mode) {
    // The snapshot is read before any hand-off field is touched, so a failed resume leaves those
    // fields as they were and loads no scene.
    auto game = file.ReadLive();
    if (!game) return false;
    GlobalData& handOff = GlobalData::Instance();
    handOff._gameInProgressData = std::move(game);
    handOff._isChallengeModeLevel = mode.isChallengeModeLevel;
    handOff._isMasteryChallengeModeLevel = mode.isMasteryChallengeModeLevel;
    // The other modes leave this flag as it stands; a mastery challenge is the one case that
    // clears it.
    if (mode.isMasteryChallengeModeLevel) handOff._isMasteryModeLevel = false;
    handOff._resumeGIP = true;
    // The load is requested last, when the snapshot, the mode flags and the resume flag are all in
    // place for the scene.
    Scenes::Load(kGameSceneName);
    return true;
}

}  // namespace

PersistentDataManager& PersistentDataManager::instance() {
    auto& store = Shared<PersistentDataManager>();
    if (!store.m_loaded) store.Load();
    return store;
}

void PersistentDataManager::Load() {
    // Set before the files are read, so that a call to instance() during loading gets this store
    // instead of starting a second load.
    m_loaded = true;
    LoadTowerUpgrades();
    LoadGameProgress();
    LoadCurrencies();
    platform::CancelAllNotifications();
}

void PersistentDataManager::LoadTowerUpgrades() {
    LoadSaveFile(towerUpgradesFilename,
                 [this](std::string_view text) { m_towerUpgradeData = ReadTowerUpgrades(text); });
}

void PersistentDataManager::LoadGameProgress() {
    const auto read = [this](std::string_view bytes) { m_gameProgress = ReadProgressFile(bytes); };
    // The file's existence is tested first, so a first run without a file does not count as
    // damaged. The file is read only when it exists.
    m_progressWasDamaged = HasAnySavedProgress() && !LoadSaveFile(overallGameProgressFilename, read);
    // Needed after a failed or skipped read too: without it a new player would have no unlocked
    // level to start from.
    AddDefaultData();
}

void PersistentDataManager::LoadCurrencies() {
    LoadSaveFile(currenciesFilename, [this](std::string_view text) {
        CurrencyData file = ReadCurrencies(text);
        m_currencyData = std::move(file.currencyInfos);
        // Perk levels share the currencies file, so both records are replaced from the same read.
        m_perkUpgradeData = {std::move(file.perkInfos)};
    });
}

void PersistentDataManager::AddDefaultData() {
    for (int worldId = 1; worldId <= WorldCount::numWorlds; ++worldId) {
        const int firstSlot = LevelSlot(worldId, 1);
        // Slots that exist are left alone, so a loaded first slot keeps its stars and its state.
        if (!m_gameProgress.FindSlot(firstSlot)) m_gameProgress.Slot(firstSlot).unlocked = true;
    }
}

bool PersistentDataManager::SaveGameProgress(bool notifyPlayfab) {
    const bool written = WriteSaveFile(overallGameProgressFilename, WriteProgressFile(m_gameProgress));
    if (notifyPlayfab) RequestCloudSave(CloudOp::SaveGameProgress);
    return written;
}

bool PersistentDataManager::SaveTowerUpgrades(bool notifyPlayfab) {
    const bool written = WriteSaveFile(towerUpgradesFilename, ToJson(m_towerUpgradeData));
    if (notifyPlayfab) RequestCloudSave(CloudOp::SaveShopAndUpgrades);
    return written;
}

// Balances and perk levels are written together, so a change to either one rewrites both. That is
// why SetPerkUpgradeLevel saves through here.
bool PersistentDataManager::SaveCurrencies(bool notifyPlayfab) {
    const bool written =
        WriteSaveFile(currenciesFilename, ToJson(CurrencyData{m_currencyData, m_perkUpgradeData.m_upgradeDataEntries}));
    if (notifyPlayfab) RequestCloudSave(CloudOp::SaveCurrencies);
    return written;
}

// Copies all four records, runs the change while cloud requests are held, and then either releases
// the requests or puts the copies back. Setters inside the change raise their own events at once,
// so listeners can see values that are later undone.
bool PersistentDataManager::SaveTogether(const std::function<void()>& change) {
    // A nested call joins the outer one. Its true means only that the change ran; whether it is
    // kept is decided when the outermost call saves.
    if (m_heldCloudOps) {
        change();
        return true;
    }
    const GameProgress progress = m_gameProgress;
    const TowerUpgradeData towerUpgrades = m_towerUpgradeData;
    const PerkUpgradeData perkUpgrades = m_perkUpgradeData;
    const std::vector<CurrencyInfo> currencies = m_currencyData;
    // Undoes the change in memory. The currencies that differ must be listed before the records
    // are overwritten, as the comparison needs both states. If the change took Jade from 800 to
    // 500, Jade is listed, set back to 800 and then announced again, so that listeners drop the
    // 500 they were told of.
    const auto restore = [&] {
        std::vector<CurrencyType> changed;
        for (const CurrencyInfo& info : m_currencyData) {
            const auto old = std::ranges::find(currencies, info.currencyType, &CurrencyInfo::currencyType);
            // A currency first set during the change has no old entry. It counts as changed, since
            // its balance falls back to 0.
            if (old == currencies.end() || old->amount != info.amount) changed.push_back(info.currencyType);
        }
        m_gameProgress = progress;
        m_towerUpgradeData = towerUpgrades;
        m_perkUpgradeData = perkUpgrades;
        m_currencyData = currencies;
        // Raised after all four records are back, so a listener that reads any of them sees one
        // consistent state.
        for (CurrencyType type : changed) currencyAmountUpdatedAction.Raise(type);
    };

    // An engaged optional, even with an empty list, is what marks a joint save as running;
    // RequestCloudSave and nested calls test it.
    m_heldCloudOps.emplace();
    bool saved = false;
    try {
        saved = platform::SaveTogether(change);
    } catch (...) {
        // Holding ends before the events of restore(), so a listener that saves in response is not
        // caught by the abandoned list. The held requests are dropped, as nothing was saved for
        // the cloud to copy.
        m_heldCloudOps.reset();
        restore();
        throw;
    }
    // Takes the list and ends the holding in one step. A request made by a listener below then
    // goes out directly instead of growing the list being walked.
    const std::vector<CloudOp> requests = *std::exchange(m_heldCloudOps, std::nullopt);
    if (!saved) {
        restore();
        return false;
    }
    // Requests go out in the order they were made, repeats included. ActivatePrestige by itself
    // queues SaveCurrencies three times, once for each balance it sets.
    for (CloudOp op : requests) cloudOpRequested.Raise(op);
    return true;
}

void PersistentDataManager::RequestCloudSave(CloudOp op) {
    if (m_heldCloudOps) {
        m_heldCloudOps->push_back(op);
    } else {
        cloudOpRequested.Raise(op);
    }
}

// Level slots and stars

bool PersistentDataManager::HasAnySavedProgress() const {
    // Tests for the file alone, so a progress file that cannot be read still counts as saved
    // progress.
    return platform::FileExists(platform::DataPath(overallGameProgressFilename));
}

bool PersistentDataManager::IsLevelSlotUnlocked(int levelSlotNumber) const {
    const LevelSlotInfo* slot = m_gameProgress.FindSlot(levelSlotNumber);
    return slot && slot->unlocked;
}

// Walks down from the world's last slot, so gaps do not matter: with 101 to 105 and 107 unlocked
// it returns 107.
int PersistentDataManager::GetLastUnlockedLevelSlotForWorld(int worldId) const {
    for (int slot = LevelSlot(worldId, kLevelsPerWorld); slot >= LevelSlot(worldId, 1); --slot) {
        if (IsLevelSlotUnlocked(slot)) return slot;
    }
    return 0;
}

int PersistentDataManager::GetNumStarsEarned(int levelSlotNumber) const {
    const LevelSlotInfo* slot = m_gameProgress.FindSlot(levelSlotNumber);
    return slot ? slot->numStarsEarned : 0;
}

void PersistentDataManager::UnlockLevelSlot(int levelSlotNumber, bool save) {
    // Tested before the slot is unlocked below, because the unlocked flag is what keeps the bonus
    // from being paid at each later call. The payments skip the piggy bank.
    if (save && levelSlotNumber == kFirstSlotAfterTutorials && !IsLevelSlotUnlocked(levelSlotNumber)) {
        AddToCurrencyOwned(CurrencyType::Jade, kTutorialBonusJade, false);
        AddToCurrencyOwned(CurrencyType::Amber, kTutorialBonusAmber, false);
    }
    m_gameProgress.Slot(levelSlotNumber).unlocked = true;
    if (save) SaveGameProgress(true);
}

void PersistentDataManager::LockLevelSot(int levelSlotNumber) {
    // Replaces the whole record, so the stars go along with the unlock. The number must be given
    // again, or the slot could no longer be found by it. Nothing is written here; the caller has
    // to save.
    m_gameProgress.Slot(levelSlotNumber) = {.slotNumber = levelSlotNumber};
}

void PersistentDataManager::SetNumStarsEarned(int levelSlotNumber, int numStarsEarned, bool save, bool forceOverride) {
    LevelSlotInfo* slot = m_gameProgress.FindSlot(levelSlotNumber);
    // Tests whether the slot has a record, not whether it is unlocked: a slot that was locked
    // again still accepts stars.
    if (!slot) {
        platform::LogError("TRYING TO SET NUM STARS EARNED ON LEVEL THAT WASN'T UNLOCKED. WTF?!?!?");
        return;
    }
    // An equal result returns here too, which spares a write. With 2 stars stored, a result of 2
    // or 1 changes nothing, while a forced 1 replaces the 2.
    if (!forceOverride && numStarsEarned <= slot->numStarsEarned) return;
    slot->numStarsEarned = numStarsEarned;
    if (save) SaveGameProgress(true);
}

// Star challenges

bool PersistentDataManager::ChallengeModeIsInProgress(int worldId) const {
    // The flag is tested first, so the snapshot file is read only for a run that is marked. Each
    // call for such a run reads the file again.
    return m_gameProgress.starChallenge.Run(worldId).m_challengeModeIsInProgress &&
           SnapshotFile::StarChallenge(worldId).ReadLive();
}

int PersistentDataManager::GetChallengeModeCurrentLevelNumber(int worldId) const {
    return m_gameProgress.starChallenge.Run(worldId).m_challengeModeCurrentLevelNumber;
}

int PersistentDataManager::GetChallengeModeStarsEarnedSoFarThisRun(int worldId) const {
    return m_gameProgress.starChallenge.Run(worldId).m_challengeModeStarsEarnedSoFarThisRun;
}

int PersistentDataManager::GetChallengeModeHighScore(int worldId) const {
    return m_gameProgress.starChallenge.GetHighScore(worldId);
}

void PersistentDataManager::SetChallengeModeInProgress(int worldId, int levelNumber, int starsEarnedSoFar) {
    // Replaces the whole run, filled by position: in progress, world, level, stars so far.
    m_gameProgress.starChallenge.Run(worldId) = {true, worldId, levelNumber, starsEarnedSoFar};
    SaveGameProgress(true);
}

void PersistentDataManager::SetChallengeModeNotInProgress(int worldId) {
    // Clears the flag alone; the level number and the stars of the run stay readable until the
    // next run overwrites them.
    m_gameProgress.starChallenge.Run(worldId).m_challengeModeIsInProgress = false;
    SaveGameProgress(true);
}

void PersistentDataManager::SetChallengeModeHighScore(int worldId, int totalNumStars) {
    m_gameProgress.starChallenge.SetHighScore(worldId, totalNumStars);
    SaveGameProgress(true);
    // Raised after the score has been stored and saved. The mastery counterpart below raises no
    // event.
    challengeModeHighScoreSet.Raise(worldId, totalNumStars);
}

// Mastery challenges

bool PersistentDataManager::MasteryChallengeModeIsInProgress(int worldId) const {
    return m_gameProgress.masteryChallenge.Run(worldId).m_challengeModeIsInProgress &&
           SnapshotFile::MasteryChallenge(worldId).ReadLive();
}

int PersistentDataManager::GetMasteryChallengeModeCurrentLevelNumber(int worldId) const {
    return m_gameProgress.masteryChallenge.Run(worldId).m_challengeModeCurrentLevelNumber;
}

int PersistentDataManager::GetMasteryChallengeModeStarsEarnedSoFarThisRun(int worldId) const {
    return m_gameProgress.masteryChallenge.Run(worldId).m_challengeModeStarsEarnedSoFarThisRun;
}

int PersistentDataManager::GetMasteryChallengeModeHighScore(int worldId) const {
    return m_gameProgress.masteryChallenge.GetHighScore(worldId);
}

void PersistentDataManager::SetMasteryChallengeModeInProgress(int worldId, int levelNumber, int starsEarnedSoFar) {
    m_gameProgress.masteryChallenge.Run(worldId) = {true, worldId, levelNumber, starsEarnedSoFar};
    SaveGameProgress(true);
}

void PersistentDataManager::SetMasteryChallengeModeNotInProgress(int worldId) {
    m_gameProgress.masteryChallenge.Run(worldId).m_challengeModeIsInProgress = false;
    SaveGameProgress(true);
}

void PersistentDataManager::SetMasteryChallengeModeHighScore(int worldId, int totalNumStars) {
    m_gameProgress.masteryChallenge.SetHighScore(worldId, totalNumStars);
    SaveGameProgress(true);
}

// Currencies and piggy banks

std::int64_t PersistentDataManager::GetCurrencyOwned(CurrencyType currencyType) const {
    const auto found = std::ranges::find(m_currencyData, currencyType, &CurrencyInfo::currencyType);
    return found == m_currencyData.end() ? 0 : found->amount;
}

// Stores the amount as given, without limits; the bounds are applied in AddToCurrencyOwned. The
// event is raised for an unsaved or unchanged amount as well.
void PersistentDataManager::SetCurrencyOwned(CurrencyType currencyType, std::int64_t amount, bool save) {
    const auto found = std::ranges::find(m_currencyData, currencyType, &CurrencyInfo::currencyType);
    if (found == m_currencyData.end()) {
        // New currencies go to the end and existing ones are changed in place, which keeps the
        // list in the order of first use.
        m_currencyData.push_back({currencyType, amount});
    } else {
        found->amount = amount;
    }
    if (save) SaveCurrencies(true);
    currencyAmountUpdatedAction.Raise(currencyType);
}

// Saves at once, with no way to defer it. An amount of 0 or less leaves the piggy bank alone, so
// spending never drains it.
void PersistentDataManager::AddToCurrencyOwned(CurrencyType currencyType, int amount, bool addToPiggy) {
    if (amount > 0 && addToPiggy) {
        const int worldId = CurrencyHelper::GetWorldIdForWorldCurrency(currencyType);
        // Returns before the balance is touched: a currency that belongs to no world gets nothing
        // at all when a piggy bank share is asked for. Callers pass false for such currencies.
        if (worldId == 0) {
            platform::LogError("ADD TO CURRENCY FAILED. UNHANDLED PIGGY BANK");
            return;
        }
        SetPiggyBank(worldId, GetPiggyBankValueForWorld(worldId) + static_cast<float>(amount) * kPiggyBankShare);
    }
    SetCurrencyOwned(currencyType, AddToBalance(GetCurrencyOwned(currencyType), amount), true);
}

void PersistentDataManager::ResetPiggyBankForWorld(int worldId) {
    SetPiggyBank(worldId, m_basePigValue);
}

void PersistentDataManager::SetPiggyBank(int worldId, float value) {
    // Caps the value at the top only. A bank at 5 below the maximum that receives 10 ends exactly
    // at the maximum, which IsPiggyBankFull counts as full.
    m_gameProgress.PiggyBank(worldId) = std::min(value, kPiggyBankMax);
    SaveGameProgress(true);
    piggyBankAmountUpdatedAction.Raise(worldId);
}

// Permanent upgrades and perks

int PersistentDataManager::GetTowerUpgradeLevel(int worldId, TowerType towerType) const {
    return GetUpgradeLevel(m_towerUpgradeData.m_upgradeDataEntries, worldId, &TowerUpgradeDataEntry::towerType,
                           towerType);
}

// A tower that was never upgraded counts as 0, so the result rises above 0 only when each tower
// considered has an upgrade.
int PersistentDataManager::GetLowestTowerUpgradeLevel(int worldId) const {
    int lowest = std::numeric_limits<int>::max();
    for (TowerType kind : StaticDataManager::kUpgradableTowers) {
        // Worlds 1 to 4 leave this tower out; its level of 0 there would hold the result at 0.
        if (kind == TowerType::JackOBlaster && worldId < kFirstWorldWithJackOBlaster) continue;
        lowest = std::min(lowest, GetTowerUpgradeLevel(worldId, kind));
    }
    return lowest;
}

// No tower is skipped here, unlike in the lowest level above, since one without upgrades adds 0 to
// the sum.
int PersistentDataManager::GetTotalTowerUpgrades(int worldId) const {
    double total = 0;
    for (TowerType kind : StaticDataManager::kUpgradableTowers) total += GetTowerUpgradeLevel(worldId, kind);
    return TruncateToInt(total);
}

int PersistentDataManager::GetPerkUpgradeLevel(int worldId, PrestigePerkType perkType) const {
    return GetUpgradeLevel(m_perkUpgradeData.m_upgradeDataEntries, worldId, &PerkUpgradeDataEntry::perkType, perkType);
}

void PersistentDataManager::SetTowerUpgradeLevel(int worldId, TowerType towerType, int upgradeLevel, bool save) {
    SetUpgradeLevel(m_towerUpgradeData.m_upgradeDataEntries, worldId, &TowerUpgradeDataEntry::towerType, towerType,
                    upgradeLevel);
    if (save) SaveTowerUpgrades(true);
}

void PersistentDataManager::SetPerkUpgradeLevel(int worldId, PrestigePerkType perkType, int upgradeLevel, bool save) {
    SetUpgradeLevel(m_perkUpgradeData.m_upgradeDataEntries, worldId, &PerkUpgradeDataEntry::perkType, perkType,
                    upgradeLevel);
    if (save) SaveCurrencies(true);
}

// Drops the entries of every world, whereas PrestigeResetTowerUpgrades sets those of a single
// world to 0.
void PersistentDataManager::ResetTowerUpgrades() {
    m_towerUpgradeData = {};
    SaveTowerUpgrades(true);
}

// Restarting a world

std::int64_t PersistentDataManager::GetPrestigeCount(int worldId) const {
    // The count is kept as a currency of its own, so it is stored and saved with the balances.
    return GetCurrencyOwned(CurrencyHelper::GetPrestigeCountCurrencyTypeForWorldId(worldId));
}

// Computes from the current balance and tower levels and changes nothing, so it can serve as a
// preview. Once those are reset the result is no longer the one that was earned.
std::int64_t PersistentDataManager::GetPrestigeOrbsForWorldCurrency(int worldId) const {
    return StaticDataManager::GetPrestigeCurrencyToWorldCurrencyExchangeAmount(
        worldId, GetCurrencyOwned(CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(worldId)),
        GetTotalTowerUpgrades(worldId), GetTowerUpgradeLevel(worldId, TowerType::Blaster));
}

bool PersistentDataManager::ActivatePrestige(int worldId) {
    if (!IsWorld(worldId)) {
        platform::LogError("TRYING TO PRESTIGE AN UNHANDLED WORLD {}", worldId);
        return false;
    }
    // Its orbs are paid for what it resets, which lies in other files: paid without the reset, they could be paid
    // again; reset without the pay, they would be lost.
    return SaveTogether([&] {
        AddToCurrencyOwned(CurrencyHelper::GetPrestigeCountCurrencyTypeForWorldId(worldId), 1, false);

        // Must come before the resets below, because both parts are worked out from the unspent
        // currency and the tower levels that they clear.
        const std::int64_t orbs =
            GetPrestigeOrbsForWorldCurrency(worldId) +
            StaticDataManager::GetPrestigeCurrencyToTowerUpgradesExchangeAmount(GetTotalTowerUpgrades(worldId));
        // The sum is 64 bits wide but AddToCurrencyOwned takes an int, hence the conversion.
        AddToCurrencyOwned(CurrencyHelper::GetPrestigeUpgradeCurrencyTypeForWorldId(worldId),
                           TruncateToInt(static_cast<double>(orbs)), false);

        PrestigeResetLevelSlots(worldId);
        // This also saves the level slots reset just before, which PrestigeResetLevelSlots leaves
        // in memory. In the other order their reset would not reach the progress file here.
        SetChallengeModeNotInProgress(worldId);
        PrestigeResetTowerUpgrades(worldId);
        // Sets the balance instead of subtracting, so whatever was unspent is gone: world 1
        // restarts with 500 and the others with 0.
        SetCurrencyOwned(CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(worldId),
                         worldId == 1 ? kJadeAfterPrestige : 0, true);
    });
}

// Resets the slots that have a record and creates none. The first one ends up unlocked, the rest
// locked, all without stars. The caller has to save.
void PersistentDataManager::PrestigeResetLevelSlots(int worldId) {
    for (int position = 1; position <= kLevelsPerWorld; ++position) {
        if (LevelSlotInfo* slot = m_gameProgress.FindSlot(LevelSlot(worldId, position))) {
            slot->unlocked = position == 1;
            slot->numStarsEarned = 0;
        }
    }
}

void PersistentDataManager::PrestigeResetTowerUpgrades(int worldId) {
    for (TowerUpgradeDataEntry& entry : m_towerUpgradeData.m_upgradeDataEntries) {
        if (entry.worldId == worldId) entry.upgradeLevel = 0;
    }
    SaveTowerUpgrades(true);
}

// Balance

int PersistentDataManager::GetRecommendedUpgradeLevel(int worldId) const {
    // Subtracting the world's base slot leaves the level's position: slot 107 in world 1 gives 7.
    // This holds only while the current slot lies in the given world.
    return GlobalData::Instance()._currentLevelSlot - LevelSlot(worldId, 0);
}

int PersistentDataManager::GetChallengeModeRecommendedUpgradeLevel(int worldId) const {
    // Level 3 of a run gives 3 * 2 + 16 = 22.
    return GetChallengeModeCurrentLevelNumber(worldId) * 2 + 16;
}

int PersistentDataManager::GetRecommendedUpgradeLevel(int worldId, LevelMode mode) const {
    // A mastery challenge does not set the flag tested here by itself, so it uses the position of
    // its level.
    return mode.isChallengeModeLevel ? GetChallengeModeRecommendedUpgradeLevel(worldId)
                                     : GetRecommendedUpgradeLevel(worldId);
}

int PersistentDataManager::GetChallengeModePowerUpCost(int worldId, LevelMode mode) const {
    const double pickup =
        StaticDataManager::GetWorldCurrencyToastAmount(GetRecommendedUpgradeLevel(worldId, mode), false);
    // Multiplied before the conversion to int, so fractions of a pickup count: 2.5 each gives 25,
    // not 20.
    return TruncateToInt(kPickupsPerPowerUp * pickup);
}

float PersistentDataManager::GetDamageScalar(const Zi2LevelDef& def, LevelMode mode, TowerType towerType) const {
    // The world comes from the level's definition but the slot from GlobalData, so the definition
    // passed in must be that of the running level.
    const int worldId = StaticDataManager::GetWorldId(def.levelID);
    const DamageContext context{
        .mode = mode,
        .levelSlot = GlobalData::Instance()._currentLevelSlot,
        .recommendedUpgradeLevel = GetRecommendedUpgradeLevel(worldId, mode),
        .ownsOrbs = GetCurrencyOwned(CurrencyHelper::GetPrestigeUpgradeCurrencyTypeForWorldId(worldId)) != 0,
        .twists = def.m_twistList,
    };
    return StaticDataManager::GetDamageScalar(worldId, towerType, GetTowerUpgradeLevel(worldId, towerType), context);
}

// Daily rewards

CurrencyType PersistentDataManager::GetDailyBonusCurrencyType(int day) const {
    return StaticDataManager::GetDailyBonusCurrencyType(
        day, [this](int slot) { return IsLevelSlotUnlocked(slot) || GetPrestigeCount(WorldOfSlot(slot)) > 0; });
}

// Day and date go out in one write, so the file cannot hold a new day with an old date.
void PersistentDataManager::SetDailyRewardsLastDayAndDateCollected(int day, SaveDate dateCollected) {
    m_gameProgress.m_dailyRewardsLastDayCollected = day;
    m_gameProgress.m_dailyRewardsLastDateCollected = dateCollected;
    SaveGameProgress(true);
}

// Games in progress

void PersistentDataManager::SaveGameInProgress(const GameInProgressData& game, LevelMode mode) const {
    if (m_phaseChangeInProgress || game.levelID == kEditorLevelId) return;
    SnapshotFile::ForLevel(game.levelID, mode).Write(game);
}

void PersistentDataManager::ClearGameInProgress(int levelId, LevelMode mode) const {
    if (levelId != kEditorLevelId) SnapshotFile::ForLevel(levelId, mode).Clear();
}

bool PersistentDataManager::IsGameInProgress() const {
    // A reference to the hand-off field, so the read replaces whatever was there, and an
    // unreadable snapshot empties it. The resume flag is left alone. Challenge snapshots are not
    // looked at.
    std::optional<GameInProgressData>& game = GlobalData::Instance()._gameInProgressData;
    game = SnapshotFile::Plain().ReadLive();
    return game.has_value();
}

void PersistentDataManager::LoadGameInProgress() const {
    // With nothing to resume this does nothing, as a plain game has no in-progress flag to clear.
    Resume(SnapshotFile::Plain(), {});
}

void PersistentDataManager::LoadChallengeModeGameInProgress(int worldId) {
    // When the snapshot is gone or unreadable, the run's flag is cleared and saved, so the records
    // stop claiming a run that cannot be resumed.
    if (!Resume(SnapshotFile::StarChallenge(worldId), {.isChallengeModeLevel = true}))
        SetChallengeModeNotInProgress(worldId);
}

void PersistentDataManager::LoadMasteryChallengeModeGameInProgress(int worldId) {
    if (!Resume(SnapshotFile::MasteryChallenge(worldId), {.isMasteryChallengeModeLevel = true})) {
        SetMasteryChallengeModeNotInProgress(worldId);
    }
}

std::string PersistentDataManager::GetGameInProgressAsJson() const {
    return SnapshotFile::Plain().Text();
}

std::string PersistentDataManager::GetStarChallengeGameInProgressAsJson(int worldId) const {
    return SnapshotFile::StarChallenge(worldId).Text();
}

std::string PersistentDataManager::GetMasteryChallengeGameInProgressAsJson(int worldId) const {
    return SnapshotFile::MasteryChallenge(worldId).Text();
}
