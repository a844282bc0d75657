/*
 * Makes a level through taps in the editor, then follows it through a save, a restart, a load, a
 * won game, a mail link and a paste. The drawing helpers work only through the driver, as a player
 * would, so their order matters: a tool is picked before its tiles, and a panel is closed before
 * the board is used. The test compares levels by their serialized bytes, and between steps it
 * proves that the level in memory had changed before it is restored. Progress files are compared
 * from start to end, since playing an edited level must leave them as they were.
 */
#include <gtest/gtest.h>

#include "core/GlobalData.h"
#include "core/data/SaveFileNames.h"
#include "core/levels/LevelFormats.h"
#include "level/Zi2GameManager.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "progress/PersistentDataManager.h"
#include "support/EditorTesting.h"
#include "support/TestApp.h"

namespace {

// Picks the tool once and then taps the tiles in the order given. A tile listed twice gets two
// taps, as DrawBoard needs for its obstacle and its spawn door.
void Use(Driver& driver, std::string_view tool, std::initializer_list<TileCoords> tiles) {
    PickEditorTool(driver, tool);
    for (TileCoords at : tiles) driver.TapTile(at.x, at.y);
}

/// A road from the door to the jar, a spawn door, and a tile with a tower that the second phase raises.
void DrawBoard(Driver& driver) {
    Use(driver, "Door", {{0, 4}});
    Use(driver, "Cookie jar", {{8, 4}});
    Use(driver, "Road", {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}});
    Use(driver, "Small 1", {{2, 2}, {2, 2}});
    Use(driver, "Large 2", {{3, 1}});
    Use(driver, "Blaster", {{2, 3}, {4, 3}, {6, 3}, {4, 5}});

    Use(driver, "Spawn door", {{1, 6}, {1, 6}});
    FillIn(driver, "Hit points", "2500");
    driver.Tap("Wave 1");
    driver.Tap("WAVETYPE_FAST");
    driver.Tap("Close");

    TapInEditorPanel(driver, "Level", "Phases");
    driver.Tap("Add phase");
    driver.Tap("Close");
    Use(driver, "Ground", {{6, 7}});
    driver.Tap("P-1");
    Use(driver, "Crossbow", {{6, 7}});
    driver.Tap("P-0");
}

/// Breaking the rock brings the next phase, and getting through both waves wins.
void SetRules(Driver& driver) {
    TapInEditorPanel(driver, "Level", "Goals Q0");
    driver.Tap("Delete goal");
    driver.Wait(0.2f);
    driver.Tap("Add goal");
    Choose(driver, "Reward", "phaseChange");
    driver.Tap("Close");

    TapInEditorPanel(driver, "Level", "Goals Q1");
    driver.Tap("Add goal");
    Choose(driver, "Reward", "WinPlusStarStarStar");
    Choose(driver, "destroyDoodads", "surviveWave");
    FillIn(driver, "Amount", "2");
    driver.Tap("Close");

    TapInEditorPanel(driver, "Level", "Twists");
    Choose(driver, "Twist 1", "DamageMultiplierForTowerType");
    Choose(driver, "Tower", "Blaster");
    FillIn(driver, "Value", "2.5");
    driver.Tap("Close");

    TapInEditorPanel(driver, "Level", "Settings");
    FillIn(driver, "Roruze start level", "1");
    FillIn(driver, "Roruze health factor", "0.5");
    driver.Tap("Close");
}

// Serializes the definition held in memory, not the file on disk, so a comparison also covers a
// level that was never saved.
std::string EditorLevelBytes() {
    return WriteLevelFile(*GlobalData::LevelDef(kEditorLevelId));
}

/// What a mail program would show of the link.
std::string BodyOf(const std::string& link) {
    constexpr std::string_view kMarker = "&body=";
    std::string body;
    // An escape takes three characters and yields one byte, so "a%20b" gives "a b"; other
    // characters, a plus sign included, are copied as they are. The link must contain the marker,
    // because the start is computed from its position.
    for (std::size_t i = link.find(kMarker) + kMarker.size(); i < link.size(); i += link[i] == '%' ? 3 : 1) {
        body += link[i] == '%' ? static_cast<char>(std::stoi(link.substr(i + 1, 2), nullptr, 16)) : link[i];
    }
    return body;
}

// An optional keeps a file that can't be read distinct from an empty one.
std::vector<std::optional<std::string>> ProgressFiles() {
    std::vector<std::optional<std::string>> files;
    for (std::string_view name : {overallGameProgressFilename, towerUpgradesFilename, currenciesFilename}) {
        files.push_back(platform::ReadFile(platform::DataPath(name)));
    }
    return files;
}

TEST(LevelEditor, ALevelIsMadeSavedLoadedWonMailedAndPastedBack) {
    TestApp app;
    PersistentDataManager::instance().UnlockLevelSlot(LevelSlot(1, 2), true);
    // Naming the current folder makes the restarts below find the same files.
    app.options() = {.dataFolder = app.dataFolder()};
    app.Restart();
    const auto progress = ProgressFiles();

    app->Tap("Editor");
    DrawBoard(app.driver());
    SetRules(app.driver());
    TapInEditorPanel(app.driver(), "Level", "Files");
    FillIn(app.driver(), "File name", "my first");
    app->Tap("Save");
    const std::string made = EditorLevelBytes();

    app.Restart();
    app->Tap("Editor");
    // Without this difference, the comparison after loading would prove nothing.
    ASSERT_FALSE(EditorLevelBytes() == made);
    TapInEditorPanel(app.driver(), "Level", "Files");
    app->Tap("Load my first.lev");
    EXPECT_TRUE(EditorLevelBytes() == made);

    const Zi2GameManager& game = Zi2GameManager::Instance();
    EXPECT_EQ(game.def().spawnSpotArray(1, 6).value().waveTypes[0], WAVETYPE::WAVETYPE_FAST);
    // The tile with the small obstacle, tapped before the game is unpaused.
    app->TapTile(2, 2);
    app->Tap("Unpause");
    ASSERT_TRUE(app->WaitUntil([&] { return game.board.gameOver; }, 180));
    EXPECT_TRUE(game.levelEnd.youWon);
    EXPECT_EQ(game.phases.m_currentLevelPhase, 1);
    EXPECT_EQ(game.board.CountNumTowers(TowerType::Crossbow, 1, false), 1);
    app->Wait(8);
    app->Tap("Continue");

    app->Tap("Editor");
    TapInEditorPanel(app.driver(), "Level", "Files");
    app->Tap("E-mail this level");
    app->Tap("Close");
    // One more obstacle changes the level, so that the paste has something to undo.
    Use(app.driver(), "Small 3", {{7, 1}});
    ASSERT_FALSE(EditorLevelBytes() == made);

    platform::SetClipboardText(BodyOf(platform::RecordedUrls().back()));
    TapInEditorPanel(app.driver(), "Level", "Files");
    app->Tap("Paste");
    app->Tap("Load text");
    EXPECT_TRUE(EditorLevelBytes() == made);

    app.Restart();
    EXPECT_EQ(ProgressFiles(), progress);
    EXPECT_FALSE(PersistentDataManager::instance().IsGameInProgress());
}

}  // namespace
