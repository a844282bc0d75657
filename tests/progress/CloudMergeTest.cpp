/*
 * Checks how a cloud document is written from the local store and merged back into it. Each test
 * plays on the one shared PersistentDataManager: DocumentOf lets another device play, takes its
 * document and wipes the store, after which the local device plays and CloudMerge joins the two.
 * World by world, the side with more restarts wins, and with equal restarts the better of each
 * value is kept. A merge is all or nothing, both for a bad document, which throws, and for a save
 * that fails.
 */
#include "core/data/Binary.h"
#include "progress/PersistentDataManager.h"
#include "progress/cloud/CloudMerge.h"
#include "progress/cloud/CloudSave.h"
#include "support/CoreTest.h"
#include "support/FileFaults.h"

namespace {

using enum CurrencyType;
using testing::ElementsAre;
using testing::HasSubstr;

// Tells a locked level from an open one without stars, which has 0.
constexpr int kLocked = -1;

PersistentDataManager& Store() {
    return PersistentDataManager::instance();
}

// Fills the world's levels from the first one on. Each level given is unlocked, even with 0 stars,
// and those after the list are left as they are.
void SetStars(int worldId, const std::vector<int>& stars) {
    int slot = LevelSlot(worldId, 1);
    for (const int earned : stars) {
        Store().UnlockLevelSlot(slot, false);
        Store().SetNumStarsEarned(slot++, earned, false, true);
    }
}

/// Of the world's first five levels.
std::vector<int> Stars(int worldId) {
    // Gives -1 for a locked level, so {3, 0} set on a new world reads as 3, 0, -1, -1, -1.
    std::vector<int> stars;
    for (int slot = LevelSlot(worldId, 1); slot <= LevelSlot(worldId, 5); ++slot) {
        stars.push_back(Store().IsLevelSlotUnlocked(slot) ? Store().GetNumStarsEarned(slot) : kLocked);
    }
    return stars;
}

// Plays two devices, one after the other, on a single store and data folder.
class CloudMergeTest : public CoreTest {
protected:
    /// The document of another device, which has played as `play` says.
    static std::string DocumentOf(const std::function<void()>& play) {
        // Call this before the local device plays: anything already in the store would end up in
        // the document and then be wiped. Memory and files are both cleared, so the document is
        // all that remains of the other device.
        play();
        std::string document = GenerateFullSaveDataJson();
        Store() = {};
        for (const std::string& file : platform::ListFiles(platform::DataFolder())) {
            platform::DeleteFile(platform::DataPath(file));
        }
        return document;
    }

    CloudMerge merge;
};

TEST_F(CloudMergeTest, TheDocumentHoldsEachRecordAsText) {
    SetStars(1, {3, 1});
    Store().UnlockLevelSlot(120, false);
    Store().SetNumStarsEarned(120, 4, false, true);
    Store().SetTowerUpgradeLevel(2, TowerType::Blaster, 6, false);
    Store().SetTowerUpgradeLevel(9, TowerType::Blaster, 7, false);
    Store().SetPerkUpgradeLevel(1, PrestigePerkType::BonusWorldCurrency, 2, false);

    // Each level has two bits for up to 3 stars: level 1 fills bits 0 and 1, and level 2 starts at
    // bit 2. Slot 120 is level 20, whose bits start at 2 * 19 = 38. Its fourth star is a bit of
    // its own, 59, which is 40 + 19.
    const std::uint64_t packed = 3 | 1 << 2 | 3ULL << 38 | 1ULL << 59;
    EXPECT_THAT(GenerateGameProgressCloudJson(),
                testing::StartsWith(fmt::format(R"({{"encodedStarsPerWorld":[{},0,0,0,0,0,0,0],)", packed)));
    // No reward has been collected yet, which the store holds as -1 and the document as the
    // unsigned byte 255.
    EXPECT_THAT(GenerateGameProgressCloudJson(), HasSubstr(R"("dailyRewardsLastDayCollected":255,)"));
    // The Blaster's level 6 comes second in its world's list. World 9 is in no list, so setting it
    // only logs an error.
    EXPECT_THAT(GenerateShopAndUpgradesCloudJson(), HasSubstr(R"("UW2":[0,6,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"UW3")"));
    EXPECT_TRUE(WasLogged("SAVE TOWER UPGRADES ERROR: Unhandled worldId: 9"));
    EXPECT_THAT(GenerateCurrenciesCloudJson(), HasSubstr(R"(0],"pw1":[0,2],"pw2")"));
    EXPECT_THAT(GenerateFullSaveDataJson(),
                testing::MatchesRegex(R"(\{"ProgressData":"\{.*","ShopAndUpgradesData":"\{.*","CurrencyData":"\{.*)"));
}

TEST_F(CloudMergeTest, TheSideThatHasRestartedAWorldMoreOftenWinsIt) {
    struct Case {
        int localRestarts;
        std::vector<int> stars;
        std::array<std::int64_t, 5> values;  // Amber, orbs, perk, Blaster, Crossbow
    };
    // The cloud has restarted world 2 once. With 0 local restarts the cloud's values replace the
    // local ones, even where they are lower, such as 10 Amber for 50. With 1 on each side the
    // higher of each value wins: stars 4, 1 and 1, 2, 3, 0 become 4, 2, 3, 0. With 2 the local
    // values stay. In the first case level 3 opens because level 2 has a star.
    const Case cases[]{{0, {4, 1, 0, kLocked, kLocked}, {10, 90, 1, 2, 8}},
                       {1, {4, 2, 3, 0, kLocked}, {50, 90, 3, 5, 8}},
                       {2, {1, 2, 3, 0, kLocked}, {50, 20, 3, 5, 0}}};
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.localRestarts);
        // Plays nothing; it is called only to wipe what the previous case has left.
        DocumentOf([] {});
        const std::string cloud = DocumentOf([] {
            Store().SetCurrencyOwned(PrestigeCountW2, 1, false);
            SetStars(2, {4, 1});
            Store().SetCurrencyOwned(Amber, 10, false);
            Store().SetCurrencyOwned(OrbW2, 90, false);
            Store().SetCurrencyOwned(Darkstone, 99, false);
            Store().SetPerkUpgradeLevel(2, PrestigePerkType::CoinBonus, 1, false);
            Store().SetTowerUpgradeLevel(2, TowerType::Blaster, 2, false);
            Store().SetTowerUpgradeLevel(2, TowerType::Crossbow, 8, false);
            Store().SetChallengeModeHighScore(2, 30);
            Store().SetMasteryChallengeModeHighScore(2, 5);
        });
        Store().SetCurrencyOwned(PrestigeCountW2, expected.localRestarts, false);
        SetStars(2, {1, 2, 3, 0});
        SetStars(3, {2, 0});
        Store().SetCurrencyOwned(Amber, 50, false);
        Store().SetCurrencyOwned(OrbW2, 20, false);
        Store().SetPerkUpgradeLevel(2, PrestigePerkType::CoinBonus, 3, false);
        Store().SetTowerUpgradeLevel(2, TowerType::Blaster, 5, false);
        Store().SetMasteryChallengeModeHighScore(2, 40);
        {
            // Merging must not ask for an upload. The subscription ends with this block, before
            // the restart.
            const Subscription upload = Store().cloudOpRequested.Subscribe([](CloudOp) { ADD_FAILURE(); });
            merge.UpdateLocalSaveDataWithCloudFileJson(cloud);
        }
        // From here on the values come from the files, so the merge must have been saved and not
        // just applied in memory.
        RestartApp();

        EXPECT_EQ(Stars(2), expected.stars);
        EXPECT_THAT(expected.values, ElementsAre(Store().GetCurrencyOwned(Amber), Store().GetCurrencyOwned(OrbW2),
                                                 Store().GetPerkUpgradeLevel(2, PrestigePerkType::CoinBonus),
                                                 Store().GetTowerUpgradeLevel(2, TowerType::Blaster),
                                                 Store().GetTowerUpgradeLevel(2, TowerType::Crossbow)));
        EXPECT_EQ(Store().GetPrestigeCount(2), std::max(expected.localRestarts, 1));
        // High scores take the higher value whoever wins the world: 30 comes from the cloud and 40
        // from this device.
        EXPECT_EQ(Store().GetChallengeModeHighScore(2), 30);
        EXPECT_EQ(Store().GetMasteryChallengeModeHighScore(2), 40);
        // The other device's 99 Darkstone is not taken over.
        EXPECT_EQ(Store().GetCurrencyOwned(Darkstone), 0);
        EXPECT_THAT(Stars(3), ElementsAre(2, 0, kLocked, kLocked, kLocked));
    }
}

TEST_F(CloudMergeTest, AMergeIsSavedWholeOrNotAtAll) {
    const std::string cloud = DocumentOf([] {
        Store().SetCurrencyOwned(PrestigeCountW2, 1, false);
        Store().SetCurrencyOwned(OrbW2, 90, false);
        SetStars(2, {1});
        Store().SetTowerUpgradeLevel(2, TowerType::Blaster, 2, false);
    });
    // More stars and a higher tower level than the cloud has, but fewer restarts, so a complete
    // merge lowers them. Each of the four values changes, and a half-finished merge would match
    // neither text.
    SetStars(2, {3, 3, 3});
    Store().SetCurrencyOwned(OrbW2, 20, false);
    Store().SetTowerUpgradeLevel(2, TowerType::Blaster, 9, false);
    Store().SaveGameProgress(false);
    Store().SaveCurrencies(false);
    Store().SaveTowerUpgrades(false);
    // The bytes of every file in the data folder, to be written back before each fault so that all
    // rounds start alike.
    std::map<std::string, std::string> profile;
    for (const std::string& name : platform::ListFiles(platform::DataFolder()))
        profile[name] = platform::ReadFile(platform::DataPath(name)).value();
    const auto world = [] {
        return fmt::format("{} {} {} {}", Store().GetPrestigeCount(2), Store().GetCurrencyOwned(OrbW2),
                           fmt::join(Stars(2), ","), Store().GetTowerUpgradeLevel(2, TowerType::Blaster));
    };
    const std::string before = world();
    ASSERT_EQ(before, "0 20 3,3,3,-1,-1 9");
    const std::string merged = "1 90 1,0,-1,-1,-1 2";

    for (FileFaults faults; faults.Next();) {
        SCOPED_TRACE(faults.Name());
        for (const auto& [name, bytes] : profile) platform::SaveFile(platform::DataPath(name), bytes);
        RestartApp();
        // A new object for each round, so nothing remembered from an earlier merge can affect this
        // one.
        CloudMerge fresh;
        faults.Arm();
        const bool saved = fresh.UpdateLocalSaveDataWithCloudFileJson(cloud);
        faults.Disarm();
        // Read before the restart: the game must already show what the result says, and the files
        // must then give the same again.
        const std::string shown = world();
        EXPECT_EQ(shown, saved ? merged : before);
        RestartApp();
        EXPECT_EQ(world(), shown);
    }
}

TEST_F(CloudMergeTest, WorldSevenStaysLockedBehindItsFirstLevel) {
    // Unlocks three levels, but the first has no stars. Merging the device's own document is
    // enough to lock the ones behind it.
    SetStars(7, {0, 2, 0});
    merge.UpdateLocalSaveDataWithCloudFileJson(GenerateFullSaveDataJson());
    EXPECT_THAT(Stars(7), ElementsAre(0, kLocked, kLocked, kLocked, kLocked));
}

TEST_F(CloudMergeTest, PiggyBanksAndDailyRewardsTakeTheHigherValueAndNeverStaysNever) {
    // Both sides say never. The 255 in the document has to come back as -1 and not win as the
    // higher day.
    merge.UpdateLocalSaveDataWithCloudFileJson(GenerateFullSaveDataJson());
    EXPECT_EQ(Store().GetDailyRewardsLastDayCollected(), -1);

    // A date with the top bit set. As a plain signed number it lies far below the local 500, and
    // yet it must be the one kept, with that bit intact.
    const SaveDate markedLocal{std::numeric_limits<std::int64_t>::min() + 900};
    Store().SetDailyRewardsLastDayAndDateCollected(2, {500});
    // The record is a nested object here instead of text; both forms can be read.
    merge.UpdateLocalSaveDataWithCloudFileJson(fmt::format(
        R"({{"ProgressData":{{"challengeModeHighScorePerWorld":[0,0,0],"currentPiggyBankValues":[9e9,10,4000.1],
            "dailyRewardsLastDayCollected":4,"dailyRewardsLastDateCollected":{}}}}})",
        markedLocal.binary));
    // The 9e9 is cut down to 200000. The 4000.1 shows as a whole 4000 in the game, while the
    // document keeps the fraction.
    EXPECT_EQ(Store().GetPiggyBankValueForWorld(1), 200000);
    EXPECT_EQ(Store().GetPiggyBankValueForWorld(2), 4000);
    EXPECT_EQ(ReadCloudDocument(GenerateFullSaveDataJson()).progress->currentPiggyBankValues[2], 4000.1f);
    EXPECT_EQ(Store().GetDailyRewardsLastDayCollected(), 4);
    EXPECT_EQ(Store().GetDailyRewardsLastDateCollected(), markedLocal);
}

TEST_F(CloudMergeTest, ADocumentThatIsWrongAnywhereMergesNothing) {
    // One restart more than the local device has, so if any part of such a document got through,
    // world 1 would visibly change.
    const std::string restarted = DocumentOf([] { Store().SetCurrencyOwned(PrestigeCountW1, 1, false); });
    SetStars(1, {3, 3});
    Store().SetCurrencyOwned(Jade, 700, false);
    const std::string before = GenerateFullSaveDataJson();

    // Valid JSON that is no object, 100,000 open brackets, and then the good document cut off at
    // every seventh character.
    std::vector<std::string> documents{"null", "[]", std::string(100000, '[')};
    for (std::size_t length = 0; length < restarted.size(); length += 7)
        documents.push_back(restarted.substr(0, length));
    for (const char* member :
         {R"("ProgressData":7)", R"("ProgressData":"{\"encodedStarsPerWorld\":[1,")",
          R"("ProgressData":{"encodedStarsPerWorld":[1.5]})", R"("ProgressData":{"encodedStarsPerWorld":[-1]})",
          R"("ProgressData":{"encodedStarsPerWorld":[0,0,0,0,0,0,0,0,0]})",
          R"("ProgressData":{"currentPiggyBankValues":[1e300]})",
          R"("ProgressData":{"dailyRewardsLastDayCollected":256})", R"("ShopAndUpgradesData":{"UW1":"high"})",
          R"("ShopAndUpgradesData":{"UW1":[-4]})",
          R"("ShopAndUpgradesData":{"UW8":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]})"}) {
        // The bad record follows valid balances, so a merge that applied records as it read them
        // would already have changed something.
        documents.push_back(fmt::format(R"({{"CurrencyData":{{"currencyBalances":[0,0,0,0,1]}},{}}})", member));
    }
    for (const std::string& document : documents) {
        EXPECT_THROW(merge.UpdateLocalSaveDataWithCloudFileJson(document), FormatError) << document.substr(0, 120);
    }
    // Compares the whole document, which covers everything that a merge could have touched.
    EXPECT_EQ(GenerateFullSaveDataJson(), before);
}

TEST_F(CloudMergeTest, ADeviceWithDamagedValuesStillWritesADocumentThatOthersRead) {
    const std::string document = DocumentOf([] {
        SetStars(1, {3, 2});
        // Negative values like these would make a reader refuse the document, as it does the -4 in
        // the test above, so they must not be written as they are.
        Store().SetChallengeModeHighScore(1, -5);
        Store().SetTowerUpgradeLevel(1, TowerType::Blaster, -1, false);
        Store().SetPerkUpgradeLevel(1, PrestigePerkType::CoinBonus, -1, false);
    });
    // Reading it back does not throw, and the stars arrive. Level 3 is open with 0 stars because
    // level 2 has some.
    CloudMerge{}.UpdateLocalSaveDataWithCloudFileJson(document);
    EXPECT_THAT(Stars(1), ElementsAre(3, 2, 0, kLocked, kLocked));
}

}  // namespace
