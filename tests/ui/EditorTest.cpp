/*
 * Drives the level editor mostly by taps on tools, tiles and dialogs, and then checks the level
 * definition, the board or a saved file. EditedLevel opens a sketch in the editor slot; its
 * QuickSaved() goes through a real file, so checks on its result cover writing and reading too.
 * The tests of roads and of resizing call their functions directly, without an app. Copyist
 * redraws shipped levels with the editor's tools. In a sketch the last string is row 0, so tile 0,
 * 0 is the lower left corner.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/doodads/SpawnSpot.h"
#include "board/doodads/Zi2Obstacle.h"
#include "content/editor/EditorParts.h"
#include "core/GlobalData.h"
#include "core/balance/TwistManager.h"
#include "core/levels/LevelFormats.h"
#include "engine/widgets/InputField.h"
#include "level/map/PhaseRecords.h"
#include "platform/Files.h"
#include "support/EditorTesting.h"
#include "support/InterfaceTesting.h"
#include "support/TestLevel.h"
#include "ui/editor/EditorTools.h"
#include "ui/editor/LevelEditorManager.h"
#include "ui/editor/MapResize.h"
#include "ui/editor/PathTool.h"

namespace {

using testing::ElementsAre;
using Tiles = std::vector<TileCoords>;

/// A level open in the editor.
class EditedLevel : public TestLevel {
public:
    // Staying at the intro skips Play(), so the game remains paused while the tools are used.
    explicit EditedLevel(Zi2LevelDef def, glm::ivec2 screenSize = platform::kDefaultScreenSize)
        : TestLevel(std::move(def),
                    {.slot = TestLevelOptions::kEditorSlot, .stayAtIntro = true, .screenSize = screenSize}) {}

    static Zi2LevelDef& def() { return game().def(); }
    Driver& driver() { return app().driver(); }

    // Picks the tool once and then taps the tiles in order. Without tiles it only picks the tool.
    // A tile that is listed twice is tapped twice, which turns an obstacle after placing it.
    void Use(std::string_view tool, const Tiles& tiles) {
        PickEditorTool(driver(), tool);
        for (TileCoords at : tiles) driver().TapTile(at.x, at.y);
    }
    void OpenDialog(std::string_view name) { TapInEditorPanel(driver(), "Level", name); }

    Zi2LevelDef QuickSaved() {
        OpenDialog("Files");
        driver().Tap("Quick save");
        driver().Tap("Close");
        return ReadLevelFile(platform::ReadFile(platform::DataPath("testfile.lev")).value());
    }

    /// Dismisses the message dialog if it is open and says that.
    bool Says(std::string_view part) {
        // The steps give the dialog time to show. It is dismissed whatever it says, so a wrong
        // message fails one check and does not cover the screen for the next taps.
        driver().Step(2);
        const bool says = ShowsText(part);
        if (CanTap("MessageOk")) driver().Tap("MessageOk");
        return says;
    }
};

TEST(RoadTool, GrowsAndShrinksAtBothEndsAndTheFirstRoadWins) {
    Zi2LevelDef def;
    const auto tap = [&](const Tiles& tiles) {
        for (TileCoords at : tiles) HandlePathModeClick_Open(def, at, false);
    };
    // Tile 1, 0 joins road 0 at its start, and 4, 1 touches no road and begins road 1. Tile 3, 1
    // then lies between the ends 2, 1 and 4, 1 of both roads, and goes to road 0.
    tap({{1, 1}, {2, 1}, {1, 0}, {4, 1}, {3, 1}});
    EXPECT_EQ(TilesOfRoad(def.pathSegments[0]), (Tiles{{1, 0}, {1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(TilesOfRoad(def.pathSegments[1]), (Tiles{{4, 1}}));

    // A tap on an end tile takes it off. This leaves 1, 1 and 2, 1: the new first tile has no tile
    // before it, so its direction becomes invalid, and the second is still entered to the right.
    tap({{1, 0}, {3, 1}});
    EXPECT_THAT(def.pathSegments[0].roadDirections, ElementsAre(Direction::eInvalid, Direction::eRight));
    // Road 0 loses its last tiles and disappears, so the road in slot 1 moves down to slot 0.
    tap({{2, 1}, {1, 1}});
    EXPECT_EQ(def.numPathSegments, 1);
    EXPECT_EQ(TilesOfRoad(def.pathSegments[0]), (Tiles{{4, 1}}));

    HandlePathModeClick_Open(def, {5, 1}, true);
    EXPECT_EQ(def.numPathSegments, 2) << "an occupied tile lengthens no road";
}

TEST(RoadTool, AnEleventhRoadAndAnOverlongOneChangeNothing) {
    Zi2LevelDef def;
    // Row 0 gets one road of the greatest length. The others are single tiles two rows apart, so
    // that none touches another and each takes a slot of its own.
    for (int x = 0; x < kMaxRoadTiles; ++x) HandlePathModeClick_Open(def, {x, 0}, false);
    for (int road = 1; road < kMaxPathSegments; ++road) HandlePathModeClick_Open(def, {0, 2 * road}, false);
    const Zi2LevelDef full = def;
    // The first two tiles would lengthen the full road at its end and at its start. The third
    // touches no road and would need one more slot.
    for (TileCoords at : Tiles{{kMaxRoadTiles, 0}, {-1, 0}, {5, 5}})
        EXPECT_FALSE(HandlePathModeClick_Open(def, at, false));
    EXPECT_EQ(def, full);
}

TEST(Editor, EveryToolHasAPictureInEveryWorld) {
    TestApp app;
    for (Zi2Tileset tileset : AllOf<Zi2Tileset>()) {
        // The modes are counted by their numbers, so one numbered above eTowerHeartBomb would not
        // be checked here.
        for (int mode = 0; mode <= ToInt(EditorMode::eTowerHeartBomb); ++mode) {
            EXPECT_TRUE(ToolIcon(static_cast<EditorMode>(mode), tileset)) << "tool " << mode;
        }
    }
}

TEST(Editor, ItsBarKeepsItsWordsWholeAndOffTheBoardOnEveryScreen) {
    std::vector<std::string_view> rows(9, ".........");
    rows.front() = "D.......J";
    Zi2LevelDef def = SketchLevel(rows);
    AddGoal(def, 0, GameGoalRewardType::gold, {Destroy(DoodadType::eS1, 3), Destroy(DoodadType::eS2)}, 500);
    EditedLevel level{def};
    for (const glm::ivec2 size : kScreenShapes) {
        level->Resize(size);
        level->Wait(1);
        SceneObject& bar = *FindObject("Bar Room");
        EXPECT_THAT(ShrunkTexts(bar), testing::IsEmpty()) << size.x << " x " << size.y;
        EXPECT_THAT(ShrunkTexts(*FindObject("GameUICanvas/SafeZone")), testing::IsEmpty()) << size.x << " x " << size.y;
        // The button and the tile points are both read again after each resize, since they are
        // places on the screen and move with its shape.
        const Rect button = FindObject("Editor")->Get<RectTransform>().ScreenRect();
        const std::vector<Vec2> tiles = TilePoints(level.board());
        EXPECT_TRUE(std::ranges::none_of(tiles, [&](Vec2 point) { return button.Contains(point); }))
            << size.x << " x " << size.y;
    }
}

TEST(Editor, TheDoorAndObstacleToolsTakeATowerOutOfTheLevelToo) {
    EditedLevel level{SketchLevel({"D..J", "bg.."})};
    level.Use("Door", {{0, 0}});
    level.Use("Small 1", {{1, 0}});
    // The restart builds the board from the definition again. A tower that had only been taken off
    // its tile, and not out of the definition, would be back at 0, 0 or 1, 0.
    level.OpenDialog("Restart");
    EXPECT_FALSE(level.Tile(0, 0).myTower || level.Tile(1, 0).myTower);
}

TEST(Editor, TheDefaultDoorOnlyMovesAndLeavesNoWallsBehind) {
    EditedLevel level{SketchLevel({"D==J", "...."})};
    // None of these three taps may take the door off 0, 1: an obstacle on top of it, the door on
    // its own tile, and the door on the road beside it.
    level.Use("Small 1", {{0, 1}});
    level.Use("Door", {{0, 1}, {1, 1}});
    EXPECT_EQ(level.Tile(0, 1).myObstacle, level.board().myDoor.Get());

    // The door tool is still picked, so a plain tap on free ground moves the door. Its old tile
    // must then have neither the door nor a wall towards the row below.
    level->TapTile(0, 0);
    EXPECT_EQ(level.def().doorY, 0);
    EXPECT_FALSE(level.Tile(0, 1).myObstacle || level.Tile(0, 1).blockDown);
}

TEST(Editor, ALaterPhaseIsEditedWithoutTouchingTheStartingBoard) {
    Zi2LevelDef def = SketchLevel({"D..J", "1S.~"});
    // This turn marks the obstacle of the starting board. The one placed in the phase below begins
    // at 0 and reaches 10 with its second tap, so the two cannot be mistaken for each other.
    def.doodadRotationArray(0, 0) = 40;
    SketchPhase(def, {"....", "...."});
    EditedLevel level{def};
    const Zi2LevelDef before = level.def();

    level->Tap("P-1");
    // The default door belongs to the starting board, so this tap must not move it while a later
    // phase is shown.
    level.Use("Door", {{0, 0}});
    level.Use("Small 2", {{0, 0}, {0, 0}});
    level.Use("Glue", {{3, 0}});
    level.Use("Ground", {{2, 0}});

    Zi2LevelDef after = level.def();
    const LevelPhase& phase = after.levelPhases[1];
    EXPECT_EQ(phase.doodadsToAdd(0, 0)->m_rotation, 10);
    EXPECT_EQ(phase.towersToAdd(3, 0), TowerType::Glue);
    EXPECT_FALSE(phase.terrainCubes(2, 0));
    // With the old phases put back, the comparison covers everything else in the definition: the
    // door, the obstacles and the towers of the starting board.
    after.levelPhases = before.levelPhases;
    EXPECT_EQ(after, before);

    level->Tap("P-0");
    EXPECT_EQ(level.Tile(0, 0).myObstacle->Get<Zi2Obstacle>().obstacleRotation, 40);
}

TEST(Editor, ASpawnDoorIsSavedWithItsWavesWhenItIsDestroyedOrHidden) {
    Zi2LevelDef def = SketchLevel({"D..J", "S..S"});
    SketchPhase(def, {"....", "...~"});
    EditedLevel level{def};
    level->Tap("P-1");
    // The starting board's door, seen through the later phase.
    level.Use("Iron door", {{0, 0}});
    FillIn(level.driver(), "Hit points", "777");
    level->Tap("Wave 3");
    level->Tap("WAVETYPE_BOSS");
    level->Tap("Close");
    // What is saved must not depend on the doors that stand on the board: this one is destroyed,
    // and the one at 3, 0 has lost its tile in phase 1.
    level.Tile(0, 0).myObstacle->Get<Zi2Obstacle>().KillMeNow(true, true, true);

    const Zi2LevelDef saved = level.QuickSaved();
    ASSERT_TRUE(saved.spawnSpotArray(0, 0));
    EXPECT_EQ(saved.spawnSpotArray(0, 0)->hp, 777);
    // The dialog counts waves from 1, so its wave 3 is index 2 here.
    EXPECT_EQ(saved.spawnSpotArray(0, 0)->waveTypes[2], WAVETYPE::WAVETYPE_BOSS);
    EXPECT_EQ(saved.spawnSpotArray(3, 0), def.spawnSpotArray(3, 0));
}

TEST(Editor, ADeletedPhaseCannotBeSelectedAndTheLaterOnesMoveDown) {
    Zi2LevelDef def = SketchLevel({"D.J", "..."});
    SketchPhase(def, {"...", "~.."});
    SketchPhase(def, {"...", "..~"});
    EditedLevel level{def};
    level->Tap("P-2");
    level.OpenDialog("Phases");
    level->Tap("Delete P-1");
    level->Tap("Close");

    EXPECT_FALSE(CanTap("P-2"));
    // There is no button left for phase 2, so the call is made directly. The phases are now 0 and
    // 1, and an ID beyond them must leave the starting board selected. Tile 2, 0 is hidden only in
    // the phase that moved down, so seeing it confirms which board is shown.
    FindComponent<LevelEditorManager>()->phases.LevelEditor_SelectPhaseToEdit(2);
    EXPECT_EQ(level.board().m_editorCurrentPhaseID, 0);
    EXPECT_TRUE(level.Tile(2, 0).showMyTerrainCube);
    EXPECT_EQ(level.def().levelPhases.at(1), def.levelPhases[2]);
}

TEST(Editor, TheBoardAndTheGridsFollowANewSize) {
    EditedLevel level{SketchLevel({"J==D", "1L..", "...."})};
    level.OpenDialog("Map");
    FillIn(level.driver(), "Map width", "6");
    level->Tap("Set Map");
    level->Tap("Close");
    // The map grows from 4 x 3 to 6 x 3 tiles, which makes 18. Inactive tiles are searched too, so
    // old ones left behind would be counted.
    EXPECT_EQ(FindComponents<Zi2GameTile>(Search::All).size(), 18U);
    EXPECT_TRUE(level.Tile(0, 1).myObstacle);

    // A large obstacle also needs the column to its right. The columns are now 0 to 5: from 5 it
    // would reach 6, while from 4 it just fits, on columns that the old grids did not have.
    level.Use("Large 1", {{5, 0}, {4, 0}});
    const Zi2LevelDef saved = level.QuickSaved();
    EXPECT_EQ(saved.doodadArray(5, 0), DoodadType::eNone) << "it does not fit there";
    EXPECT_EQ(saved.doodadArray(4, 0), DoodadType::eL1);
}

TEST(MapResize, WhateverTheNewSizeTheLevelStillLoadsAndKeepsWhatFits) {
    Zi2LevelDef original = SketchLevel({"J===D", "..=..", "..L..", "1S..b"});
    // The large obstacles, two columns wide, stand at 2, 1 on the starting board and at 3, 1 in
    // the phase. Width 3 therefore cuts through the first, and width 4 through the second.
    SketchPhase(original, {".....", ".....", "...L.", "....."});
    // The sizes run from below to above the original 5 x 4 in both directions, so the level is
    // cut, grown, and cut one way while it grows the other.
    for (int width = 1; width <= 11; ++width) {
        for (int height = 1; height <= 11; ++height) {
            Zi2LevelDef def = original;
            ResizeLevel(def, width, height);
            EXPECT_NO_THROW(ReadLevelFile(WriteLevelFile(def))) << width << " x " << height;
            // A map of 1 x 1 is exempt: its only tile need not keep the small obstacle. Every
            // other size must, as 0, 0 is on all of them.
            if (width > 1 || height > 1) {
                EXPECT_EQ(def.doodadArray(0, 0), DoodadType::eS1);
            }
        }
    }
}

TEST(Editor, AFieldKeepsItsValueAndSaysSoWhenItIsGivenNoFittingNumber) {
    EditedLevel level{SketchLevel({"D.J"})};
    level.OpenDialog("Settings");
    for (const char* text : {"lots", "12x", "-1", "1.5", "1e3", "nan", "99999999999999999999", " "}) {
        FillIn(level.driver(), "Starting coins", text);
        // The tap on another control ends the edit, and that is when the text is checked. The
        // number with twenty digits is too large even for 64 bits.
        level->Tap("Normal");
        EXPECT_TRUE(level.Says("It stays 1000")) << text;
        EXPECT_EQ(FindObject("Starting coins")->Get<InputField>().text(), "1000");
    }
    // A space in front and a comma as the decimal mark are accepted, though a space alone was
    // refused above.
    FillIn(level.driver(), "Roruze health factor", " 1,5");
    FillIn(level.driver(), "Starting sparks", "none");
    // This tap ends the edit of the sparks and brings up the message. The dialog is still open
    // after that, so it takes a second tap to close it.
    level->Tap("Close");
    EXPECT_TRUE(level.Says("Starting sparks must be a whole number from 0 to 99,999,999"));
    level->Tap("Close");
    EXPECT_EQ(level.def().startingCoins, 1000);
    EXPECT_EQ(level.def().startingSparks, 100);
    EXPECT_EQ(level.def().rozedHealthMult, 1.5f);
}

TEST(Editor, AGoalKeepsItsTowerLevelAndTakesAtMostFourCriteria) {
    Zi2LevelDef def = SketchLevel({"D.J"});
    AddGoal(def, 2, GameGoalRewardType::gold, {Build(TowerType::numTypes, 2, 3)}, 500);
    EditedLevel level{def};
    level.OpenDialog("Goals Q2");
    Choose(level.driver(), "Reward", "unlockTower");
    // One criterion is there already, so three taps fill the goal up to four, and the fourth tap
    // must be refused with a message.
    for (int i = 0; i < 4; ++i) level->Tap("Add criterion");
    EXPECT_TRUE(level.Says("at most 4"));
    level->Tap("Close");

    const GameGoalStaticDef goal = level.QuickSaved().m_gameGoalQueues[2].at(0).m_goalDef;
    // The 500 was an amount of gold. With the new kind of reward the value starts again from a
    // tower, and is not carried over as a tower's number.
    EXPECT_EQ(goal.m_rewardValue, ToInt(TowerType::Glue));
    const GameGoalCriteriaV2 fresh = Destroy(DoodadType::eS1, 1);
    EXPECT_THAT(goal.m_criteria, ElementsAre(Build(TowerType::numTypes, 2, 3), fresh, fresh, fresh));
}

TEST(Editor, TwistsAndOfferedTowersApplyAtOnceAndAWorldRestarts) {
    EditedLevel level{SketchLevel({"D.J"}), {540, 1200}};
    level.OpenDialog("Twists");
    Choose(level.driver(), "Twist 2", "DisableSelling");
    level->Tap("Close");
    // Read without a restart in between, since a twist must apply as soon as it is chosen.
    EXPECT_FALSE(TwistManager::IsSellingEnabled());

    level.OpenDialog("Settings");
    level->Tap("Offer Glue");
    EXPECT_FALSE(GlobalData::Instance().enabledTowers.IsEnabled(TowerType::Glue));
    FillIn(level.driver(), "Starting coins", "42");
    // This tap ends the edit of the coins before the new world restarts the level. The counter on
    // the board, which starts from the definition, must therefore show 42 and not the amount from
    // before.
    level->Tap("World 6");
    EXPECT_EQ(level.def().tileset, Zi2Tileset::eWorld6);
    EXPECT_EQ(level.Coins(), 42);
}

TEST(Editor, ItsBarLeavesTheBottomRowFreeOnEveryScreen) {
    for (glm::ivec2 size : {glm::ivec2{1024, 768}, {768, 1024}, {2400, 1080}, {1080, 2400}}) {
        EditedLevel level{SketchLevel(std::vector<std::string_view>(9, ".........")), size};
        // Only picks the tool; the taps follow one by one below.
        level.Use("Small 1", {});
        for (int x = 0; x < 9; ++x) {
            // The tap lands where the tile is on the screen, so a tile under the editor's bar
            // would get no obstacle.
            level->TapTile(x, 0);
            EXPECT_EQ(level.def().doodadArray(x, 0), DoodadType::eS1) << size.x << " x " << size.y;
        }
    }
}

TEST(Editor, WhatCannotBeSavedOrLoadedIsReportedAndChangesNothing) {
    EditedLevel level{SketchLevel({"D.J"})};
    const Zi2LevelDef before = level.def();
    // Half a level: the file is cut off after 500 bytes. It is written before the dialog opens, so
    // that the list there offers it.
    platform::SaveFile(platform::DataPath("broken.lev"), WriteLevelFile(before).substr(0, 500));
    level.OpenDialog("Files");

    // Each of these names would lead out of the folder for levels or into another one.
    for (const char* name : {"../outside.lev", "a/b", "..", "/tmp/absolute.lev"}) {
        FillIn(level.driver(), "File name", name);
        level->Tap("Save");
        EXPECT_TRUE(level.Says("not saved")) << name;
    }
    FillIn(level.driver(), "File name", "fine.lev");
    // The name is a good one this time, so the failure comes from the file operation itself and
    // has its own message.
    platform::FailFileOperations(1);
    level->Tap("Save");
    EXPECT_TRUE(level.Says("cannot be written"));

    level->Tap("Load broken.lev");
    EXPECT_TRUE(level.Says("could not be loaded"));
    level->Tap("Load text");
    EXPECT_TRUE(level.Says("not a level"));
    FillIn(level.driver(), "Level text", "Dear friend, here is my level, have fun");
    level->Tap("Load text");
    EXPECT_TRUE(level.Says("not a level"));

    EXPECT_EQ(level.def(), before);
    // The refused and the failed saves must leave no file behind, not even a partial fine.lev, and
    // none of their names may be remembered as the last one saved.
    EXPECT_THAT(EditorFiles::ListLevelFiles(), ElementsAre("broken.lev"));
    EXPECT_EQ(GlobalData::Instance()._lastSaveFilename, GlobalData{}._lastSaveFilename);
}

TEST(Editor, TheLastOptionOfEveryListCanBeSavedAndShown) {
    Zi2LevelDef def = SketchLevel({"D.J"});
    AddGoal(def, 0, GameGoalRewardType::unlockTower, {Destroy(DoodadType::eS1, 1)});
    EditedLevel level{def};
    level.OpenDialog("Goals Q0");
    // The last option is the enumerator after the real types. It can be chosen like the others, so
    // saving, loading and naming it must all work.
    Choose(level.driver(), "Unlocked tower", "numTypes");
    Choose(level.driver(), "Obstacle", "eNumTypes");
    level->Tap("Close");
    level.OpenDialog("Twists");
    Choose(level.driver(), "Twist 1", "LimitNumTowersOfType");
    Choose(level.driver(), "Tower", "numTypes");
    // The first tap closes the dialog of the twist, the second the list behind it.
    level->Tap("Close");
    level->Tap("Close");

    const Zi2LevelDef saved = level.QuickSaved();
    EXPECT_EQ(saved.m_gameGoalQueues[0].at(0).m_goalDef.m_criteria.at(0).m_doodadType, DoodadType::eNumTypes);
    EXPECT_EQ(saved.m_twistList.at(0).m_twistTowerType, TowerType::numTypes);
    level->Tap("Menu");
    EXPECT_TRUE(ShowsText("Limit: 0"));
}

TEST(Editor, TheViewTogglesAndTheRoadEndsApply) {
    EditedLevel level{SketchLevel({"D===J", "....."})};
    for (const char* toggle : {"Distances", "Path glow", "Phase hints", "Grid", "Phase bar", "Arrows"})
        TapInEditorPanel(level.driver(), "View", toggle);
    EXPECT_TRUE(level.board().showPathDebug && CanTap("arrow_left"));

    level.OpenDialog("Road ends");
    // Road 0 ends at 3, 1. A last direction of down must open that tile towards the row below and
    // be kept in the file.
    Choose(level.driver(), "End of road 0", "Down");
    level->Tap("Close");
    EXPECT_FALSE(level.Tile(3, 1).blockDown);
    EXPECT_EQ(level.QuickSaved().pathSegments[0].fakeLastDir, Direction::eDown);
}

/// Copies a level's boards onto empty ground with the editor's tools.
class Copyist {
public:
    // Keeps a reference, so the model must outlive the copyist. The editor is looked up at the
    // same moment, so its scene must be loaded by then.
    explicit Copyist(const Zi2LevelDef& model) : m_model(model) {}

    void Copy() {
        if (!m_model.m_disableDefaultDoor) Tap(EditorMode::eSpawn, {m_model.doorX, m_model.doorY});
        CopyRoads();
        CopyPhase(0);
        // The caller has emptied the list of phases, so this call makes entry 0, the starting
        // board. For a model with three entries the loop adds two more.
        m_editor.phases.AddPhase();
        for (int phase = 1; phase < std::ssize(m_model.levelPhases); ++phase) {
            m_editor.phases.AddPhase();
            m_editor.phases.LevelEditor_SelectPhaseToEdit(phase);
            CopyPhase(phase);
        }
    }

    /// What the tools decide of each tile, phase by phase.
    static std::vector<std::string> Describe(const Zi2LevelDef& def) {
        std::vector<std::string> lines;
        for (int phase = 0; phase < std::ssize(def.levelPhases); ++phase) {
            for (const TileCoords at : TilesOf(def)) {
                // A tile without an obstacle is described like one that holds eNone, so the two
                // ways of saying it compare equal. There is one line per phase and tile: two
                // phases of 3 x 2 tiles give twelve, and a mismatch names its place.
                const DoodadInfo doodad = DoodadInPhase(def, phase, at).value_or(kNoDoodad);
                lines.push_back(fmt::format("P-{} {},{}: {} {} {} {}", phase, at.x, at.y,
                                            IsShownInPhase(def, phase, at), NameOf(doodad.m_doodadType),
                                            doodad.m_rotation, NameOf(TowerOf(def, phase, at))));
            }
        }
        return lines;
    }

private:
    static inline const DoodadInfo kNoDoodad{DoodadType::eNone, {}};

    static Tiles TilesOf(const Zi2LevelDef& def) {
        Tiles tiles;
        for (int id = 0; id < def.mapWidth * def.mapHeight; ++id) tiles.push_back(TileCoords::FromId(id, def.mapWidth));
        return tiles;
    }

    static TowerType TowerOf(const Zi2LevelDef& def, int phase, TileCoords at) {
        // The starting board has its towers in the definition itself; those of later phases are in
        // their own entries.
        return (phase == 0 ? def.preplacedTowerArray : def.levelPhases[phase].towersToAdd)(at.x, at.y);
    }

    void Tap(EditorMode mode, TileCoords at) const { m_editor.taps.ApplyTool(mode, at); }

    void Place(DoodadType doodad, TowerType tower, TileCoords at) const {
        for (const auto page : {BoardTools(), PresentTools(), TowerTools()}) {
            for (const EditorTool& tool : page) {
                // Both must match, so callers pass None for the one they do not mean. Without such
                // a tool nothing is tapped, and the difference shows when the descriptions are
                // compared.
                if (tool.doodad == doodad && tool.tower == tower) Tap(tool.mode, at);
            }
        }
    }

    void CopyRoads() const {
        // All roads are begun before any is lengthened, in the order of their slots, so that each
        // gets the same slot as in the model.
        for (int slot = 0; slot < m_model.numPathSegments; ++slot) {
            // A tap on a plate starts a road of its own, also beside the end of another.
            const Tiles tiles = TilesOfRoad(m_model.pathSegments[slot]);
            Tap(EditorMode::eDoodadSmallPlate, tiles[0]);
            Tap(EditorMode::ePath, tiles[0]);
            Tap(EditorMode::eDoodadSmallBlock, tiles[0]);
        }
        // When a tile touches the ends of two roads, the lower slot gets it. Going backwards, the
        // finished roads are all in higher slots and lose to the one being drawn. Forwards, a
        // finished road 0 could take a tile that belongs to road 1.
        for (int slot = m_model.numPathSegments - 1; slot >= 0; --slot) {
            const Tiles tiles = TilesOfRoad(m_model.pathSegments[slot]);
            for (std::size_t k = 1; k < tiles.size(); ++k) Tap(EditorMode::ePath, tiles[k]);
        }
    }

    void CopyPhase(int phase) const {
        for (const TileCoords at : TilesOf(m_model)) {
            // The tool toggles, so only tiles that differ from the model are tapped.
            if (IsShownInPhase(m_editor.def(), phase, at) != IsShownInPhase(m_model, phase, at))
                Tap(EditorMode::eToggleShowTile, at);
            if (const TowerType tower = TowerOf(m_model, phase, at); tower != TowerType::None)
                Place(DoodadType::eNone, tower, at);
        }
        // Tiles that have just fallen take their things with them when the phase is next shown.
        m_editor.phases.ShowStartingBoard();
        // Goes through the phases in turn, since each builds on the one before. For phase 0 the
        // starting board is enough.
        for (int shown = 1; shown <= phase; ++shown) m_editor.phases.LevelEditor_SelectPhaseToEdit(shown);
        for (const TileCoords at : TilesOf(m_model)) {
            const auto doodad = DoodadInPhase(m_model, phase, at);
            // The first tap places the obstacle and each further one turns it by 10. A rotation of
            // 40 takes five taps, for 0, 10, 20, 30 and 40; a tile without an obstacle gets none.
            for (float turn = 0; doodad && turn <= doodad->m_rotation; turn += 10)
                Place(doodad->m_doodadType, TowerType::None, at);
        }
    }

    const Zi2LevelDef& m_model;
    LevelEditorManager& m_editor = *FindComponent<LevelEditorManager>();
};

TEST(Editor, ItsToolsCanDrawEveryShippedLevel) {
    EditedLevel level{SketchLevel({"D.J"})};
    const Zi2LevelDef sketch = level.def();
    for (int id = 0; id < kLevelTableSize; ++id) {
        const auto shipped = GlobalData::LevelDef(id);
        // The editor's ID holds the test's own sketch, which is not a shipped level.
        if (!shipped || id == kEditorLevelId) continue;
        SCOPED_TRACE(fmt::format("level {}", id));
        // Every level starts from the same sketch, so nothing of the one before stays. Its last
        // obstacle and its phases go too, which leaves only the tools to bring them in.
        Zi2LevelDef& def = level.def() = sketch;
        def.doodadArray(2, 0) = DoodadType::eNone;
        def.levelPhases.clear();
        // No tool sets this, so it is copied directly. Copy() places the default door only when it
        // is enabled.
        def.m_disableDefaultDoor = shipped->m_disableDefaultDoor;
        ResizeLevel(def, shipped->mapWidth, shipped->mapHeight);
        FindComponent<LevelEditorManager>()->phases.ShowStartingBoard();

        Copyist{*shipped}.Copy();
        level->Step();
        EXPECT_THAT(Copyist::Describe(def), testing::ContainerEq(Copyist::Describe(*shipped)));
        // The descriptions leave out the roads. All slots are compared, so a road too many fails
        // as well.
        for (int slot = 0; slot < kMaxPathSegments; ++slot)
            EXPECT_EQ(TilesOfRoad(def.pathSegments[slot]), TilesOfRoad(shipped->pathSegments[slot])) << "road " << slot;
    }
}

TEST(Editor, EveryShippedLevelComesThroughEveryDialogUnchanged) {
    EditedLevel level{SketchLevel({"D.J"})};
    int checked = 0;
    for (int id = 0; id < kLevelTableSize; ++id) {
        const auto shipped = GlobalData::LevelDef(id);
        if (!shipped || id == kEditorLevelId) continue;
        SCOPED_TRACE(fmt::format("level {}", id));
        const std::string bytes = WriteLevelFile(*shipped);
        platform::SaveFile(platform::DataPath("shipped.lev"), bytes);
        level.OpenDialog("Files");
        level->Tap("Load shipped.lev");

        for (const char* dialog : {"Settings", "Map", "Waves", "Phases", "Road ends", "Goals Q0", "Goals Q1",
                                   "Goals Q2", "Goals Q3", "Twists"}) {
            level.OpenDialog(dialog);
            level->Tap("Close");
        }
        level->Tap("Close");
        // A level without any phase entries still has its starting board visited.
        for (int phase = 0; phase < std::max<int>(1, std::ssize(shipped->levelPhases)); ++phase) {
            LevelEditorManager& editor = *FindComponent<LevelEditorManager>();
            editor.phases.LevelEditor_SelectPhaseToEdit(phase);
            // Loops over a copy, as the board's own list may change while the tool is applied. On
            // a tile that has a spawn door the tool opens its dialog, which is closed without a
            // change.
            for (SpawnSpot* spot : std::vector(level.board().spawnSpots)) {
                editor.taps.ApplyTool(EditorMode::eDoodadSpawnSpotDoor, {spot->x, spot->y});
                level->Tap("Close");
            }
        }
        // EXPECT_EQ would print both files in full when they differ.
        EXPECT_TRUE(WriteLevelFile(level.QuickSaved()) == bytes);
        ++checked;
    }
    // Without this the test would also pass if the table held no shipped level.
    EXPECT_GT(checked, 0);
}

}  // namespace
