#include "LevelTesting.h"

namespace {

using enum TowerType;

bool Glows(int x, int y) {
    return IsShown(TestLevel::Tile(x, y).phaseWarningGlowSprite);
}

bool LooksCracked(int x, int y) {
    return IsShown(TestLevel::Tile(x, y).phaseFallWarningSprite);
}

TEST(Phases, TilesDropOutAndInWithTheirContentsWhileTheGameIsHeld) {
    Zi2LevelDef def = SketchLevel({"..~~~", "D===J"});
    SketchPhase(def, {"~.1cS", "D===J"});
    AddGoal(def, 0, Reward::phaseChange, {Build(Glue)});
    TestLevel level{def};
    EXPECT_TRUE(LooksCracked(0, 1) && !Glows(0, 1)) << "land that falls does not look like land to come";
    EXPECT_TRUE(!Glows(1, 1) && !LooksCracked(1, 1) && Glows(2, 1) && !LooksCracked(2, 1));

    level.Build(0, 1, Glue);
    const int coins = level.Coins() + level.Tile(0, 1).myTower->sellValue;
    level->Wait(0.85f);
    EXPECT_FALSE(level.Tile(0, 1).showMyTerrainCube);
    EXPECT_FALSE(level.Tile(2, 1).showMyTerrainCube) << "one after another";

    Settle(level);
    EXPECT_TRUE(level.board().activeRoruze.empty());
    EXPECT_EQ(level.Coins(), coins);
    EXPECT_EQ(TowerAt(0, 1), None);
    EXPECT_EQ(DoodadAt(2, 1), DoodadType::eS1);
    EXPECT_EQ(TowerAt(3, 1), Crossbow);
    EXPECT_EQ(level.Tile(4, 1).distFromDest, 1);
    EXPECT_EQ(level.board().spawnSpots.size(), 1U);
    EXPECT_FALSE(Glows(2, 1) || LooksCracked(0, 1));
}

TEST(Phases, AdvancesAtOnceRunInTurnAndOneTooManyDoesNothing) {
    Zi2LevelDef def = SketchLevel({".~~"});
    SketchPhase(def, {".1."});
    SketchPhase(def, {".1~"});
    for (int q = 0; q < 3; ++q) AddGoal(def, q, Reward::phaseChange, {Build(Glue)});
    TestLevel level{def};
    level.Build(0, 0, Glue);
    Settle(level);
    EXPECT_EQ(level.game().phases.m_currentLevelPhase, 2);
    EXPECT_EQ(DoodadAt(1, 0), DoodadType::eS1);
    EXPECT_FALSE(level.Tile(2, 0).showMyTerrainCube);
}

TEST(Phases, TilesBeyondThePhaseGridsStayAsTheyAre) {
    Zi2LevelDef def = SketchLevel({"~.........~"});
    SketchPhase(def, {"..........."});
    AddGoal(def, 0, Reward::phaseChange, {Build(Glue)});
    TestLevel level{def};
    level.Build(5, 0, Glue);
    Settle(level);
    ASSERT_TRUE(level.QuitAndResume());
    EXPECT_TRUE(level.Tile(0, 0).showMyTerrainCube && level.Tile(9, 0).showMyTerrainCube);
    EXPECT_FALSE(level.Tile(10, 0).showMyTerrainCube);
}

TEST(Phases, AChangeOutlastsTheBoardBeingHidden) {
    Zi2LevelDef def = SketchLevel({".~"});
    SketchPhase(def, {".1"});
    AddGoal(def, 0, Reward::phaseChange, {Build(Glue)});
    TestLevel level{def};
    level.Build(0, 0, Glue);
    level.game().ar.EnableAR(true);
    level->Step(3);
    level.game().ar.EnableAR(false);
    Settle(level);
    EXPECT_EQ(DoodadAt(1, 0), DoodadType::eS1);
}

}  // namespace
