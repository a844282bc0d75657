/*
 * Clicks doodads onto the board as the level editor does and checks that the board and the level's
 * definition change together. Click goes through the game's own placement code, and Def gives the
 * running game's definition by reference, so a test can also edit it and have the board rebuilt.
 * Sketches list their top row first, so the last row is y 0.
 */
#include "LevelTesting.h"
#include "level/map/PhaseRecords.h"

namespace {

using enum DoodadType;

void Click(int x, int y, DoodadType type) {
    TestLevel::game().doodads.AddRemoveDoodad(x, y, type, PlacementMode::eEditorMode_ClickToAddRemoveRotate);
}

Zi2LevelDef& Def() {
    return TestLevel::game().def();
}

TEST(EditorClicks, PlaceTurnAndRemoveOnTheBoardAndInTheLevel) {
    TestLevel level{SketchLevel({"...", "..b"}), {.slot = TestLevelOptions::kEditorSlot}};
    // A copy, so the whole definition can be compared once everything placed has been removed.
    const Zi2LevelDef blank = Def();
    Click(0, 0, eL1);
    // An eL1 covers two by two tiles, reaching right and up from the tile clicked. This click
    // therefore hits the one placed at 0, 0 and turns it by 10 instead of placing another.
    Click(1, 1, eL1);
    EXPECT_EQ(Def().doodadArray(0, 0), eL1);
    EXPECT_EQ(Def().doodadRotationArray(0, 0), 10);
    // A click with another type on an occupied tile removes what stands there and places nothing;
    // that takes a further click.
    Click(1, 0, eS1);
    EXPECT_EQ(DoodadAt(0, 1), eNone);

    Click(2, 1, eL1);  // over the edge
    Click(1, 0, eL1);  // over the tower
    Click(0, 0, eSpawnSpot_Door);
    EXPECT_TRUE(Def().spawnSpotArray(0, 0));
    Click(0, 0, eNone);
    EXPECT_EQ(Def(), blank);

    Click(2, 0, eS1);
    EXPECT_EQ(TowerAt(2, 0), TowerType::None);
    EXPECT_EQ(Def().preplacedTowerArray(2, 0), TowerType::None);
}

TEST(EditorClicks, ThereIsOnlyEverOneJar) {
    TestLevel level{SketchLevel({"D.J"}), {.slot = TestLevelOptions::kEditorSlot}};
    // The jar moves from x 2 to x 1, and the door's distance to it drops to 1, so the path is
    // worked out anew as well.
    Click(1, 0, eCookieJar);
    EXPECT_EQ(DoodadAt(2, 0), eNone);
    EXPECT_EQ(Def().doodadArray(2, 0), eNone);
    EXPECT_EQ(level.Tile(0, 0).distFromDest, 1);
}

TEST(EditorClicks, InALaterPhaseOnlyThatPhaseChanges) {
    Zi2LevelDef def = SketchLevel({"1."});
    def.doodadRotationArray(0, 0) = 40;
    SketchPhase(def, {".."});
    TestLevel level{def, {.slot = TestLevelOptions::kEditorSlot}};
    level.board().m_editorCurrentPhaseID = 1;
    // The first click removes the doodad kept from the phase before, the second places the new one
    // and the third turns it to 10.
    for (int click = 0; click < 3; ++click) Click(0, 0, eS2);

    EXPECT_EQ(DoodadInPhase(Def(), 0, {0, 0}), DoodadInPhase(def, 0, {0, 0}));
    EXPECT_EQ(Def().levelPhases[1].doodadsToAdd(0, 0)->m_doodadType, eS2);
    EXPECT_EQ(Def().levelPhases[1].doodadsToAdd(0, 0)->m_rotation, 10);
}

TEST(EditorClicks, ABoardRebuiltWhileHiddenLeavesNothingOfTheOld) {
    TestLevel level{SketchLevel({"~bS", "D=J"}), {.slot = TestLevelOptions::kEditorSlot}};
    level->Wait(1);
    level.board().gameTilesGroup->SetActive(false);
    Def().ResizeMap(4, 3);
    level.game().Zi2ConstructLevelFromDef(kEditorLevelId);
    level.board().gameTilesGroup->SetActive(true);

    // The old map had 3 by 2 tiles and the new one has 4 by 3, so any leftovers would push the
    // count above 12.
    EXPECT_EQ(FindComponents<Zi2GameTile>().size(), 12U);
    EXPECT_EQ(level.board().spawnSpots.size(), 1U);
    EXPECT_EQ(level.board().counters.numTowersBuilt[TowerType::Blaster], 1);
    EXPECT_FALSE(level.Tile(0, 1).showMyTerrainCube);
    EXPECT_EQ(level.TapTile(3, 2), Menu::Build);
}

TEST(EditorClicks, ADoorOfTheShownPhaseIsWalledTowardsItsRoad) {
    Zi2LevelDef def = SketchLevel({"...", ".=J"});
    SketchPhase(def, {"...", ".=J"});
    TestLevel level{def, {.slot = TestLevelOptions::kEditorSlot}};
    level.board().m_editorCurrentPhaseID = 1;
    Click(0, 0, eSpawnSpot_Door);
    level.game().doorsAndRoads.RecreatePath();
    // The phase's road lies to the right of the door, so that side stays open, while the plain
    // ground above is walled off.
    EXPECT_TRUE(level.Tile(0, 0).blockUp);
    EXPECT_FALSE(level.Tile(0, 0).blockRight);
}

}  // namespace
