/*
 * Checks smaller facts about a running level: which special towers and presents it has, what its
 * statistics count, the old binary snapshot, the editor's test goal and the flat view. Most tests
 * sketch a board, change it through TestLevel or directly on its tiles, and read the board's
 * state.
 */
#include "LevelTesting.h"
#include "core/GlobalData.h"
#include "core/data/Binary.h"
#include "core/data/SaveFileNames.h"
#include "level/LevelTowers.h"
#include "level/play/BinarySnapshot.h"
#include "platform/Files.h"

namespace {

TEST(LevelFacts, ATowerCountsWhenItIsOfferedOrStandsButABatteryOnlyWhenOffered) {
    Zi2LevelDef def = SketchLevel({"uy."});
    // No tower is offered except Oil, so the UFO is found by standing on the board. The battery
    // that stands there too must not be found.
    def.enabledTowers = {};
    def.enabledTowers.SetEnabled(TowerType::Oil, true);
    def.doodadArray(2, 0) = DoodadType::ePresent_PotOGold;
    const TestLevel level{def};
    EXPECT_TRUE(LevelHasUFO() && LevelHasOil() && LevelHasPotOGold());
    EXPECT_FALSE(LevelHasBattery() || LevelHasSpider() || LevelHasWhirlwind() || LevelHasPiggyBank());
}

TEST(LevelFacts, StatisticsCountOnlyWhatThePlayerAchieved) {
    TestLevel level{"D.J", "b1."};
    level.HoldWaves();
    level.Upgrade(0, 0);
    // RebuildTower puts up a level 3 tower without an upgrade by the player, so it must not count
    // as one, though its sale does.
    level.Tile(2, 0).RebuildTower(TowerType::Blaster, 3);
    level.Sell(2, 0);
    EXPECT_FALSE(level.board().AllDoodadsAreDestroyed());
    Smash(level, 1, 0);
    EXPECT_TRUE(level.board().AllDoodadsAreDestroyed());
    // The killed boss counts both as a rozed and as a boss. The one that reaches the jar was not
    // killed and adds nothing, so each of the five numbers is 1.
    level.game().waves.CreateRozed(RozedType::eBossFast, 0, 1)->KillMeNow(true);
    level.game().waves.CreateRozed(RozedType::eFast, 0, 1)->ReachCookieJar();

    const LevelStatistics& seen = level.board().statistics;
    EXPECT_THAT((std::array{seen.numTowerUpgrades, seen.numTowersSold, seen.numTerrainDestroyed, seen.numRoruzeKilled,
                            seen.numBossesKilled}),
                testing::Each(1));
}

TEST(LevelFacts, TheBinarySnapshotBeginsWithTheObstacles) {
    const TestLevel level{"D.J", "b.2"};
    SaveGameInProgress_Old(level.game());
    const std::string bytes = platform::ReadFile(platform::DataPath(kBinaryGipFileName)).value();
    BinaryReader reader{bytes};
    EXPECT_EQ(reader.ReadInt32(), 2);
    EXPECT_EQ(reader.ReadInt32(), ToInt(DoodadType::eS2));
}

TEST(LevelFacts, OnlyTheBlankEditorLevelGetsTheTestGoalAndOnlyOnce) {
    TestApp app;
    GlobalData::Instance()._currentLevelID = kEditorLevelId;
    const auto playAndCountGoals = [&] {
        Scenes::Load(kGameSceneName);
        app->Step(2);
        return GoalManager::GetNumGoalsInQueue(0);
    };
    ASSERT_EQ(playAndCountGoals(), 1);
    EXPECT_EQ(GoalManager::GetGoal(0, 0)->m_goalDef,
              (GameGoalStaticDef{Reward::gold, 500, {Destroy(DoodadType::eS1, 3), Destroy(DoodadType::eS3, 1)}}));
    // Clearing the queues makes the level blank again, so a second play would count 1 if the goal
    // were added anew.
    GlobalData::LevelDef(kEditorLevelId)->m_gameGoalQueues = {};
    EXPECT_EQ(playAndCountGoals(), 0);
}

TEST(LevelFacts, WithoutPerspectiveFlatRoruzeWalkTheSameWay) {
    TestLevel level{"D..J"};
    // Switched off before the first rozed appears, so that it is created flat.
    level.board().perspectiveMode = false;
    ASSERT_TRUE(level->WaitUntil([&] { return !level.board().activeRoruze.empty(); }, 2));
    EXPECT_LT(level.board().activeRoruze.front()->myTiltBase->LocalScale().x, 1);
    EXPECT_TRUE(level->WaitUntil([&] { return level.Cookies() < 10; }, 5));
}

}  // namespace
