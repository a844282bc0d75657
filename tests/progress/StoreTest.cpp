/*
 * Checks saved progress through the calls the game itself makes on the store: level slots and
 * stars, currencies and piggy banks, upgrades, world restarts and star challenge balance. Each
 * test starts from the empty data folder of its fixture and builds its state with setters. Where
 * RestartApp() stands between the changes and the expectations, the values are read back after a
 * new start, so those tests cover saving and loading too.
 */
#include "core/GlobalData.h"
#include "progress/PersistentDataManager.h"
#include "support/CoreTest.h"

namespace {

using ProgressStore = CoreTest;
using enum CurrencyType;

PersistentDataManager& Store() {
    return PersistentDataManager::instance();
}

TEST_F(ProgressStore, FinishingTheTutorialsPaysOnce) {
    // Unlocking with false pays nothing. The slot is then locked again, so that the paying call
    // below meets it locked.
    Store().UnlockLevelSlot(107, false);
    EXPECT_EQ(Store().GetCurrencyOwned(Jade), 0);
    Store().LockLevelSot(107);
    Store().UnlockLevelSlot(107, true);
    // The second paid unlock comes after a restart, so the payment must have been remembered on
    // disk. Paid twice, the totals would be 2000 and 400.
    RestartApp();
    Store().UnlockLevelSlot(107, true);
    EXPECT_EQ(Store().GetCurrencyOwned(Jade), 1000);
    EXPECT_EQ(Store().GetCurrencyOwned(Amber), 200);
    EXPECT_EQ(Store().GetLastUnlockedLevelSlotForWorld(1), 107);
}

TEST_F(ProgressStore, OnlyABetterResultIsSavedUnlessForced) {
    std::vector<CloudOp> requests;
    const auto hearing = Store().cloudOpRequested.Subscribe([&](CloudOp op) { requests.push_back(op); });
    Store().SetNumStarsEarned(101, 3, true, false);
    Store().SetNumStarsEarned(101, 2, true, false);
    // Slot 105 has not been unlocked here, so it keeps 0 stars. Of the three calls only the first
    // changes anything, hence the single cloud request.
    Store().SetNumStarsEarned(105, 2, true, false);
    EXPECT_EQ(Store().GetNumStarsEarned(101), 3);
    EXPECT_EQ(Store().GetNumStarsEarned(105), 0);
    EXPECT_EQ(requests, std::vector{CloudOp::SaveGameProgress});

    Store().SetNumStarsEarned(101, 2, true, true);
    EXPECT_EQ(Store().GetNumStarsEarned(101), 2);
}

TEST_F(ProgressStore, EarningsFeedThePiggyBankAndSpendingStopsAtZero) {
    std::vector<std::int64_t> shown;
    // The amount is read inside the callback, so `shown` holds what a listener sees at that
    // moment: 1000 - 1500 arrives as 0, not -500. The orbs add no third entry.
    const auto hearing = Store().currencyAmountUpdatedAction.Subscribe(
        [&](CurrencyType type) { shown.push_back(Store().GetCurrencyOwned(type)); });
    Store().AddToCurrencyOwned(Amber, 1000, true);
    Store().AddToCurrencyOwned(Amber, -1500, true);
    Store().AddToCurrencyOwned(OrbW1, 10, true);
    EXPECT_EQ(shown, (std::vector<std::int64_t>{1000, 0}));
    EXPECT_EQ(Store().GetPiggyBankValueForWorld(2), 4200);
    EXPECT_TRUE(WasLogged("ADD TO CURRENCY FAILED. UNHANDLED PIGGY BANK"));

    // Just under the limit, so the bank isn't full yet. The next earning must stop at 200000 and
    // not run past it.
    Store().gameProgress().PiggyBank(2) = 199999.9f;
    EXPECT_FALSE(Store().IsPiggyBankFull(2));
    Store().AddToCurrencyOwned(Amber, 1000, true);
    EXPECT_TRUE(Store().IsPiggyBankFull(2));
    EXPECT_EQ(Store().GetPiggyBankValueForWorld(2), 200000);
}

TEST_F(ProgressStore, TheJackOBlasterHoldsTheLowestUpgradeDownOnlyFromWorld5) {
    for (int world : {4, 5}) {
        for (TowerType kind : AllOf<TowerType>()) Store().SetTowerUpgradeLevel(world, kind, 3, false);
        Store().SetTowerUpgradeLevel(world, TowerType::JackOBlaster, 1, false);
        // World 4 ignores the 1 and reports 3. The total counts it in both worlds: 22 is not a
        // multiple of 3.
        EXPECT_EQ(Store().GetLowestTowerUpgradeLevel(world), world == 4 ? 3 : 1);
        EXPECT_EQ(Store().GetTotalTowerUpgrades(world), 22);
    }
}

TEST_F(ProgressStore, RestartingAWorldPaysOrbsAndResetsOnlyThatWorld) {
    for (int slot : {101, 102, 120, 202}) {
        Store().UnlockLevelSlot(slot, false);
        Store().SetNumStarsEarned(slot, 3, false, false);
    }
    Store().SetTowerUpgradeLevel(1, TowerType::UFO, 139, false);
    Store().SetTowerUpgradeLevel(2, TowerType::UFO, 4, false);
    Store().SetPerkUpgradeLevel(1, PrestigePerkType::CoinBonus, 2, false);
    Store().SetCurrencyOwned(Jade, 260, false);  // eight Blaster upgrades, which make 147
    Store().SetChallengeModeInProgress(1, 3, 7);
    Store().SetChallengeModeHighScore(1, 30);

    Store().ActivatePrestige(1);
    // Everything below must come from what the restart of the world saved.
    RestartApp();

    EXPECT_EQ(Store().GetCurrencyOwned(OrbW1), 161);
    EXPECT_EQ(Store().GetCurrencyOwned(Jade), 500);
    EXPECT_EQ(Store().GetPrestigeCount(1), 1);
    EXPECT_EQ(Store().GetLastUnlockedLevelSlotForWorld(1), 101);
    EXPECT_EQ(Store().GetNumStarsEarned(101), 0);
    EXPECT_EQ(Store().GetTotalTowerUpgrades(1), 0);
    EXPECT_FALSE(Store().gameProgress().starChallenge.Run(1).m_challengeModeIsInProgress);

    // What has to outlive it: the stars and towers of world 2, and the perk level and challenge
    // high score of world 1 itself.
    EXPECT_EQ(Store().GetNumStarsEarned(202), 3);
    EXPECT_EQ(Store().GetTotalTowerUpgrades(2), 4);
    EXPECT_EQ(Store().GetPerkUpgradeLevel(1, PrestigePerkType::CoinBonus), 2);
    EXPECT_EQ(Store().GetChallengeModeHighScore(1), 30);
}

TEST_F(ProgressStore, AStarChallengeIsBalancedByItsLengthNotItsSlot) {
    const Zi2LevelDef def{.levelID = 1};  // the first of world 2
    const LevelMode challenge{.isChallengeModeLevel = true};
    GlobalData::Instance()._currentLevelSlot = 201;
    Store().SetTowerUpgradeLevel(2, TowerType::Blaster, 18, false);
    Store().SetChallengeModeInProgress(2, 2, 0);
    // The same level is asked about twice and only the mode differs, so the mode alone takes the
    // damage from 4 to 1 and the cost from 30 to 1500.
    EXPECT_EQ(Store().GetDamageScalar(def, {}, TowerType::Blaster), 4);
    EXPECT_EQ(Store().GetDamageScalar(def, challenge, TowerType::Blaster), 1);
    EXPECT_EQ(Store().GetChallengeModePowerUpCost(2, {}), 30);
    EXPECT_EQ(Store().GetChallengeModePowerUpCost(2, challenge), 1500);
}

}  // namespace
