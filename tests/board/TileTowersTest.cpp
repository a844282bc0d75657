/*
 * Checks what building, upgrading, restoring and selling on a tile do to the coins, the sparks,
 * the count of towers built and the walking distances. The tests act through TestLevel as a player
 * would, or call the tile directly where a restored tower or a refused build is the point, and
 * then compare the shared counters of the board.
 */
#include <gtest/gtest.h>

#include "board/doodads/Zi2Obstacle.h"
#include "board/towers/Battery.h"
#include "board/towers/PiggyBank.h"
#include "board/towers/TowerBrain.h"
#include "core/services/ActionManager.h"
#include "support/TestLevel.h"

namespace {

int Built(TowerType type) {
    return TestLevel::board().counters.numTowersBuilt[type];
}

TEST(TileTowers, BuildingUpgradingAndSellingKeepCoinsCountAndPathsInStep) {
    TestLevel level{"D.J", "..."};
    level.HoldWaves();
    level.Build(1, 1, TowerType::Blaster);
    EXPECT_EQ(level.Coins(), 900);
    // With 1,1 blocked the way from the door leads through the lower row, 4 steps instead of 2.
    // The sale at the end must bring the 2 back.
    EXPECT_EQ(level.Tile(0, 1).distFromDest, 4);
    EXPECT_EQ(level.Tile(1, 1).BuildTower(TowerType::Glue, false, false, 1), nullptr);
    EXPECT_EQ(level.Tile(0, 0).BuildTower(TowerType::None, false, false, 1), nullptr);

    const int upgradeCost = level.Tile(1, 1).myTower->upgradeCost;
    level.Upgrade(1, 1);
    EXPECT_EQ(level.Coins(), 900 - upgradeCost);
    EXPECT_EQ(Built(TowerType::Blaster), 1);

    // With no coins the upgrade must be refused and the tower stay at level 2. It also makes the
    // balance after the sale equal to the sale value alone.
    level.board().counters.numCoins = 0;
    level.Upgrade(1, 1);
    EXPECT_EQ(level.Tile(1, 1).myTower->towerLevel, 2);

    const int sellValue = level.Tile(1, 1).myTower->sellValue;
    level.Sell(1, 1);
    EXPECT_EQ(level.Coins(), sellValue);
    EXPECT_EQ(Built(TowerType::Blaster), 0);
    EXPECT_EQ(level.Tile(0, 1).distFromDest, 2);
}

TEST(TileTowers, ARestoredTowerIsFreeAndUnannouncedAndStopsAtItsLastLevel) {
    TestLevel level{"D.J", "..."};
    int events = 0;
    const Subscription built = ActionManager::instance().TowerBuiltAction.Subscribe([&] { ++events; });
    const Subscription upgraded = ActionManager::instance().TowerUpgradedAction.Subscribe([&](TowerType) { ++events; });

    // Level 7 is beyond the last, so the tower ends at level 3.
    level.Tile(0, 0).RebuildTower(TowerType::Glue, 7);
    EXPECT_EQ(level.Tile(0, 0).myTower->towerLevel, 3);
    EXPECT_EQ(level.Coins(), 1000);
    EXPECT_EQ(events, 0);
}

TEST(TileTowers, APiggyBankKeepsItsSavingsAndItsRemainsUseUpTheLimit) {
    TestLevel level{"D.J", "..."};
    level.HoldWaves();
    level.Build(0, 0, TowerType::PiggyBank);
    EXPECT_EQ(level.Tile(0, 0).myTower->Get<PiggyBank>().currentCoins, 315);
    level.Upgrade(0, 0);  // for 200
    level.Sell(0, 0);

    // The savings of 315 are paid out on top of 180 for the bank itself, which leaves 945.
    EXPECT_EQ(level.Coins(), 1000 - 350 - 200 + 315 + 180);
    auto& remains = level.Tile(0, 0).myObstacle->Get<Zi2Obstacle>();
    EXPECT_EQ(remains.doodadType, DoodadType::eSmashedPiggyBank);
    remains.KillMeNow(true, true, true);
    level->Step();
    // Unlike a sold Blaster, a sold bank stays in the count, even after its remains are cleared
    // away.
    EXPECT_EQ(Built(TowerType::PiggyBank), 1);
}

TEST(TileTowers, ABatteryIsPaidAndRefundedInSparksAndABombRefundsNothing) {
    TestLevel level{"D.J", ".h."};
    level.HoldWaves();
    level.Build(0, 0, TowerType::Battery);
    EXPECT_EQ(level.board().counters.numSparks, 50);
    // Read before the sale, which takes the battery off the tile.
    const int refund = level.Tile(0, 0).myTower->Get<Battery>().GetCurrentSellValue();
    level.Sell(0, 0);
    // The heart bomb goes without adding sparks or coins, so both totals below are explained by
    // the battery alone.
    level.Tile(1, 0).SellTower();

    EXPECT_EQ(level.board().counters.numSparks, 50 + refund);
    EXPECT_EQ(level.Coins(), 1000);
}

}  // namespace
