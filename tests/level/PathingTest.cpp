/*
 * Checks the routes roruze take to the jar, where building is refused because it would cut one
 * off, and how taps mark obstacles. Routes are read as a direction and a distance per tile from
 * the running level, and TapTile tells by the menu it returns whether a tile can be built on. Row
 * 0 is the last string of a sketch.
 */
#include "LevelTesting.h"

namespace {

Direction WayFrom(int x, int y) {
    return TestLevel::game().pathing.GetDirectionTowardDest(x, y);
}

TEST(Pathing, BuildingInTheOnlyCorridorIsRefused) {
    TestLevel level{"D.J"};
    EXPECT_EQ(level.TapTile(1, 0), Menu::Blocked);
    EXPECT_EQ(WayFrom(0, 0), Direction::eRight) << "the test leaves no walls behind";
}

TEST(Pathing, ATowerSendsRoruzeRoundItUntilItIsSold) {
    TestLevel level{"...", "D.J"};
    level.HoldWaves();
    level.Build(1, 0, TowerType::Blaster);
    // The straight way took 2 steps. Round the tower it goes up, right, right and down, which
    // makes 4, and a tower at 1, 1 would close that way as well.
    EXPECT_EQ(WayFrom(0, 0), Direction::eUp);
    EXPECT_EQ(level.Tile(0, 0).distFromDest, 4);
    EXPECT_EQ(level.TapTile(1, 1), Menu::Blocked);
    level.CloseMenus();

    level.Sell(1, 0);
    EXPECT_EQ(WayFrom(0, 0), Direction::eRight);
}

TEST(Pathing, EqualWaysAreTriedLeftRightDownUp) {
    TestLevel level{"...", ".J.", "..."};
    // From 2, 0 both left and up reach the jar in 2 steps, and left is tried first. From 0, 2
    // right and down tie in the same way.
    EXPECT_EQ(WayFrom(2, 0), Direction::eLeft);
    EXPECT_EQ(WayFrom(0, 2), Direction::eRight);
    EXPECT_EQ(WayFrom(1, 1), Direction::eInvalid);
}

TEST(Pathing, ADoorBesideARoadIsLeftOnlyAlongIt) {
    TestLevel level{"===", "D.J"};
    // The way across 1, 0 would take 2 steps, but the road above takes 4 and is used. That leaves
    // 1, 0 free to build on.
    EXPECT_EQ(WayFrom(0, 0), Direction::eUp);
    EXPECT_EQ(level.Tile(0, 0).distFromDest, 4);
    EXPECT_EQ(level.TapTile(1, 0), Menu::Build);
}

TEST(Pathing, ASpawnDoorCountsUntilItIsDestroyed) {
    TestLevel level{"b~~~~", "S.J.D"};
    level.HoldWaves();
    // A tower here would shut in the spawn door at 0, 0, while the other door still reaches the
    // jar from the right.
    EXPECT_EQ(level.TapTile(1, 0), Menu::Blocked);
    level.CloseMenus();
    Smash(level, 0, 0);
    EXPECT_EQ(level.TapTile(1, 0), Menu::Build);
}

TEST(Taps, OneObstacleAtATimeIsMarked) {
    TestLevel level{"12#~", "D==J"};
    level.HoldWaves();
    const auto isMarked = [&](int x) {
        const Zi2Obstacle& obstacle = *ObstacleOn(level.Tile(x, 1));
        // The visible mark and the board's current target have to agree whenever a test asks.
        EXPECT_EQ(IsShown(obstacle.targetedEffect), level.board().currentDoodadTarget == &obstacle.Object());
        return IsShown(obstacle.targetedEffect);
    };
    level.TapTile(0, 1);
    EXPECT_TRUE(isMarked(0));
    level.TapTile(1, 1);
    EXPECT_TRUE(!isMarked(0) && isMarked(1));

    for (const TileCoords at : {TileCoords{2, 1}, {3, 1}, {0, 0}, {1, 0}, {3, 0}}) {
        EXPECT_EQ(level.TapTile(at.x, at.y), Menu::None);
        EXPECT_TRUE(isMarked(1)) << "a tap on " << at.x << ", " << at.y;
    }
    level.TapTile(1, 1);
    EXPECT_FALSE(isMarked(1));
}

TEST(Taps, ALitBombIgnoresThem) {
    TestLevel level{"h.."};
    level.Activate(0, 0);
    EXPECT_EQ(level.TapTile(0, 0), Menu::None);
}

TEST(Construction, WhatLeavesTheBoardIsLeftOut) {
    Zi2LevelDef def = SketchLevel({"..L", "D=J"});
    // The board has two rows, so a road going up from row 1 leaves it: the piece at 0, 1 stays and
    // the level still plays to its end.
    def.pathSegments[1] = {0, 1, 3, {Direction::eInvalid, Direction::eUp, Direction::eUp}};
    def.numPathSegments = 2;
    TestLevel level{def};
    EXPECT_EQ(DoodadAt(2, 1), DoodadType::eNone);
    EXPECT_TRUE(level.Tile(0, 1).myRoadTile);
    EXPECT_TRUE(level.RunToEnd());
}

TEST(Pathing, AJarThatFacesOneWayIsEnteredOnlyFromThere) {
    TestLevel level{"...", "DJ."};
    level.game().doorsAndRoads.SetDestTile(1, 2, Direction::eLeft);
    // The distances have to be worked out again after the jar is turned. It is now entered from
    // the right, so the door beside it needs 5 steps: up, right, right, down and left.
    level.game().pathing.CalculatePathing();
    EXPECT_EQ(level.board().Dest_j, 0);
    EXPECT_EQ(level.Tile(2, 0).distFromDest, 1);
    EXPECT_EQ(level.Tile(0, 0).distFromDest, 5);
}

}  // namespace
