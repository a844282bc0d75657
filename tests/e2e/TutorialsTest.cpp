#include "core/services/Time2.h"
#include "engine/widgets/RectTransform.h"
#include "support/InterfaceTesting.h"
#include "ui/tutorials/TutorialHint.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Zi2LevelDef OpenField() {
    std::vector<std::string_view> rows(9, ".........");
    rows.front() = "D.......J";
    return SketchLevel(rows);
}

TEST(Tutorials, EachShowsOnItsLevelUntilTheWorldIsRestarted) {
    struct Case {
        int slot;
        std::string_view title;
        LevelMode mode{};
        CurrencyType restarted = CurrencyType::PrestigeCountW2;
    };
    constexpr LevelMode kMastery{.isMasteryModeLevel = true};
    for (const Case& c :
         {Case{102, "Build a Tower"}, Case{103, "Upgrade a Tower"}, Case{104, "Pick a Target"}, Case{105, ""},
          Case{701, "Heart Bombs"}, Case{702, "Heart Bombs", kMastery}, Case{703, ""}, Case{102, "", kMastery},
          Case{104, "", {}, CurrencyType::PrestigeCountW1}, Case{701, "", {}, CurrencyType::PrestigeCountW7}}) {
        SCOPED_TRACE(c.slot);
        TestLevel level{OpenField(), {.slot = c.slot, .mode = c.mode, .stayAtIntro = true, .prepare = [&] {
                                          PersistentDataManager::instance().SetCurrencyOwned(c.restarted, 1, true);
                                      }}};
        level->Tap("Play");
        ASSERT_EQ(CountShown("TutorialDialog"), c.title.empty() ? 0 : 1);
        if (c.title.empty()) continue;

        EXPECT_TRUE(ShowsText(c.title));
        level->Wait(12);
        level->Tap("TutorialOk");
        EXPECT_EQ(Time2::timeScale(), 0);
        level->Tap("Unpause");
        level->Wait(6);
        EXPECT_EQ(Time2::timeScale(), 1) << "the demonstration has stopped";
    }
}

TEST(Tutorials, TheFirstLevelRunsWithoutTimeControlsAndLeadsToTwoBlasters) {
    TestLevel level{OpenField(), {.slot = 101, .stayAtIntro = true}};
    level.HoldWaves();
    EXPECT_FALSE(FindObject("Upgrades") || FindObject("Shop"));
    level->Tap("Play");
    EXPECT_FALSE(FindObject("TutorialOk")) << "it comes after one demonstration";
    ASSERT_TRUE(Await(level, "TutorialOk"));
    EXPECT_EQ(Time2::timeScale(), 1);
    level->Tap("TutorialOk");
    level->Tap("Menu");
    level->Tap("Resume");
    EXPECT_FALSE(FindObject("Pause") || FindObject("Unpause") || FindObject("Speed1x"));

    level->Tap("TutorialHint");
    EXPECT_THAT(TextsOf("HintText"), IsEmpty()) << "the hint stands aside while the menu is open";
    EXPECT_FALSE(FindObject("Pointer"));
    level->Tap("BuildBlaster");
    EXPECT_TRUE(level.Tile(3, 4).myTower);
    level->Step(2);
    EXPECT_THAT(TextsOf("HintText"), ElementsAre("Now build one more!"));
    UseMenu(level, 5, 4, "BuildBlaster");
    level->Step(2);
    EXPECT_THAT(TextsOf("HintText"), ElementsAre("Hold out for 10 waves to win!"));
    EXPECT_FALSE(FindObject("Pointer"));
    level->Tap("TutorialHint");
    EXPECT_FALSE(FindObject("BuildBlaster")) << "words alone press no tile";
    level->Wait(TutorialHint::kReadingTime + 1);
    EXPECT_THAT(TextsOf("HintText"), IsEmpty());
}

TEST(Tutorials, AHintStepIsDoneByATowerBuiltAnywhereButATargetOnlyByItsOwnObstacle) {
    std::vector<std::string_view> rows(9, ".........");
    rows[0] = "D.......J";
    rows[3] = ".2.......";
    rows[4] = "....1....";  // where the lesson on targets has its rock
    TestLevel level{SketchLevel(rows), {.slot = LevelSlot(1, 4), .stayAtIntro = true}};
    level.HoldWaves();
    level->Tap("Play");
    ASSERT_TRUE(Await(level, "TutorialOk", 12));
    level->Tap("TutorialOk");
    UseMenu(level, 7, 1, "BuildBlaster");
    level->Step(2);
    EXPECT_THAT(TextsOf("HintText"), ElementsAre("Now a Blaster next to the rock"));
    UseMenu(level, 6, 1, "BuildBlaster");
    level->Step(2);
    EXPECT_THAT(TextsOf("HintText"), ElementsAre("Tap the rock to target it"));

    level->TapTile(1, 5);
    level->Step(2);
    EXPECT_THAT(TextsOf("HintText"), ElementsAre("Tap the rock to target it")) << "another obstacle is no answer";
    level->TapTile(4, 4);
    level->Step(2);
    EXPECT_THAT(TextsOf("HintText"), IsEmpty()) << "it waits while the rock is being broken";
    EXPECT_FALSE(FindObject("Pointer"));
}

TEST(Tutorials, OnceOnlyWordsAreLeftTheHandPointsAtPlayWhileTheLevelWaits) {
    const auto pointsAtPlay = [] {
        const SceneObject* hand = FindObject("PlayPointer");
        return hand && FindObject("Unpause")->Get<RectTransform>().ScreenRect().Contains(
                           hand->Get<RectTransform>().ScreenRect().Center());
    };
    TestLevel level{OpenField(), {.slot = LevelSlot(1, 3), .stayAtIntro = true}};
    level.HoldWaves();
    level->Tap("Play");
    ASSERT_TRUE(Await(level, "TutorialOk", 12));
    level->Tap("TutorialOk");
    level->Step(2);
    EXPECT_THAT(TextsOf("HintText"), ElementsAre("Hold out for 10 waves to win!"));
    EXPECT_TRUE(pointsAtPlay());
    level->Resize({540, 1200});
    level->Step(2);
    EXPECT_TRUE(pointsAtPlay());
    level->Tap("Unpause");
    level->Step(2);
    EXPECT_FALSE(FindObject("PlayPointer"));
    EXPECT_THAT(TextsOf("HintText"), ElementsAre("Hold out for 10 waves to win!"));
}

TEST(Tutorials, AResumedLevelShowsItsTutorialAtOnce) {
    TestLevel level{OpenField(), {.slot = 104}};
    ASSERT_TRUE(level.QuitAndResume());
    EXPECT_FALSE(FindObject("Play"));
    EXPECT_TRUE(ShowsText("Pick a Target"));
}

TEST(Tutorials, EveryHintOfTheShippedLevelsPointsAtSomethingToTap) {
    for (int slot = 101; slot <= 106; ++slot) {
        SCOPED_TRACE(slot);
        TestApp app;
        app->StartLevel(slot);
        app->Tap("Play");
        app->Wait(3);
        if (FindObject("TutorialDialog")) app->Tap("TutorialOk");
        app->Tap("TutorialHint");
        EXPECT_TRUE(FindObject("BuildBlaster") || FindObject("UpgradeButton") || Board::Instance().currentDoodadTarget);
    }
}

}  // namespace
