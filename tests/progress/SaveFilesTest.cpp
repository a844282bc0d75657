/*
 * Pins the on-disk formats of progress, tower upgrades and currencies, and how the store behaves
 * when those files are old, damaged or cannot be written. Tests write raw bytes or set values
 * through the store, restart the app to force a reload, and compare what comes back. Progress is a
 * binary record with a leading version number, while the other two files are JSON. Exact byte and
 * text comparisons are deliberate here, since a changed layout would stop existing saves from
 * loading.
 */
#include "progress/PersistentDataManager.h"
#include "support/Bytes.h"
#include "support/CoreTest.h"

namespace {

using SaveFiles = CoreTest;

// The progress file is binary; the two below hold JSON.
constexpr const char* kProgress = "roruze2_1001d.dat";
constexpr const char* kUpgrades = "tu_1001.dat";
constexpr const char* kCurrencies = "curr_1001.dat";

PersistentDataManager& Store() {
    return PersistentDataManager::instance();
}

/// Slot 102 with three stars, slot 301 locked, and a star challenge of world 2 under way.
std::string VeteranFile(int version) {
    // A slot takes 9 bytes: id, one byte for unlocked, stars. With version and count in bytes 0 to
    // 7, the slots start at 8 and 17 and the number of runs sits at 26, which are the offsets the
    // damage test patches.
    Bytes file;
    file.Ints({version, 2}).Ints({102}).Hex("01").Ints({3}).Ints({301}).Hex("00").Ints({0});
    // A run is 13 bytes, one flag and three integers: world, current level, stars. Two empty runs
    // put this one at index 2, and seven more make ten. The closing integers are a list of one
    // high score: world 2, 40.
    file.Ints({10}).Hex("00", 2 * 13).Hex("01").Ints({2, 5, 11}).Hex("00", 7 * 13).Ints({1, 2, 40});
    file.Ints({6}).Hex("0080B5F7F57F9F88");  // day 6, on 1970-01-01, local
    file.Ints({10})
        .Hex(
            "00007A45"
            "00247449")
        .Hex("00007A45", 8);  // world 2's piggy bank holds a million
    // Version 2 appends the mastery runs, again ten but with no count in front, followed by their
    // high scores.
    if (version >= 2) file.Hex("00", 3 * 13).Hex("01").Ints({3, 1, 2}).Hex("00", 6 * 13).Ints({1, 3, 60});
    return file.str();
}

TEST_F(SaveFiles, ANewPlayersFilesAreExactlyThese) {
    EXPECT_FALSE(Store().HasAnySavedProgress());
    Store().SaveGameProgress(false);
    Store().SaveTowerUpgrades(false);
    Store().SaveCurrencies(false);

    Bytes progress;
    progress.Ints({2, 8});
    for (int slot = 101; slot <= 801; slot += 100) progress.Ints({slot}).Hex("01").Ints({0});
    progress.Ints({10}).Hex("00", 130).Ints({0, -1, 0, 0, 10}).Hex("00007A45", 10).Hex("00", 130).Ints({0});
    // 8 for the header, 8 x 9 for slots, 4 + 130 for runs, 20 for five integers, 40 for piggy
    // banks, 130 for mastery runs and 4 for an empty score list make 408.
    EXPECT_EQ(progress.str().size(), 408U);
    EXPECT_EQ(ReadData(kProgress), progress.str());
    EXPECT_EQ(ReadData(kUpgrades), R"({"m_upgradeDataEntries":[]})");
    EXPECT_EQ(ReadData(kCurrencies), R"({"currencyInfos":[],"perkInfos":[]})");
    EXPECT_TRUE(Store().HasAnySavedProgress());
}

TEST_F(SaveFiles, BothVersionsOfTheProgressFileLoadAndSurviveASave) {
    for (int version : {1, 2}) {
        WriteData(kProgress, VeteranFile(version));
        // The first pass reads the handmade file and saves it; the second reads what that save
        // wrote.
        for (int run = 0; run < 2; ++run) {
            RestartApp();
            EXPECT_EQ(Store().GetNumStarsEarned(102), 3);
            // Slot 201 is absent from the file, yet the first slot of a world is open by default.
            // Slot 301 is listed as locked, and that entry wins.
            EXPECT_TRUE(Store().IsLevelSlotUnlocked(201));
            EXPECT_FALSE(Store().IsLevelSlotUnlocked(301));
            EXPECT_EQ(Store().GetChallengeModeCurrentLevelNumber(2), 5);
            EXPECT_EQ(Store().GetChallengeModeStarsEarnedSoFarThisRun(2), 11);
            EXPECT_EQ(Store().GetChallengeModeHighScore(2), 40);
            EXPECT_EQ(Store().GetDailyRewardsLastDayCollected(), 6);
            EXPECT_EQ(Store().GetDailyRewardsLastDateCollected(), SaveDate::FromLocalTime({}));
            // The file holds a million, so this also checks the ceiling of 200,000.
            EXPECT_EQ(Store().GetPiggyBankValueForWorld(2), 200000);
            EXPECT_EQ(Store().GetMasteryChallengeModeStarsEarnedSoFarThisRun(3), version == 2 ? 2 : 0);
            EXPECT_EQ(Store().GetMasteryChallengeModeHighScore(3), version == 2 ? 60 : 0);
            Store().SaveGameProgress(false);
        }
    }
}

TEST_F(SaveFiles, JsonFilesListEntriesInTheOrderFirstSet) {
    Store().SetTowerUpgradeLevel(2, TowerType::Blaster, 4, true);
    Store().SetTowerUpgradeLevel(1, TowerType::Glue, 1, true);
    // Setting an existing entry again updates it in place, so world 2's Blaster stays first.
    Store().SetTowerUpgradeLevel(2, TowerType::Blaster, 5, true);
    Store().SetCurrencyOwned(CurrencyType::OrbW1, 42, true);
    // Too large for 32 bits, so the amount has to stay 64-bit in memory and in the file.
    Store().SetCurrencyOwned(CurrencyType::Jade, 3'000'000'000, true);
    Store().SetPerkUpgradeLevel(1, PrestigePerkType::CoinBonus, 2, true);
    EXPECT_EQ(ReadData(kUpgrades), R"({"m_upgradeDataEntries":[{"worldId":2,"towerType":1,"upgradeLevel":5},)"
                                   R"({"worldId":1,"towerType":0,"upgradeLevel":1}]})");
    EXPECT_EQ(ReadData(kCurrencies),
              R"({"currencyInfos":[{"currencyType":7,"amount":42},{"currencyType":0,"amount":3000000000}],)"
              R"("perkInfos":[{"worldId":1,"perkType":0,"upgradeLevel":2}]})");
    RestartApp();
    EXPECT_EQ(Store().GetTowerUpgradeLevel(2, TowerType::Blaster), 5);
    EXPECT_EQ(Store().GetCurrencyOwned(CurrencyType::Jade), 3'000'000'000);
    EXPECT_EQ(Store().GetPerkUpgradeLevel(1, PrestigePerkType::CoinBonus), 2);
}

TEST_F(SaveFiles, UnknownAndMissingKeysAreTolerated) {
    // Without a currencyType the entry falls back to 0, which is Jade.
    WriteData(kCurrencies, R"({"later":[1],"currencyInfos":[{"amount":15,"colour":"green"}]})");
    EXPECT_EQ(Store().GetCurrencyOwned(CurrencyType::Jade), 15);
}

TEST_F(SaveFiles, ADamagedFileIsKeptAsideAndTheOthersStillLoad) {
    const std::pair<std::string, std::string> damaged[] = {
        {kProgress, VeteranFile(2).substr(0, 300)},
        {kProgress, Patched(VeteranFile(2), 4, 2'000'000'000)},  // the number of slots
        {kProgress, Patched(VeteranFile(2), 17, 102)},           // a slot twice
        {kProgress, Patched(VeteranFile(2), 26, 11)},            // the number of runs
        {kUpgrades, R"({"m_upgradeDataEntries":[{"worldId":1,)"},
        {kUpgrades, R"({"m_upgradeDataEntries":[{"upgradeLevel":4294967296}]})"},
        {kCurrencies, R"({"currencyInfos":[{"amount":1},{"amount":2}]})"},
        {kCurrencies, R"({"currencyInfos":[{"amount":"many"}]})"},
        {kCurrencies, std::string(100'000, '[') + std::string(100'000, ']')},
    };
    for (const auto& [name, bytes] : damaged) {
        // All three files are valid before one is overwritten, so a zero below can come only from
        // the damaged file.
        WriteData(kProgress, VeteranFile(2));
        WriteData(kUpgrades, R"({"m_upgradeDataEntries":[{"worldId":1,"towerType":1,"upgradeLevel":3}]})");
        WriteData(kCurrencies, R"({"currencyInfos":[{"currencyType":0,"amount":3}]})");
        WriteData(name, bytes);
        RestartApp();

        EXPECT_EQ(Store().GetNumStarsEarned(102), name == kProgress ? 0 : 3);
        EXPECT_EQ(Store().GetTowerUpgradeLevel(1, TowerType::Blaster), name == kUpgrades ? 0 : 3);
        EXPECT_EQ(Store().GetCurrencyOwned(CurrencyType::Jade), name == kCurrencies ? 0 : 3);
        EXPECT_TRUE(Store().IsLevelSlotUnlocked(101));
        EXPECT_TRUE(WasLogged(name + ": "));
        Store().ActivatePrestige(1);  // rewrites all three files
        EXPECT_EQ(ReadData(name + ".damaged"), bytes);
        // Several cases share a file name, and a copy left behind could hide that the next one was
        // not kept.
        platform::DeleteFile(platform::DataPath(name + ".damaged"));
    }
}

TEST_F(SaveFiles, AFullDiskLeavesTheOldFileAndTheNextSaveCatchesUp) {
    Store().UnlockLevelSlot(102, true);
    const auto before = ReadData(kProgress);
    // The first operation of the save succeeds and those after it fail, as when a disk fills up
    // midway.
    platform::FailFileOperations(2, 1000);
    Store().UnlockLevelSlot(103, true);
    EXPECT_TRUE(WasLogged(kProgress));
    EXPECT_EQ(ReadData(kProgress), before);

    platform::FailFileOperations(1, 0);
    // Slot 103 stayed unlocked in memory, so this successful save carries it to disk along with
    // 104.
    Store().UnlockLevelSlot(104, true);
    RestartApp();
    EXPECT_TRUE(Store().IsLevelSlotUnlocked(103));
}

TEST_F(SaveFiles, OneOddValueDoesNotCostTheWholeProgress) {
    Store().UnlockLevelSlot(102, false);
    Store().SetNumStarsEarned(102, 5, false, true);  // from a level whose goals give too many
    // The impossible level number comes back as 0, while the stars beside it and the rest of the
    // file survive.
    Store().SetChallengeModeInProgress(2, -7, 11);
    RestartApp();
    EXPECT_EQ(Store().GetNumStarsEarned(102), 5);
    EXPECT_EQ(Store().GetChallengeModeCurrentLevelNumber(2), 0);
    EXPECT_EQ(Store().GetChallengeModeStarsEarnedSoFarThisRun(2), 11);
}

}  // namespace
