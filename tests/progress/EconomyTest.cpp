/*
 * Drives the upgrade, shop, prestige and daily reward dialogs by tapping their buttons, and checks
 * both the text on screen and what the store holds afterwards. The fixture writes balances and
 * levels straight into the singleton store, then loads a scene for a chosen world, so the state
 * has to be set up before a dialog opens unless a test is about live updates. Several tests make
 * file operations fail during one tap and restart the app, to prove that a purchase or reward
 * reaches the disk whole or not at all.
 */
#include <gmock/gmock.h>

#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "core/text/NumberFormat.h"
#include "engine/widgets/Widgets.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "progress/PersistentDataManager.h"
#include "progress/economy/ConfirmPrestigeDialogManager.h"
#include "progress/economy/DailyItem.h"
#include "progress/economy/ShopDialogManager.h"
#include "progress/economy/TowerUpgradeListItem.h"
#include "progress/economy/UpgradeDialogManager.h"
#include "progress/legacy/DailyRewardDialogManager.h"
#include "support/FileFaults.h"
#include "support/Menus.h"

namespace {

using enum TowerType;

class Economy : public testing::Test {
protected:
    static PersistentDataManager& store() { return PersistentDataManager::instance(); }
    static std::int64_t Owned(CurrencyType currency) { return store().GetCurrencyOwned(currency); }
    // Replaces the balance rather than adding to it, so a test can state the exact amount a player
    // starts with.
    static void Give(CurrencyType currency, std::int64_t amount) { store().SetCurrencyOwned(currency, amount, true); }

    static void SetAllTowers(int worldId, int level) {
        for (TowerType kind : StaticDataManager::kUpgradableTowers) {
            store().SetTowerUpgradeLevel(worldId, kind, level, true);
        }
    }

    // The world id has to be in GlobalData before the scene loads, because LoadScene takes only
    // the scene name. The half second lets the dialog finish appearing before anything is tapped.
    void Open(std::string_view scene, int worldId) {
        GlobalData::Instance()._currentLevelSelectWorldId = worldId;
        app->LoadScene(scene);
        app->Wait(0.5f);
    }

    // Leaves the dialog open, so checks after a call, such as the one for "Orbs", look at the
    // world that was asked for last.
    std::vector<std::string> UpgradeRows(int worldId) {
        Open(UpgradeDialogManager::kSceneName, worldId);
        std::vector<std::string> names;
        for (const auto* row : FindComponents<UpgradeListItem>()) names.push_back(row->Object().Name());
        return names;
    }

    TestApp app;
};

TEST_F(Economy, TheUpgradesOnOfferGrowWithThePlayer) {
    store().SetTowerUpgradeLevel(1, Blaster, 5, true);
    EXPECT_THAT(UpgradeRows(1), testing::ElementsAre("Blaster"));
    EXPECT_EQ(FindShown("Orbs"), nullptr);
    // Level 6 is the threshold: at 5 Blaster stands alone, at 6 seven rows appear. World 4 has no
    // upgrades of its own here and still shows seven, so progress in world 1 counts there too.
    store().SetTowerUpgradeLevel(1, Blaster, 6, true);
    EXPECT_EQ(UpgradeRows(1).size(), 7U);
    EXPECT_EQ(UpgradeRows(4).size(), 7U);

    store().ActivatePrestige(5);
    EXPECT_THAT(UpgradeRows(5), testing::ElementsAre("Blaster", "Boomerang", "Shuriken", "JackOBlaster", "Flashlight",
                                                     "Crossbow", "PotOGold", "UFO", "BonusWorldCurrency", "CoinBonus"));
    EXPECT_NE(FindShown("Orbs"), nullptr);
    for (const auto* row : FindComponents<UpgradeListItem>()) EXPECT_TRUE(row->m_icon->sprite) << row->Object().Name();
}

TEST_F(Economy, AnUpgradeCostsItsPriceAndTheBarStartsAgainEveryTwentyLevels) {
    // Stored levels start at 0 and the screen adds one, so a stored 19 reads "Level 20" and fills
    // the twenty-step bar completely.
    SetAllTowers(2, 19);
    const int price = StaticDataManager::GetTowerUpgradeCostAmount(2, Blaster, 19);
    Give(CurrencyType::Amber, price - 1);
    Open(UpgradeDialogManager::kSceneName, 2);
    const Image& bar = *FindComponent<TowerUpgradeListItem>()->m_progressBarFill;
    // One unit short of the price, this tap must leave the level and the bar as they were.
    app->Tap("Blaster/Buy");
    EXPECT_EQ(TextOf("Blaster/Level"), "Level\n20");
    EXPECT_EQ(bar.fillAmount(), 1);
    EXPECT_EQ(FindShown("Blaster/PriceText")->Get<Text>().color, kRed);

    // The dialog is still open, so the row has to react to the new balance by itself. That also
    // keeps the reference to the bar valid.
    Give(CurrencyType::Amber, price);
    EXPECT_EQ(FindShown("Blaster/Unavailable"), nullptr);
    const Color before = bar.color;
    app->Tap("Blaster/Buy");
    EXPECT_EQ(TextOf("Blaster/Level"), "Level\n21");
    EXPECT_EQ(TextOf("Balance"), "0");
    // Displayed level 21 is the first step of a new bar: 1 / 20 = 0.05, drawn in another colour.
    EXPECT_FLOAT_EQ(bar.fillAmount(), 0.05f);
    EXPECT_NE(bar.color, before);
    EXPECT_NE(FindShown("Boomerang/Unavailable"), nullptr);
}

TEST_F(Economy, ATowerWaitsForTheLowestOneAndStopsAtAHundredWithoutATimeWarp) {
    Give(CurrencyType::Amber, 10'000'000);
    SetAllTowers(2, 15);
    store().SetTowerUpgradeLevel(2, Boomerang, 5, true);
    Open(UpgradeDialogManager::kSceneName, 2);
    // Blaster at 15 is ten above Boomerang at 5, and that lead blocks it. The message counts
    // displayed levels, so "Level 7" means a stored 6; one Boomerang purchase gets there and cuts
    // the lead to nine.
    app->Tap("Blaster/Buy");
    EXPECT_EQ(TextOf("Blaster/Limit"), "Further Upgrade Requires All Defenses At Level 7");
    app->Tap("Boomerang/Buy");
    EXPECT_EQ(FindShown("Blaster/Limit"), nullptr);
    EXPECT_EQ(store().GetTowerUpgradeLevel(2, Blaster), 15);

    SetAllTowers(2, 98);
    Open(UpgradeDialogManager::kSceneName, 2);
    // The first tap goes from 98 to 99, displayed as 100. The second is refused until the world
    // has a prestige count, which the open dialog picks up without being reloaded.
    app.Run("tap Blaster/Buy\ntap Blaster/Buy");
    EXPECT_EQ(TextOf("Blaster/Level"), "Level\n100");
    EXPECT_EQ(TextOf("Blaster/Limit"), "Further Upgrade Requires Time Warp");
    Give(CurrencyType::PrestigeCountW2, 1);
    app->Tap("Blaster/Buy");
    EXPECT_EQ(TextOf("Blaster/Level"), "Level\n101");
}

TEST_F(Economy, APurchaseIsStoredAndChargedTogetherOrNotAtAll) {
    constexpr int kRich = 1'000'000;
    // Perk rows are offered only after a prestige, so without this count there would be no
    // CoinBonus button to tap.
    Give(CurrencyType::PrestigeCountW1, 1);
    for (const char* button : {"Blaster/Buy", "CoinBonus/Buy"}) {
        // Adding both levels lets one check serve either button: a completed purchase gives 1,
        // whichever row was bought. Tower levels are kept in a different file from the balances,
        // while perk levels share the balances' file, so the two buttons exercise different saves.
        const auto levels = [] {
            return store().GetTowerUpgradeLevel(1, Blaster) +
                   store().GetPerkUpgradeLevel(1, PrestigePerkType::CoinBonus);
        };
        bool faultStruck = true;
        // Fails the first file operation of the purchase, then the second, and so on. The loop
        // ends with the first round in which the purchase finished before reaching the failing
        // operation, so it adapts to however many operations a save takes.
        for (int operation = 1; faultStruck; ++operation) {
            // An earlier round may have completed its purchase, so levels and balances are put
            // back before the next fault is set.
            SetAllTowers(1, 0);
            store().SetPerkUpgradeLevel(1, PrestigePerkType::CoinBonus, 0, true);
            Give(CurrencyType::Jade, kRich);
            Give(CurrencyType::OrbW1, kRich);
            Open(UpgradeDialogManager::kSceneName, 1);
            platform::FailFileOperations(operation);
            ScrollToAndTap(app.driver(), button);
            faultStruck = platform::FileOperationHasFailed();
            platform::FailFileOperations(1, 0);

            // Restarting discards what is in memory, so the checks below see only what reached the
            // disk.
            app.Restart();
            const bool charged = Owned(CurrencyType::Jade) + Owned(CurrencyType::OrbW1) < 2 * kRich;
            // A purchase without a fault must go through; otherwise a button that did nothing
            // would pass the check on levels.
            EXPECT_TRUE(charged || faultStruck);
            EXPECT_EQ(levels(), charged ? 1 : 0) << button << ", with operation " << operation << " failing";
        }
    }
}

TEST_F(Economy, TheCoinPerkEndsAtSixty) {
    Give(CurrencyType::PrestigeCountW3, 1);
    Give(CurrencyType::OrbW3, 100'000);
    store().SetPerkUpgradeLevel(3, PrestigePerkType::CoinBonus, 59, true);
    Open(UpgradeDialogManager::kSceneName, 3);
    EXPECT_EQ(TextOf("BonusWorldCurrency/Price"), "10");
    EXPECT_EQ(TextOf("BonusWorldCurrency/Gain"), "+1%");
    ScrollToAndTap(app.driver(), "CoinBonus/Buy");
    // The perk is already at 60 after the first tap, so this one must cost nothing. The balance
    // shows a single charge of 100,000 - 64,000 = 36,000, and the description gives 60 levels of
    // 25 coins, or 1,500.
    app->Tap("CoinBonus/Buy");
    EXPECT_EQ(Owned(CurrencyType::OrbW3), 64'000);
    EXPECT_EQ(TextOf("CoinBonus/Description"), "Each level starts with 1500 extra coins!");
    for (const char* part : {"CoinBonus/Price", "CoinBonus/Gain", "CoinBonus/Unavailable"}) {
        EXPECT_EQ(FindShown(part), nullptr) << part;
    }
}

TEST_F(Economy, ATimeWarpPaysTheOrbsThatItPromisedAndCancellingChangesNothing) {
    SetAllTowers(2, 20);
    Give(CurrencyType::Amber, 50'000);
    const auto ask = [&] {
        ConfirmPrestigeDialogManager::ShowConfirmPrestigeDialog(2);
        app->Wait(0.5f);
    };
    ask();
    app->Tap("Cancel");
    EXPECT_EQ(Owned(CurrencyType::Amber), 50'000);

    ask();
    // Eight upgradable towers at level 20 make 8 x 20 = 160.
    EXPECT_TRUE(ShowsText("160 Upgrades"));
    EXPECT_NE(TextOf("OrbsForBalance"), "0");
    // Read before confirming, because the dialog is gone once the world restarts. The player
    // starts with no orbs of this world, so the balance afterwards must equal the promised total.
    const std::string promised = TextOf("OrbsTotal");
    app->Tap("Yes! Restart World 2");
    EXPECT_EQ(FormatN0(Owned(CurrencyType::OrbW2)), promised);
    EXPECT_THAT(LoadedSceneNames(), testing::ElementsAre(kWorldSelectSceneName));
}

/// What the player has in a world, as the store holds it.
std::string WorldRecord(int worldId) {
    // Flattening the state into one string lets a test compare it whole and notice a half-applied
    // change. Balances cover all currencies, while slots, towers and the challenge flag belong to
    // the given world.
    auto& store = PersistentDataManager::instance();
    std::string record;
    for (CurrencyType currency : AllOf<CurrencyType>()) record += fmt::format("{} ", store.GetCurrencyOwned(currency));
    for (int position = 1; position <= kLevelsPerWorld; ++position) {
        const int slot = LevelSlot(worldId, position);
        record += fmt::format("{}{} ", store.IsLevelSlotUnlocked(slot) ? "+" : "-", store.GetNumStarsEarned(slot));
    }
    for (TowerType kind : StaticDataManager::kUpgradableTowers) {
        record += fmt::format("{} ", store.GetTowerUpgradeLevel(worldId, kind));
    }
    return record + fmt::format("{}", store.gameProgress().starChallenge.Run(worldId).m_challengeModeIsInProgress);
}

TEST_F(Economy, ATimeWarpIsSavedWholeOrSaysThatItFailedAndChangesNothing) {
    SetAllTowers(2, 20);
    Give(CurrencyType::Amber, 50'000);
    // Stars, unlocked slots and a running challenge give the warp more to reset than balances and
    // towers, so a partial save would show up in the record.
    WinLevels(2, kLevelsPerWorld);
    store().SetChallengeModeInProgress(2, 3, 7);
    std::map<std::string, std::string> profile;
    for (const std::string& name : platform::ListFiles(app.dataFolder()))
        profile[name] = platform::ReadFile(app.dataFolder() / name).value();
    const auto warp = [&](FileFaults* faults) {
        // Each attempt starts from the same bytes on disk, and the restart makes the store read
        // them again. Faults are armed only around the confirming tap, so neither the restoring
        // nor the loading can fail.
        for (const auto& [name, bytes] : profile) platform::SaveFile(app.dataFolder() / name, bytes);
        app.Restart();
        ConfirmPrestigeDialogManager::ShowConfirmPrestigeDialog(2);
        app->Wait(0.5f);
        if (faults) faults->Arm();
        app->Tap("Yes! Restart World 2");
        if (faults) faults->Disarm();
        app->Wait(0.5f);
    };
    const std::string before = WorldRecord(2);
    // A run without faults supplies the expected result, so the test needs no hard-coded outcome
    // of a warp.
    warp(nullptr);
    const std::string after = WorldRecord(2);
    ASSERT_NE(after, before);

    for (FileFaults faults; faults.Next();) {
        SCOPED_TRACE(faults.Name());
        warp(&faults);
        const std::string shown = WorldRecord(2);
        EXPECT_TRUE(shown == before || shown == after);
        // The message has to appear exactly when nothing changed: neither a silent failure nor a
        // false alarm is accepted.
        EXPECT_EQ(ShowsText("The Time Warp could not be saved, so nothing changed."), shown == before);
        // Memory and disk must agree. A state that was shown but not saved would change here.
        app.Restart();
        EXPECT_EQ(WorldRecord(2), shown);
    }
}

TEST_F(Economy, TheDailyItemGrowsWithProgress) {
    // Pairs of levels won and amount paid. The amount rises up to nine wins, steps down from 1,400
    // to 1,240 at the tenth, and then rises again.
    for (const auto& [won, amount] : {std::pair{0, 360}, {4, 740}, {9, 1400}, {10, 1240}, {14, 1940}, {20, 3000}}) {
        WinLevels(4, won);
        Open(ShopDialogManager::kSceneName, 4);
        EXPECT_EQ(TextOf("Amount"), FormatN0(amount)) << won;
    }
}

TEST_F(Economy, EachWorldsDailyItemComesOnceADay) {
    const float piggyBank = store().GetPiggyBankValueForWorld(2);
    Open(ShopDialogManager::kSceneName, 2);
    app->Tap("Collect");
    EXPECT_EQ(TextOf("Balance"), "360");
    // The daily item is paid from outside the piggy bank, and collecting it in world 2 must leave
    // world 1's item available.
    EXPECT_EQ(store().GetPiggyBankValueForWorld(2), piggyBank);
    EXPECT_TRUE(DailyItem::IsAvailable(1));

    Open(ShopDialogManager::kSceneName, 2);
    EXPECT_FALSE(CanTap("Collect"));
    EXPECT_TRUE(ShowsText("Come back tomorrow"));
    platform::AdvanceClock(std::chrono::hours{24});
    Open(ShopDialogManager::kSceneName, 2);
    EXPECT_TRUE(CanTap("Collect"));
}

TEST_F(Economy, TheDailyItemIsSavedWithItsDayOrSaysThatItFailedAndChangesNothing) {
    std::map<std::string, std::string> profile;
    for (const std::string& name : platform::ListFiles(app.dataFolder()))
        profile[name] = platform::ReadFile(app.dataFolder() / name).value();
    const auto record = [&] { return fmt::format("{} {}", Owned(CurrencyType::Amber), DailyItem::IsAvailable(2)); };
    const std::string before = record();
    const std::string after = fmt::format("360 {}", false);
    // Pins the starting state, so that "before" and "after" are certain to differ in both the
    // balance and the availability.
    ASSERT_EQ(before, fmt::format("0 {}", true));

    for (FileFaults faults; faults.Next();) {
        SCOPED_TRACE(faults.Name());
        // A new player's profile may lack files that collecting creates. Overwriting the known
        // ones would leave those behind, and the item could already count as collected in the next
        // round.
        for (const std::string& name : platform::ListFiles(app.dataFolder())) {
            if (!profile.contains(name)) platform::DeleteFile(app.dataFolder() / name);
        }
        for (const auto& [name, bytes] : profile) platform::SaveFile(app.dataFolder() / name, bytes);
        app.Restart();
        Open(ShopDialogManager::kSceneName, 2);
        faults.Arm();
        app->Tap("Collect");
        faults.Disarm();
        app->Wait(0.5f);
        const std::string shown = record();
        EXPECT_TRUE(shown == before || shown == after) << shown;
        EXPECT_EQ(ShowsText("The daily item could not be saved, so nothing changed."), shown == before);
        app.Restart();
        EXPECT_EQ(record(), shown);
    }
}

TEST_F(Economy, TheRewardCalendarPaysDoubleAndStartsAgainAfterItsLastDay) {
    store().SetDailyRewardsLastDayAndDateCollected(19, {});
    // The second number is the balance after collecting, not the payment: day 20 pays 2,400, then
    // the calendar wraps to day 0 and adds 300. The clock is not moved between rounds.
    for (const auto& [day, jade] : {std::pair{20, 2400}, {0, 2700}}) {
        Open(DailyRewardDialogManager::kSceneName, 1);
        app->Tap("Collect");
        EXPECT_EQ(store().GetDailyRewardsLastDayCollected(), day);
        EXPECT_EQ(Owned(CurrencyType::Jade), jade);
        EXPECT_FALSE(CanTap("Collect"));
        // After a collect the dialog closes by itself; the next round then opens a fresh one.
        app->Wait(3.2f);
        EXPECT_FALSE(Scenes::IsLoaded(DailyRewardDialogManager::kSceneName));
    }
}

}  // namespace
