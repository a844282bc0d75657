/*
 * Walks through the developer menu and the scenes it opens as a player would, by tapping objects
 * by name and reading the text on show. Each test of the fixture starts a fresh app in that menu,
 * and taps are chained, so every name in a chain must be tappable by the time its turn comes.
 * Where text does not tell enough, tests look at the scene list, the frame time or the state of
 * the running level.
 */
#include <gtest/gtest.h>

#include "board/towers/TowerBrain.h"
#include "content/developer/DeveloperKit.h"
#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "core/data/Worlds.h"
#include "frontend/legacy/LevelPackCoverAnchor.h"
#include "level/goals/GoalManager.h"
#include "platform/Controller.h"
#include "platform/Screen.h"
#include "support/TestLevel.h"
#include "ui/legacy/BuildMenu.h"

namespace {

/// Starts in the developer menu, and fails on a missing resource.
class DeveloperScenes : public testing::Test {
protected:
    void TearDown() override { EXPECT_FALSE(app.Logged("not found")); }

    void TapAll(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            app->Tap(name);
            // Gives scenes and dialogs time to appear or close before the next name is looked up.
            app->Wait(0.4f);
        }
    }

    TestApp app{AppOptions{.firstScene = "DeveloperMenu"}};
};

TEST_F(DeveloperScenes, EachOpensFromTheMenuRunsAndLeadsBack) {
    // Without this an empty menu would let the loop pass with nothing tested.
    ASSERT_FALSE(DeveloperMenuEntries().empty());
    for (const DeveloperMenuEntry& entry : DeveloperMenuEntries()) {
        SCOPED_TRACE(entry.sceneName);
        TapAll({entry.sceneName});
        EXPECT_TRUE(Scenes::IsLoaded(entry.sceneName));
        app->Wait(3);
        // A scene opened on top of the menu is closed by its own button; one that replaced the
        // menu has to lead back to it.
        TapAll({entry.opens == Opens::OnTop ? "Collect" : "BackToDeveloperMenu"});
        app->Wait(3);
        // An assertion, since the next entry can only be tapped if the menu alone is loaded again.
        ASSERT_EQ(LoadedSceneNames(), std::vector<std::string>{"DeveloperMenu"});
    }
}

TEST(ReleasedGame, HasNoDeveloperScenes) {
    // Declared before the game so that the folder outlives it.
    const TemporaryFolder folder;
    const App game{AppOptions{.dataFolder = folder.path()}};
    for (const char* name : {"DeveloperMenu", "ProgressCheats", "WidgetGallery"}) EXPECT_FALSE(Scenes::Exists(name));
}

TEST_F(DeveloperScenes, TheSmallDialogsComeAndGo) {
    TapAll({"Diagnostics", "Notify"});
    EXPECT_TRUE(ShowsText("Gone in a moment"));
    app->Wait(2);
    EXPECT_FALSE(ShowsText("Gone in a moment"));

    TapAll({"Survey", "Submit"});
    // The first Submit comes before any option is picked: the survey stays open and time stands
    // still. After a choice the same button lets time run again.
    EXPECT_EQ(FrameTime(), 0);
    TapAll({"Difficulty", "Option Too hard", "Submit"});
    EXPECT_GT(FrameTime(), 0);

    TapAll({"Video Offer", "Close", "Video Thanks", "Close"});
    TapAll({"Test Message"});
    EXPECT_TRUE(ShowsText("Star Challenge Unlocked for"));
    TapAll({"MessageOk"});
    EXPECT_TRUE(ShowsText("27 levels open"));
    TapAll({"UnlockAll"});
    EXPECT_TRUE(ShowsText("350 levels open"));

    // Has to precede the tap, as the exception is wanted here.
    app.AllowExceptions();
    TapAll({"Throw"});
    EXPECT_TRUE(ShowsText("thrown on purpose"));
}

TEST_F(DeveloperScenes, TheToolsAnswerTheirControls) {
    TapAll({"ProgressCheats", "Unlock 18", "Sign In"});
    EXPECT_TRUE(ShowsText("slot 119, Blaster 18"));
    TapAll({"Cloud Save", "Generate"});
    EXPECT_TRUE(app.Logged("SAVE DATA IS: {"));

    TapAll({"BackToDeveloperMenu", "NumberPuzzle", "Number1"});
    app->Type("1");
    TapAll({"Solve"});
    // The solution for 4, 7, 8, 8 begins with 4 + 7, so its absence tells that other numbers were
    // solved.
    EXPECT_TRUE(ShowsText("SOLUTION: ") && !ShowsText("4 + 7"));

    TapAll({"BackToDeveloperMenu", "SoundBoard", "Game Music", "Filter", "Menu Music", "Stop Music", "Loop", "Chime"});
    // The chime hangs under the survivors rather than in the scene, and is gone again a second
    // later.
    EXPECT_TRUE(Scenes::Survivors().FindChild("OneChime"));
    app->Wait(1);
    EXPECT_FALSE(FindObject("OneChime"));

    // Only the second button is held, which is the one that Fire2 shows. The state is set before
    // the scene opens.
    platform::SetControllerState({.names = {"Pad"}, .buttons = {false, true}});
    TapAll({"BackToDeveloperMenu", "Controller"});
    EXPECT_TRUE(FindObject("Fire2")->Get<Toggle>().isOn());

    TapAll({"BackToDeveloperMenu", "TimeSlider", "Turn", "Coin", "PooledCoin"});
    EXPECT_FALSE(FindObject("PooledCoin"));
    FindObject("Pace")->Get<Slider>().SetValue(0.5f);
    EXPECT_TRUE(ShowsText("0.50") && ShowsText("WOOT 0.5"));
    TapAll({"BackToDeveloperMenu", "CubeGrid"});
    // The pace of 0.5 set in the scene before is still in force, so a frame lasts half as long.
    EXPECT_FLOAT_EQ(FrameTime(), Driver::kFrameTime / 2);
    EXPECT_EQ(FindObject("LevelAnchor")->ChildCount(), 81);
}

TEST_F(DeveloperScenes, TheHelpPagesWrapBothWays) {
    TapAll({"MainMenu", "Resume"});
    EXPECT_FALSE(CanTap("Leaderboard"));
    EXPECT_TRUE(ShowsText("Not Implemented"));
    TapAll({"Help", "Previous"});
    // Going back from the first page lands on the last, and Next from there returns to the first.
    EXPECT_TRUE(ShowsText("Tap an obstacle"));
    TapAll({"Next"});
    EXPECT_TRUE(ShowsText("after your cookies") && !ShowsText("Tap an obstacle"));
    TapAll({"Restore"});
    EXPECT_TRUE(Scenes::IsLoaded(kLevelSelectSceneName));
}

TEST_F(DeveloperScenes, TheOlderMenusLeadToALevel) {
    TapAll({"LevelPacks"});
    const auto& packs = *FindComponent<LevelPackCoverAnchor>();
    const Vec2 screen = platform::ScreenSize();
    const Vec2 thumb = PointToTap("Thumb");
    app->Drag(thumb, {screen.x / 2, thumb.y});
    EXPECT_NEAR(packs.Object().Position().x, packs.maxOffset / 2, 0.05f);
    // The thumb moved with the first drag, so its place is asked for again. Dragged to the edge of
    // the screen, the packs stop exactly at their largest offset.
    app->Drag(PointToTap("Thumb"), {screen.x - 1, thumb.y});
    EXPECT_FLOAT_EQ(packs.Object().Position().x, packs.maxOffset);

    // Slot 104 is level 4 of world 1. Its definition is made endless before the island is opened,
    // because the goal text is expected to speak of a score.
    const int levelId = StaticDataManager::GetLevelIdForSlot(104);
    GlobalData::LevelDef(levelId)->levelType = Zi2LevelType::eEndless;
    TapAll({"Pack8", "Island2/Button", "Cancel", "Island4/Button"});
    EXPECT_TRUE(ShowsText("Level 4") && ShowsText("Score 1,000,000 Points"));
    TapAll({"Play"});
    EXPECT_EQ(TestLevel::board().def->levelID, levelId);
}

TEST_F(DeveloperScenes, TheOlderBuildMenuBuildsOnlyWhatCanBePaid) {
    TapAll({"OlderInterface", "Build Menu", "OlderBattery"});
    // The battery is refused and the menu stays open, which is why the blaster can be tapped next.
    // That one costs 100 coins and closes the menu.
    EXPECT_FALSE(TestLevel::Tile(3, 3).myTower);
    const int coins = TestLevel::Coins();
    TapAll({"OlderBlaster"});
    EXPECT_TRUE(TestLevel::Tile(3, 3).myTower);
    EXPECT_EQ(TestLevel::Coins(), coins - 100);
    EXPECT_FALSE(FindComponent<BuildMenu>());
}

TEST_F(DeveloperScenes, TheOlderDialogsWorkTheLevel) {
    TapAll({"OlderInterface", "Level Info", "Fill", "TowerSlot", "Hit", "CookiePower"});
    EXPECT_TRUE(ShowsText("Slot 104") && ShowsText("Upgrade Level 1"));
    EXPECT_EQ(FindObject("GoalStrip")->ChildCount(), GoalManager::GetNumGoalsInQueue(1));

    TapAll({"Close", "Unpause", "Menu"});
    EXPECT_TRUE(PlayControls::IsPaused());
    // Several dialogs have buttons of like names, so the path says whose button is meant.
    TapAll({"OlderPauseMenu/Restart", "RestartConfirmation/Back", "OlderPauseMenu/Resume"});
    EXPECT_FALSE(PlayControls::IsPaused());
    TapAll({"Summary", "GameOverSummary/Quit"});
    EXPECT_TRUE(Scenes::IsLoaded(kLevelSelectSceneName));
}

TEST_F(DeveloperScenes, TheOlderTutorialBuildsTargetsAndUpgrades) {
    // Gives up after 6 and returns false, so a caller can also check that the button stays away.
    const auto waitForNext = [&] { return app->WaitUntil([] { return CanTap("Next"); }, 6); };
    TapAll({"OlderTutorial", "Next", "Next"});
    ASSERT_TRUE(TestLevel::Tile(3, 3).myTower);

    TestLevel::game().controls.PauseGame();
    EXPECT_FALSE(waitForNext()) << "a timed panel stays while the game is paused";
    TestLevel::game().controls.UnpauseGame();
    ASSERT_TRUE(waitForNext());
    EXPECT_TRUE(PlayControls::IsPaused());

    TapAll({"Next"});
    EXPECT_TRUE(TestLevel::board().currentDoodadTarget);
    ASSERT_TRUE(waitForNext());
    TapAll({"Next"});
    EXPECT_FALSE(TestLevel::board().currentDoodadTarget);
    ASSERT_TRUE(waitForNext());
    // Counted beforehand, so the check holds whatever number of such towers is already standing.
    const int upgraded = TestLevel::board().CountNumTowers(TowerType::Blaster, 2, true);
    TapAll({"Next", "Next"});
    EXPECT_EQ(TestLevel::board().CountNumTowers(TowerType::Blaster, 2, true), upgraded + 1);
    app->Wait(6);
    EXPECT_FALSE(FindObject("Newbie10") || PlayControls::IsPaused());
}

TEST_F(DeveloperScenes, TheToysFollowTheTilt) {
    TapAll({"TiltToys", "Bed"});
    // Copied by value before the tilt, to compare with where the toys are later.
    const Vec3 ufo = FindObject("TiltedUFO")->Position();
    const Vec3 tornado = FindObject("Tornado")->Position();
    TapAll({"TiltUp"});
    app->Wait(10);
    EXPECT_GT(FindObject("TiltedUFO")->Position().y, ufo.y);
    EXPECT_GT(FindObject("Tornado")->Position().y, tornado.y);
}

}  // namespace
