/*
 * Plays the whole app from its first start and from a nearly finished world, in a wide and a tall
 * window. Small steps such as Tap, PlayUntil and WinAndGoOn are strung into long journeys, and
 * each step relies on the screen where the one before it ended. Restarts in between show which
 * progress was saved.
 */
#include <gmock/gmock.h>

#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "platform/Reachability.h"
#include "progress/PersistentDataManager.h"
#include "support/Menus.h"

// A player's way through the game by taps alone, judged by what the screen shows.

namespace {

constexpr glm::ivec2 kLandscape{1280, 720};
constexpr glm::ivec2 kPortrait{540, 1200};

class Journey : public testing::TestWithParam<glm::ivec2> {
protected:
    /// Waits for the button, as a player would.
    void Tap(std::string_view name) {
        app->WaitUntil([&] { return CanTap(name); }, 5);
        app->Tap(name);
        app->Wait(0.4f);
    }

    /// Taps whatever stands between the player and the waves, until that button is in reach.
    void PlayUntil(std::string_view wanted) {
        // Gives up after 120 rounds without a word, so it's the caller's next step that notices a
        // button that didn't come.
        for (int second = 0; second < 120 && !CanTap(wanted); ++second) {
            for (const char* button : {"InstructionsOk", "Play", "TwistOk", "TutorialOk", "MessageOk", "Unpause"}) {
                // Asked anew for each button, since the tap before may have opened or closed a
                // dialog.
                if (CanTap(button)) Tap(button);
            }
            app->Wait(1);
        }
    }

    void GetGoing() { PlayUntil("Menu"); }

    void BuildABlaster() {
        app->TapTile(1, 0);
        Tap("BuildBlaster");
    }

    void WinAndGoOn() {
        PlayUntil("Continue");
        Tap("Continue");
    }

    std::vector<std::string> TextsOf(std::initializer_list<const char*> paths) const {
        std::vector<std::string> texts;
        for (const char* path : paths) texts.push_back(TextOf(path));
        return texts;
    }

    TestApp app{{.screenSize = GetParam(), .prepare = [] {
                     UseQuickLevels();
                     // Without a connection the shop shows only a message.
                     platform::OverrideReachability(true);
                 }}};
};

TEST_P(Journey, ANewPlayerFinishesTheTutorialsUpgradesTheBlasterAndCollectsTheDailyItem) {
    // The first start leads straight into a level, with no menu before it.
    ASSERT_EQ(TopScene(), kGameSceneName);
    GetGoing();
    BuildABlaster();
    WinAndGoOn();
    ASSERT_EQ(TopScene(), kLevelSelectSceneName);
    // Level 7 has to be won before the shop opens.
    EXPECT_FALSE(CanTap("Shop"));
    for (int level = 2; level <= 6; ++level) {
        ScrollToAndTap(app.driver(), fmt::format("Level{}/Island", level));
        WinAndGoOn();
    }

    ScrollToAndTap(app.driver(), "Level7/Island");
    Tap("Play");
    // Play brings up the hint instead of the level until the blaster is upgraded.
    ASSERT_NE(FindShown("UpgradeHint"), nullptr);
    Tap("Upgrades");
    // Six purchases take the blaster from level 1 to 7, as read after the restart.
    for (int purchase = 0; purchase < 6; ++purchase) Tap("Blaster/Buy");
    Tap("Close");
    WinAndGoOn();

    EXPECT_NE(FindShown("DailyBadge"), nullptr);
    Tap("Shop");
    const std::string before = TextOf("Balance");
    Tap("Collect");
    const std::string balance = TextOf("Balance");
    EXPECT_NE(balance, before);

    app.Restart();
    ASSERT_EQ(TopScene(), kWorldSelectSceneName);
    // Seven levels won with three stars each, out of twenty levels.
    EXPECT_EQ(TextOf("World1/Stars"), "21/60");
    EXPECT_NE(FindShown("World8"), nullptr);
    Tap("World1/Upgrades");
    EXPECT_THAT(TextsOf({"Blaster/Level", "Boomerang/Level", "Balance"}),
                testing::ElementsAre("Level\n7", "Level\n1", balance));
    Tap("Close");
    Tap("World1/Shop");
    EXPECT_FALSE(CanTap("Collect"));
}

TEST_P(Journey, ALatePlayerRunsBothChallengesWarpsTimeAndBuysAPerk) {
    WinLevels(1, kLevelsPerWorld);
    for (TowerType kind : StaticDataManager::kUpgradableTowers) {
        PersistentDataManager::instance().SetTowerUpgradeLevel(1, kind, 20, true);
    }
    app->LoadScene(kWorldSelectSceneName);

    // The star challenge is left in its second level, and taken up again on another day.
    Tap("World1/StarChallenge");
    WinAndGoOn();
    GetGoing();
    BuildABlaster();
    // Noted after paying for the blaster, so a resumed level that started afresh would show
    // another amount.
    const std::string coins = TextOf("Coins");
    Tap("Menu");
    Tap("SaveAndQuit");
    app.Restart();
    ASSERT_EQ(TopScene(), kWorldSelectSceneName);
    EXPECT_NE(FindShown("World1/StarChallenge/Portal"), nullptr);
    EXPECT_EQ(FindShown("World1/MasteryChallenge/Portal"), nullptr);

    Tap("World1/StarChallenge");
    EXPECT_EQ(GlobalData::Instance()._currentLevelSlot, 108);
    EXPECT_EQ(TextOf("Coins"), coins);
    WinAndGoOn();
    GetGoing();
    Tap("Menu");
    Tap("GiveUp");
    Tap("Yes");
    // Two levels won with three stars each; the third is given up and adds none.
    EXPECT_EQ(TextOf("World1/HighScore"), "6");
    EXPECT_EQ(FindShown("World1/StarChallenge/Portal"), nullptr);

    Tap("World1/MasteryChallenge");
    for (int level = 1; level <= kLevelsPerWorld; ++level) WinAndGoOn();
    Tap("EndRun");
    EXPECT_EQ(TextOf("World1/MasteryHighScore"), "60/60");

    Tap("World1/TimeWarp");
    // Read before the warp is confirmed. The perk bought next costs 10 of these orbs.
    const int orbs = std::stoi(TextOf("OrbsTotal"));
    Tap("ConfirmTimeWarp");
    Tap("World1/Upgrades");
    ScrollToAndTap(app.driver(), "CoinBonus/Buy");

    app.Restart();
    EXPECT_EQ(TextOf("World1/Stars"), "0/60");
    EXPECT_FALSE(CanTap("World1/TimeWarp") || CanTap("World1/StarChallenge"));
    Tap("World1/Upgrades");
    // The warp takes back stars and tower upgrades, while the perk and the remaining orbs outlast
    // it.
    EXPECT_THAT(TextsOf({"Blaster/Level", "CoinBonus/Level", "Balance", "Orbs"}),
                testing::ElementsAre("Level\n1", "Level\n1", "500", std::to_string(orbs - 10)));
    Tap("Close");
    Tap("World1/Open");
    Tap("Level1/Island");
    // The usual 1,000 coins and 25 from the perk's first level.
    EXPECT_EQ(TextOf("Coins"), "1,025");
}

INSTANTIATE_TEST_SUITE_P(, Journey, testing::Values(kLandscape, kPortrait),
                         [](const auto& run) { return run.param == kPortrait ? "Portrait" : "Landscape"; });

}  // namespace
