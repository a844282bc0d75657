/*
 * Drives the world select screen: which islands and buttons a given progress brings, what a tap
 * hands to the next scene, and how the screen scrolls, turns and opens the shop. Tests that need
 * progress write it before Open, which loads the scene afresh. Results are read from the widgets
 * or from GlobalData, which carries the chosen world, level and mode onward.
 */
#include <gmock/gmock.h>

#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "core/services/ActionManager.h"
#include "engine/widgets/Widgets.h"
#include "frontend/worlds/WorldIsland2.h"
#include "frontend/worlds/WorldSelectManager.h"
#include "platform/InputFeed.h"
#include "platform/Reachability.h"
#include "progress/PersistentDataManager.h"
#include "support/Menus.h"

namespace {

class WorldSelect : public testing::Test {
protected:
    void Open() {
        app->LoadScene(kWorldSelectSceneName);
        app->Step();
    }

    // Members are initialised in the order they are declared, so the app is up before the two
    // singletons below are fetched.
    TestApp app{{.firstScene = "", .prepare = UseQuickLevels}};
    PersistentDataManager& store = PersistentDataManager::instance();
    GlobalData& handOff = GlobalData::Instance();
};

TEST_F(WorldSelect, TheOtherWorldsAppearWhenACloudMergeFinishesTheTutorials) {
    // One win short of the sixth, which finishes the tutorials; until then a single island shows.
    WinLevels(1, 5, 2);
    Open();
    EXPECT_EQ(FindComponents<WorldIsland2>().size(), 1U);
    EXPECT_EQ(TextOf("World1/Stars"), "10/60");
    EXPECT_EQ(FindShown("World1/Mastered"), nullptr);

    WinLevels(1, 6, 2);
    // Six levels at two stars make 12. The 4 lifts level 101 to three counted stars, which gives
    // 13, and marks it as mastered.
    store.SetNumStarsEarned(101, 4, true, false);
    // The islands and stars are checked before the scene is opened again, so this call itself has
    // to bring the shown screen up to date.
    FindComponent<WorldSelectManager>()->OnCloudDataReceived();
    EXPECT_EQ(FindComponents<WorldIsland2>().size(), 8U);
    EXPECT_EQ(TextOf("World1/Stars"), "13/60");
    Open();
    EXPECT_EQ(TextOf("World1/Mastered"), "1/20");
}

TEST_F(WorldSelect, SideIslandsAndTheTimeWarpDoorComeWithTheLateLevels) {
    struct Case {
        int won;
        bool star, mastery, timeWarp;
    };
    // The rows climb because they share one store. They sit on both sides of each threshold: 14
    // wins for the star challenge, 19 for mastery and 20 for the time warp.
    for (const Case& c : {Case{13, false, false, false},
                          {14, true, false, false},
                          {18, true, false, false},
                          {19, true, true, false},
                          {20, true, true, true}}) {
        WinLevels(1, c.won, 1);
        Open();
        EXPECT_EQ(CanTap("World1/StarChallenge"), c.star) << c.won;
        EXPECT_EQ(CanTap("World1/MasteryChallenge"), c.mastery) << c.won;
        EXPECT_EQ(CanTap("World1/TimeWarp"), c.timeWarp) << c.won;
    }
}

TEST_F(WorldSelect, ChallengesStartAtTheirFirstLevelWhichIsTheSeventhForWorldOnesStars) {
    struct Case {
        int world;
        bool mastery;
        int slot;
    };
    WinLevels(1, 19);
    WinLevels(2, 19);
    for (const Case& c : {Case{1, false, 107}, {1, true, 101}, {2, false, 201}}) {
        handOff._isMasteryModeLevel = true;  // as a mastery level played before leaves it
        Open();
        ScrollToAndTap(app.driver(), fmt::format("World{}/{}Challenge", c.world, c.mastery ? "Mastery" : "Star"));
        EXPECT_TRUE(Scenes::IsLoaded(kGameSceneName));
        EXPECT_EQ(handOff._currentLevelSlot, c.slot);
        EXPECT_EQ(handOff._currentLevelID, StaticDataManager::GetLevelIdForSlot(c.slot));
        EXPECT_EQ(handOff._isChallengeModeLevel, !c.mastery);
        EXPECT_EQ(handOff._isMasteryChallengeModeLevel, c.mastery);
        // Starting a challenge sets the two challenge flags but leaves this one as it was, so it
        // can be true beside either of them.
        EXPECT_TRUE(handOff._isMasteryModeLevel);
    }

    Open();
    app->Tap("Editor");
    EXPECT_EQ(handOff._currentLevelID, kEditorLevelId);
    // The last challenge above was a star challenge and left this flag true, so opening the editor
    // has to clear it.
    EXPECT_FALSE(handOff._isChallengeModeLevel);
}

TEST_F(WorldSelect, EveryWorldIsReachedByDraggingInBothOrientationsAndTheWheelScrollsToo) {
    WinLevels(1, 20);
    for (const glm::ivec2 size : {glm::ivec2{1280, 720}, {540, 1200}}) {
        app->Resize(size);
        Open();
        EXPECT_FALSE(CanTap("World4/Open"));
        // A wheel event carries no position of its own, so the pointer is first put over the
        // middle of the screen.
        platform::PostMouse(platform::PointerAction::Move, Vec2(size) / 2.f);
        platform::PostWheel({0, -8});
        app->Step(2);
        EXPECT_FALSE(CanTap("World1/Open"));

        ScrollToAndTap(app.driver(), "World8/Open");
        EXPECT_EQ(TopScene(), kLevelSelectSceneName);
        EXPECT_EQ(handOff._currentLevelSelectWorldId, 8);
        // World 8 has no wins, so its first level is the one handed on.
        EXPECT_EQ(handOff._currentLevelSlot, 801);
    }
}

TEST_F(WorldSelect, TurningTheDeviceIsAnnouncedOnceAndSwapsTheButtonLayers) {
    Open();
    int announcements = 0;
    const Subscription heard =
        ActionManager::instance().OrientationChangedAction.Subscribe([&](auto) { ++announcements; });
    // This size is still landscape and must not be announced; only the portrait size after it
    // counts.
    app->Resize({1024, 768});
    app->Resize({540, 1200});
    // Gives a late or repeated announcement time to arrive before the count is read.
    app->Wait(1);
    EXPECT_EQ(announcements, 1);
    EXPECT_TRUE(CanTap("Portrait/Settings"));
    EXPECT_FALSE(CanTap("Landscape/Settings"));
}

TEST_F(WorldSelect, TheShopStaysShutWithoutInternet) {
    WinLevels(1, 6);
    platform::OverrideReachability(false);
    Open();
    app->Tap("World2/Shop");
    EXPECT_TRUE(ShowsText("No Internet connection available."));
    // The refused tap must not hand on world 2.
    EXPECT_EQ(handOff._currentLevelSelectWorldId, 1);

    app->Tap("MessageOk");
    // The scene is not loaded again, so the connection has to be looked up at each tap and not
    // once on opening.
    platform::OverrideReachability(true);
    app->Tap("World2/Shop");
    EXPECT_TRUE(ShowsText("World 2 Shop"));
}

}  // namespace
