/*
 * Checks the ground of a board: which road pieces a route gets, where exit arrows point, which
 * parts of a terrain cube show, and how merged and moving ground behave. Most tests sketch a level
 * as rows of characters, step some frames and read the state of the tiles. The last string of a
 * sketch is the row with y 0, and ~ marks a tile without ground.
 */
#include <gtest/gtest.h>

#include "board/effects/Motions.h"
#include "board/roads/RoadTile.h"
#include "board/roads/Zi2RozedExit.h"
#include "board/tiles/MeshCombiner.h"
#include "board/tiles/MovingGround.h"
#include "board/tiles/TerrainCube.h"
#include "engine/render/MeshRenderer.h"
#include "support/TestLevel.h"

namespace {

using enum Direction;
using enum RoadPiece;

TEST(Roads, EachTileGetsThePieceThatJoinsItsTwoSides) {
    struct Case {
        // The direction in which each tile is entered, with eInvalid for a start that is entered
        // from nowhere. `leaving` tells how the last tile is left.
        std::vector<Direction> steps;
        Direction leaving;
        std::vector<RoadPiece> pieces;
    };
    const Case cases[] = {
        {{eInvalid}, eInvalid, {eEW}},
        {{eRight}, eUp, {eNW}},
        {{eRight, eUp}, eRight, {eNW, eNS}},
        {{eInvalid, eRight, eDown, eLeft, eDown, eRight, eUp}, eLeft, {eEW, eSW, eNW, eSE, eNE, eNW, eSW}},
        {{eInvalid, eRight, eLeft}, eInvalid, {eEW, eEW}},  // none where it turns back
    };
    for (const Case& c : cases) {
        std::vector<RoadPiece> pieces;
        for (const auto& placement : LayOutRoad({0, 0}, c.steps, c.leaving).pieces) pieces.push_back(placement.piece);
        EXPECT_EQ(pieces, c.pieces);
    }
}

TEST(Roads, OneThatLeavesTheBoardAndComesBackIsLaidWhereItCanBe) {
    Zi2LevelDef def = SketchLevel({"D.J", "..~"});
    def.numPathSegments = 1;
    // The five tiles are (0,0), (0,-1), (1,-1), (1,0) and (2,0). The second and third lie below
    // the board, and the last is on the ~.
    def.pathSegments[0] = {0, 0, 5, {eInvalid, eDown, eRight, eUp, eRight}};
    TestLevel level{def};
    level->Step();

    EXPECT_TRUE(level.Tile(0, 0).blockLeft && level.Tile(0, 0).blockRight);
    // Entered from below and left to the right, so the two other sides are walled.
    EXPECT_TRUE(level.Tile(1, 0).blockUp && level.Tile(1, 0).blockLeft && !level.Tile(1, 0).blockRight);
    EXPECT_FALSE(level.Tile(2, 0).myRoadTile->Get<RoadTile>().surface->IsActive()) << "it has no ground under it";
}

TEST(Roads, AnExitArrowPointsAtTheTileThatIsSwitchedOffUnlessAWallIsBetween) {
    TestLevel level{".J.", "...", "D.."};
    level.HoldWaves();
    // Switches off the tile straight above the exit at (1,1), which is why the arrow is expected
    // at 90 degrees.
    level.Tile(1, 2).Object().SetActive(false);
    Zi2RozedExit* exit = nullptr;
    // The fields are filled in the callback, while the object is being made, so that they are set
    // before the first frame uses them.
    level.Tile(1, 1).Object().AddChild("Exit", [&](SceneObject& object) {
        exit = &object.Add<Zi2RozedExit>();
        exit->myGameTile = level.Tile(1, 1);
        exit->myGeo = object.AddChild("Geo");
        exit->myArrow = object.AddChild("Arrow");
    });
    level->Step();
    EXPECT_TRUE(exit->myArrow->IsActive());
    EXPECT_NEAR(exit->myArrow->LocalEuler().z, 90, 0.01);

    level.Tile(1, 1).blockUp = true;
    level->Step();
    EXPECT_FALSE(exit->myArrow->IsActive());
}

TEST(Terrain, ACubeShowsThePiecesThatItsNeighboursCallFor) {
    TestLevel level{"DJ~.", ".~~~"};
    const auto shown = [](const SceneObject* piece) { return piece && piece->IsActive(); };
    // The single ground tile at the right of the top row, with no ground to its left or below it.
    const TerrainCube& lone = *level.Tile(3, 1).myTerrainCube;
    EXPECT_TRUE(shown(lone.m_leftSide) && shown(lone.m_bottomSide) && shown(lone.m_corner_LL) &&
                shown(lone.m_plug_UR_Up));
    EXPECT_FALSE(shown(lone.m_outsideCorner_UL));

    // It has ground to the right and below, but none diagonally at (1,0). So it shows no right
    // side, just the outside corner at the lower right.
    const TerrainCube& inner = *level.Tile(0, 1).myTerrainCube;
    EXPECT_TRUE(shown(inner.m_outsideCorner_LR));
    EXPECT_FALSE(shown(inner.m_rightSide) || shown(inner.m_corner_UR));

    const TerrainCube& hidden = *level.Tile(2, 0).myTerrainCube;
    EXPECT_FALSE(shown(hidden.m_groundFace) || shown(hidden.m_groundFaceDark) || shown(hidden.m_topSide));
}

TEST(Terrain, TheMergedGroundFollowsEachChange) {
    TestLevel level{"D.J", "..."};
    level.HoldWaves();
    const auto& combiner = level.board().gameTilesGroup->Get<MeshCombiner>();
    // Computed from the mesh at each call, so it reflects the latest merge.
    const auto lowestY = [&] { return combiner.m_darkMeshRenderer->mesh->CalculateBounds().min.y; };
    level->Step(3);
    // The cube's own object is off by now, since the merged mesh shows it instead.
    EXPECT_FALSE(level.Tile(0, 0).myTerrainCube->Object().IsActive());
    EXPECT_LT(lowestY(), -0.2f);

    // Hides the whole front row. The lowest point of the merged mesh has to rise from below -0.2
    // to above -0.05 once it has been rebuilt.
    for (int x = 0; x < 3; ++x) level.Tile(x, 0).SetGameTileHidden(true, true, 0, DoodadType::eNone, TowerType::None);
    level->Step(5);
    EXPECT_GT(lowestY(), -0.05f);
}

TEST(Motions, ATreadmillWrapsAndAFlipBookTurnsWhileTheGameIsPaused) {
    TestLevel level{SketchLevel({"D.J"}), {.stayAtIntro = true}};
    SceneObject& root = Scenes::Current().AddChild("Decoration", [](SceneObject& object) {
        auto& treadmill = object.Add<Treadmill>();
        treadmill.speed = 1;
        for (int i = 0; i < 8; ++i) treadmill.terrainCubes.emplace_back(object.AddChild("Cube"));
        // The same eight cubes serve as flip book frames, so one object shows both motions.
        object.Add<HackyFlipbboardAnimator>().m_frames = treadmill.terrainCubes;
    });
    // One frame is enough to turn from frame 0 to frame 1, although the level is still at its
    // intro.
    level->Step();
    EXPECT_TRUE(root.Child(1).IsActive() && !root.Child(0).IsActive());
    level->Step(32);
    EXPECT_NEAR(root.Child(0).LocalPosition().x, 0.9f, 0.01f);
}

}  // namespace
