/*
 * Plays a fresh profile in the running app. One case leaves the first dialog alone for two
 * minutes, the other plays the first world's slots in order. Progress sits in the
 * PersistentDataManager singleton, so jade and upgrades carry over from slot to slot, and each
 * attempt spends jade before it plays.
 */
#include <gtest/gtest.h>

#include "board/Board.h"
#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "levels/play/PlayLevel.h"
#include "progress/PersistentDataManager.h"
#include "support/TestApp.h"

namespace {

constexpr int kMostTries = 3;
constexpr float kSecondsUntilLoot = 5;

/// Brings the towers that a level offers up to its recommended level, the Blaster first, as far as the jade goes.
void BuyUpgradesFor(int slot) {
    auto& store = PersistentDataManager::instance();
    const TowerFlags offered = GlobalData::LevelDef(StaticDataManager::GetLevelIdForSlot(slot))->enabledTowers;
    for (TowerType tower : StaticDataManager::kUpgradableTowers) {
        for (int level = store.GetTowerUpgradeLevel(1, tower);
             offered.IsEnabled(tower) && level < RecommendedUpgrades(slot); ++level) {
            const int price = StaticDataManager::GetTowerUpgradeCostAmount(1, tower, level);
            // Leaves only this tower's loop, so a cheaper tower later in the list can still be
            // bought with what remains.
            if (price > store.GetCurrencyOwned(CurrencyType::Jade)) break;
            store.SetTowerUpgradeLevel(1, tower, level + 1, true);
            store.AddToCurrencyOwned(CurrencyType::Jade, -price, false);
        }
    }
}

TEST(NewProfile, LosesNoCookieWhileReadingTheFirstDialogForTwoMinutes) {
    TestApp app{AppOptions{}};
    app->Wait(120);
    // A wave above 1 proves that the game ran on meanwhile, so the full jar is not just the result
    // of a stopped clock.
    EXPECT_GT(Board::Instance().currentWave, 1);
    EXPECT_EQ(Board::Instance().counters.m_cookieJarHP, LevelCounters::kFullCookieJarHP);
}

TEST(NewProfile, FinishesTheFirstWorldOnWhatItEarns) {
    TestApp app;
    for (int slot = LevelSlot(1, 1); slot <= LevelSlot(1, kLevelsPerWorld); ++slot) {
        ASSERT_TRUE(PersistentDataManager::instance().IsLevelSlotUnlocked(slot));
        PlayResult result;
        // The outcome is read before the first play too, so a default PlayResult must not hold
        // Won, or the slot would pass unplayed.
        for (int tries = 0; tries < kMostTries && result.outcome != PlayResult::Outcome::Won; ++tries) {
            BuyUpgradesFor(slot);
            result = PlayLevel(app.driver(), slot, {});
            app->Wait(kSecondsUntilLoot);
        }
        ASSERT_EQ(result.outcome, PlayResult::Outcome::Won) << result.Line();
    }
}

}  // namespace
