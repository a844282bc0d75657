/*
 * Tests the developer tools by calling them directly: the exception log, the number puzzle, the
 * texture totals, the cheats and the debug panel. Most tests start an app, let a tool act and then
 * check its text, its log lines or the stored progress. Restarting the app in between shows which
 * changes reached the files and not just the memory.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "core/balance/CurrencyHelper.h"
#include "core/data/Worlds.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Text.h"
#include "frontend/devtools/DebugInfoPanel.h"
#include "frontend/devtools/Test24.h"
#include "frontend/devtools/TextureProfiler.h"
#include "frontend/devtools/WorldSelectCheats.h"
#include "platform/Files.h"
#include "progress/PersistentDataManager.h"
#include "progress/diagnostics/ExceptionCatcher.h"
#include "support/TestApp.h"
#include "support/TestLevel.h"

namespace {

using testing::EndsWith;
using testing::StartsWith;

// Asks for the instance on every call, so no reference is held across a restart of the app.
PersistentDataManager& Store() {
    return PersistentDataManager::instance();
}

// Empty when there is no log file, which is not the same as a file without text.
std::optional<std::string> ExceptionLog() {
    return platform::ReadFile(platform::DataPath("exceptions.log"));
}

// Throws once while being created and once more in its tenth frame. The count goes up before the
// throw, so the eleventh frame passes the check and the component runs on quietly.
class Faulty final : public Component {
public:
    int frames = 0;

private:
    void OnCreate() override { throw std::runtime_error("first"); }
    void OnUpdate() override {
        if (++frames == 10) throw std::runtime_error("second");
    }
};

TEST(ExceptionLog, KeepsEveryExceptionShowsTheLatestAndLetsTheGameGoOn) {
    TestApp app;
    app.AllowExceptions();
    LogError("only an error");
    // An error that is merely logged creates no file and opens no panel.
    EXPECT_FALSE(ExceptionLog());
    EXPECT_FALSE(CanTap("ExceptionPanel/Close"));

    Scenes::Register("Faulty", [](SceneObject& root) { root.Add<Faulty>(); });
    app->LoadScene("Faulty");
    EXPECT_TRUE(ShowsText("first"));
    app->Wait(1);
    EXPECT_TRUE(ShowsText("second"));
    EXPECT_FALSE(ShowsText("first"));
    // More than 20 frames prove that neither exception stopped the component from being updated.
    EXPECT_GT(FindComponent<Faulty>()->frames, 20);
    // The whole file has to match: the type and message, one line ending in the method that threw,
    // then two empty lines, for each exception in order.
    EXPECT_THAT(ExceptionLog().value(),
                testing::MatchesRegex("std::runtime_error: first\n[^\n]*Faulty::OnCreate\n\n\n"
                                      "std::runtime_error: second\n[^\n]*Faulty::OnUpdate\n\n\n"));
    app->Tap("ExceptionPanel/Close");
    EXPECT_FALSE(ShowsText("second"));

    // The log is read back after a restart, so it must have come from the file. Clearing leaves an
    // empty file behind and does not remove it.
    app.Restart();
    FindComponent<ExceptionCatcher>()->ShowExceptionLog();
    EXPECT_TRUE(ShowsText("first"));
    FindComponent<ExceptionCatcher>()->ClearLog();
    EXPECT_FALSE(ShowsText("first"));
    EXPECT_EQ(ExceptionLog(), "");
}

TEST(NumberPuzzle, LogsTheFirstSolution) {
    // Sums are worked from left to right without precedence: 4 + 7 - 8 * 8 is ((4 + 7) - 8) * 8 =
    // 24. Division drops the remainder, so in 3 * (3 / 8 + 8) the inner part is 0 + 8 and the
    // result 24.
    const std::pair<std::array<int, 4>, std::string> cases[] = {
        {{4, 7, 8, 8}, "SOLUTION: 4 + 7 - 8 * 8"}, {{3, 3, 8, 8}, "SOLUTION: 3 * (3 / 8 + 8)"},
        {{1, 2, 3, 4}, "SOLUTION: 1 + 2 + 3 * 4"}, {{1, 1, 1, 1}, "NO SOLUTION FOR 1 1 1 1"},
        {{0, 0, 0, 0}, "NO SOLUTION FOR 0 0 0 0"},
    };
    TestApp app;
    for (const auto& [numbers, line] : cases) {
        Scenes::Current().AddChild("Puzzle").Add<Test24>().numbers = numbers;
        app->Step();
        EXPECT_EQ(app.log().back(), line);
    }
    EXPECT_TRUE(app.Logged("ERROR! DIVIDE BY ZERO! THIS SOLUTION IS INVALID"));
    // 536870915 * 8 is 4294967320, which is 24 more than 2 to the power of 32. In 32 bits it would
    // pass for a solution.
    EXPECT_NE(Test24::Eval(536870915, 8, Test24::OperatorX::multiply), 24) << "the product wraps round to 24";
}

TEST(TextureProfiler, TotalsEverythingAndListsTheTwentyLargestThatHaveAName) {
    TestApp app;
    // At four bytes a pixel this nameless texture takes 4 MB. The named ones take 16 KB times
    // their number, 325 * 16 KB = 5.08 MB together, which makes the total of 9.08. T25 alone is
    // 400 KB, or 0.39 MB.
    std::vector<SpritePtr> sprites{Sprite::Create("", Texture(1024, 1024))};
    for (int i = 1; i <= 25; ++i) sprites.push_back(Sprite::Create(fmt::format("T{}", i), Texture(256, 16 * i)));
    Resources::Register<TexturePathList>("paths", [] { return TexturePathList{{{"T1", "a"}, {"T1", "b"}}}; });

    SceneObject& object = Scenes::Current().AddChild("Profiler");
    auto& profiler = object.Add<TextureProfiler>();
    profiler.m_text = object.Add<Text>();
    app->Step();

    EXPECT_THAT(profiler.Profile(), StartsWith("Texture2d Total: 9.08MB\n0.39MB - T25\n"));
    // Twenty names from T25 downwards end at T6. The nameless texture is the largest of all, yet
    // counts in the total only.
    EXPECT_THAT(profiler.Profile(), EndsWith("MB - T6"));
    // Walking every texture each frame is for debug builds only.
    EXPECT_EQ(profiler.m_text->text(), TextureProfiler::kProfilesEachFrame ? profiler.Profile() : "");
    // When a name occurs twice the first path is kept and the second is reported.
    EXPECT_EQ(profiler.PathOf("T1"), "a");
    EXPECT_TRUE(app.Logged("IGNORING ASSET WITH DUPLICATE name T1 path b"));
}

TEST(Cheats, UnlockingAndResettingReachTheFiles) {
    TestApp app;
    WorldSelectCheats::Cheat_Unlock18();
    app.Restart();
    for (int world = 1; world <= WorldCount::numWorlds; ++world) {
        EXPECT_EQ(Store().GetNumStarsEarned(LevelSlot(world, 18)), 3);
        // A slot is the world times 100 plus the level, so for world 3 this expects slot 319 to be
        // open, still without stars.
        EXPECT_EQ(Store().GetLastUnlockedLevelSlotForWorld(world), LevelSlot(world, 19));
        EXPECT_EQ(Store().GetNumStarsEarned(LevelSlot(world, 19)), 0);
        EXPECT_EQ(Store().GetTowerUpgradeLevel(world, TowerType::HeartBomb), 18);
    }

    // A fourth star earned earlier must survive the cheat, which may not lower a better result.
    Store().SetNumStarsEarned(101, 4, true, false);
    WorldSelectCheats::Cheat_Unlock20();
    EXPECT_EQ(Store().GetNumStarsEarned(101), 4);
    EXPECT_EQ(Store().GetLastUnlockedLevelSlotForWorld(8), 820);
    WorldSelectCheats::Cheat_SetTowersTo100();
    EXPECT_EQ(Store().GetTowerUpgradeLevel(8, TowerType::Blaster), 100);

    Store().SetPerkUpgradeLevel(2, PrestigePerkType::CoinBonus, 3, true);
    WorldSelectCheats::Cheat_ResetGame();
    app.Restart();
    for (int world = 1; world <= WorldCount::numWorlds; ++world) {
        EXPECT_EQ(Store().GetNumStarsEarned(LevelSlot(world, 1)), 0);
        EXPECT_EQ(Store().GetLastUnlockedLevelSlotForWorld(world), LevelSlot(world, 1));
        EXPECT_EQ(Store().GetPrestigeCount(world), 0);
        EXPECT_EQ(Store().GetCurrencyOwned(CurrencyHelper::GetPrestigeUpgradeCurrencyTypeForWorldId(world)), 0);
        EXPECT_EQ(Store().GetPerkUpgradeLevel(world, PrestigePerkType::CoinBonus), 0);
        EXPECT_EQ(Store().GetTowerUpgradeLevel(world, TowerType::Blaster), 1);
    }
    // Jade is the exception among the currencies checked here: after a reset it stands at 500, not
    // at 0.
    EXPECT_EQ(Store().GetCurrencyOwned(CurrencyType::Jade), 500);
}

TEST(Cheats, TheTutorialPaysOnceAndMoneyEveryTime) {
    TestApp app;
    const auto jade = Store().GetCurrencyOwned(CurrencyType::Jade);
    WorldSelectCheats::Cheat_CompleteTutorial();
    // Unlike Cheat_Unlock20, this sequence ends with three stars in the slot even though four were
    // set.
    Store().SetNumStarsEarned(108, 4, true, false);
    WorldSelectCheats::Cheat_CompleteTutorial();
    WorldSelectCheats::Cheat_Money();
    WorldSelectCheats::Cheat_Money();
    WorldSelectCheats::Cheat_World7Bug();
    app.Restart();

    EXPECT_EQ(Store().GetNumStarsEarned(108), 3);
    // The 1000 for the tutorial is paid once although the cheat ran twice, while each of the two
    // money cheats adds 100000.
    EXPECT_EQ(Store().GetCurrencyOwned(CurrencyType::Jade), jade + 1000 + 200000);
    EXPECT_EQ(Store().GetCurrencyOwned(CurrencyType::Emerald), 200000);
    EXPECT_EQ(Store().GetCurrencyOwned(CurrencyType::OrbW8), 200000);
    EXPECT_EQ(Store().GetNumStarsEarned(701), 0);
    EXPECT_EQ(Store().GetNumStarsEarned(720), 3);
}

TEST(DebugInfoPanel, RecommendsByTheStarChallengesLengthInEitherChallenge) {
    const std::pair<LevelMode, std::string> cases[] = {{{}, "Recommended Lev 8"},
                                                       {{.isChallengeModeLevel = true}, "Recommended Lev 22"},
                                                       {{.isMasteryChallengeModeLevel = true}, "Recommended Lev 22"}};
    for (const auto& [mode, expected] : cases) {
        TestLevel level{SketchLevel({"D.J"}), {.slot = 108, .mode = mode, .prepare = [] {
                                                   // Puts a star challenge in progress, without which
                                                   // the two challenge cases would have no length to go
                                                   // by.
                                                   PersistentDataManager::instance().SetChallengeModeInProgress(1, 3,
                                                                                                                0);
                                               }}};
        // The lines are bound while the object is being built, so the panel has all four of them
        // from the start, though only one is read below.
        SceneObject& panel = Scenes::Current().AddChild("Info", [](SceneObject& root) {
            auto& info = root.Add<DebugInfoPanel>();
            for (Handle<Text>* line :
                 {&info.levelSlot, &info.levelNum, &info.upgradeLevelText, &info.damageScalarText}) {
                *line = root.AddChild("Line").Add<Text>();
            }
        });
        EXPECT_EQ(panel.Get<DebugInfoPanel>().levelNum->text(), expected);
    }
}

}  // namespace
