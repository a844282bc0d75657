/*
 * Walks through the dialogs round a level: intro, pause menu, twists, win, loss and the two kinds
 * of challenge run. Most tests prepare the saved progress, open a small board that a single
 * blaster wins, tap buttons by name, and then compare the shown texts with the store and the time
 * scale. A time scale of 0 stands for a paused level throughout. Saved upgrade levels count from 0
 * while shown ones count from 1, so a stored 19 reads as 20.
 */
#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "core/services/Time2.h"
#include "level/goals/GoalManager.h"
#include "platform/Device.h"
#include "platform/Reachability.h"
#include "support/InterfaceTesting.h"

namespace {

using enum GameGoalRewardType;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr LevelMode kStarChallenge{.isChallengeModeLevel = true};
constexpr LevelMode kMasteryChallenge{.isMasteryChallengeModeLevel = true};

PersistentDataManager& Store() {
    return PersistentDataManager::instance();
}

/// Won by building a blaster.
Zi2LevelDef QuickWin(GameGoalRewardType reward = WinPlusStarStarStar) {
    // Rows are sketched from the top and y counts from the bottom, so the free tile (1, 1) that
    // Win builds on lies in the upper row.
    Zi2LevelDef def = SketchLevel({"...", "D.J"});
    AddGoal(def, 0, reward, {Build(TowerType::Blaster)});
    return def;
}

/// Gives every level of world 1 that board, so that a run can go on from any to the next.
void FillWorld1() {
    for (const int id : StaticDataManager::GetLevelDefIdsForWorld(1)) {
        Zi2LevelDef def = QuickWin();
        // The boards are all alike, so each needs the id it's filed under, or the levels would
        // pass for one another.
        def.levelID = id;
        GlobalData::SetLevelDef(id, def);
    }
}

void Win(TestLevel& level) {
    UseMenu(level, 1, 1, "BuildBlaster");
    Await(level, "Continue");
    // The message appears only in some wins and lies over the Continue button, so it's dismissed
    // when there is one.
    if (FindObject("MessageOk")) level->Tap("MessageOk");  // what the win has unlocked
    // A failed assertion leaves only this function; the calling test goes on to its next line.
    ASSERT_TRUE(CanTap("Continue"));
}

TEST(LevelDialogs, ALevelWaitsForItsPlayButtonAndAMenuLeavesItAsItWas) {
    TestLevel level{QuickWin(), {.stayAtIntro = true}};
    EXPECT_TRUE(ShowsText("World 1-8"));
    EXPECT_FALSE(CanTap("Unpause"));
    level->Tap("Play");
    EXPECT_TRUE(ShowsText("Paused"));
    level->Tap("Menu");
    level->Tap("Resume");
    // The level was paused before the menu opened, so Resume must bring back the pause and not a
    // running game.
    EXPECT_EQ(Time2::timeScale(), 0);

    level->Tap("Unpause");
    // The button is named for the speed in force, so tapping Speed1x switches to 2.
    level->Tap("Speed1x");
    EXPECT_FALSE(ShowsText("Paused"));
    level->Resize({540, 1200});
    level->Tap("Menu");
    EXPECT_EQ(Time2::timeScale(), 0);
    level->Tap("Resume");
    // Double speed returns after the menu, even though the screen changed its shape in the
    // meantime.
    EXPECT_EQ(Time2::timeScale(), 2);
    level->Tap("Speed2x");
    EXPECT_EQ(Time2::timeScale(), 1);
    level->Tap("Pause");
    EXPECT_EQ(Time2::timeScale(), 0);
}

TEST(LevelDialogs, RestartFromThePauseMenuAndAfterALossThenQuit) {
    TestLevel level{"...", "D.J"};
    UseMenu(level, 1, 1, "BuildBlaster");
    level->Tap("Menu");
    level->Tap("Restart");
    // A restart has to clear the tower built just before.
    EXPECT_FALSE(level.Tile(1, 1).myTower);

    // Quit has to come second, because it leaves the level, while Restart leads back to the intro
    // for another round.
    for (const std::string_view wayOut : {"Restart", "Quit"}) {
        level->Tap("Play");
        level->Tap("Unpause");
        // No tower is built, so the waves win by themselves within the time allowed.
        ASSERT_TRUE(Await(level, "Restart", 120));
        EXPECT_TRUE(level.IsLost());
        level->Tap(wayOut);
    }
    EXPECT_TRUE(Scenes::IsLoaded(kLevelSelectSceneName));
}

TEST(LevelDialogs, AWinPaysItsLootOnce) {
    struct Case {
        int slot;
        GameGoalRewardType reward;
        // How often world 1 was restarted before the win. Slot 105 pays nothing on the first run
        // and 74 a tray after one restart, while 103 pays nothing even then.
        int restarts;
        CurrencyType currency;
        // The dialog has two trays with the same amount, so a win is worth twice this: 485 a tray
        // adds 970. At 0, no tray is expected.
        int perTray;
    };
    for (const Case& c :
         {Case{215, WinPlusStarStar, 0, CurrencyType::Amber, 485}, Case{108, WinPlusStar, 0, CurrencyType::Jade, 110},
          Case{105, WinPlusStar, 0, CurrencyType::Jade, 0}, Case{105, WinPlusStar, 1, CurrencyType::Jade, 74},
          Case{103, WinPlusStar, 1, CurrencyType::Jade, 0}, Case{0, WinPlusStar, 0, CurrencyType::Darkstone, 0}}) {
        SCOPED_TRACE(c.slot);
        TestLevel level{QuickWin(c.reward), {.slot = c.slot, .prepare = [&] {
                                                 Store().SetCurrencyOwned(CurrencyType::PrestigeCountW1, c.restarts,
                                                                          true);
                                             }}};
        // Read before the win, because the loot is compared as a difference.
        const std::int64_t before = Store().GetCurrencyOwned(c.currency);
        Win(level);
        // A new layout and a trip to the background both happen with the dialog open; neither may
        // pay a second time.
        level->Resize({540, 1200});
        level->Background();
        level->Foreground();
        EXPECT_EQ(TextsOf("LootAmountText"), Texts(c.perTray > 0 ? 2 : 0, std::to_string(c.perTray)));
        level->Tap("Continue");
        EXPECT_FALSE(Board::Find());
        EXPECT_EQ(Store().GetCurrencyOwned(c.currency) - before, 2 * c.perTray);
    }
}

TEST(LevelDialogs, TheWinDialogShowsTheLootThatTheWinPaidThoughAStarCameAfterIt) {
    Zi2LevelDef def = QuickWin(WinPlusStar);
    AddGoal(def, 1, star, {Build(TowerType::Glue)});
    TestLevel level{def};
    UseMenu(level, 1, 1, "BuildBlaster");
    // Built directly on the tile, between the win and its dialog, so that the second star is
    // earned after the loot was settled.
    level.Tile(0, 1).BuildTowerNormally(TowerType::Glue);
    ASSERT_EQ(GoalManager::GetNumStarsEarnedFromGoals(), 2);
    Await(level, "Continue");
    // Two stars are held by now, yet both the trays and the store keep to the single star of the
    // win: 2 x 110 = 220.
    EXPECT_EQ(TextsOf("LootAmountText"), Texts(2, "110")) << "level 8 of world 1, won with one star";
    EXPECT_EQ(Store().GetCurrencyOwned(CurrencyType::Jade), 220);
}

TEST(LevelDialogs, TheIntroComparesUpgradesAndListsWhatWins) {
    Zi2LevelDef def = SketchLevel({"D.J"});
    // Starts from an empty set, so that exactly the four towers named below are on offer.
    def.enabledTowers = {};
    for (const TowerType kind : {TowerType::Glue, TowerType::Blaster, TowerType::Crossbow, TowerType::UFO})
        def.enabledTowers.SetEnabled(kind, true);
    AddGoal(def, 0, star, {Survive(4)});
    AddGoal(def, 1, WinPlusStar, {Build(TowerType::Blaster, 2), Survive(9)});
    TestLevel level{def, {.stayAtIntro = true, .prepare = [] {
                              Store().SetTowerUpgradeLevel(1, TowerType::Blaster, 19, true);
                              Store().SetTowerUpgradeLevel(1, TowerType::Crossbow, 5, true);
                              Store().SetTowerUpgradeLevel(1, TowerType::UFO, 7, true);
                          }}};
    // The panels give 4, then 0/2 and 9. The dialog lists only the goal that wins, and shows its
    // count as 2 without progress.
    EXPECT_THAT(TextsOf("CriterionText"), ElementsAre("4", "0/2", "9", "2", "9")) << "the panels, then the dialog";
    EXPECT_TRUE(ShowsText("Recommended Upgrade Level: 8"));
    EXPECT_THAT(TextsOf("TowerLevel"), ElementsAre("20", "6", "8"));
    // Against the recommended 8, the blaster's 20 is above and the crossbow's 6 below, while the
    // UFO's 8 is neither. So the better marks are the blaster's and the worse ones the crossbow's.
    EXPECT_EQ(CountShown("Better"), 4);
    EXPECT_EQ(CountShown("Worse"), 2);
    // Mastery isn't offered here, where no stars have been stored for the level.
    EXPECT_FALSE(FindObject("PlayMastery"));

    platform::OverrideReachability(false);
    level->Tap("Shop");
    EXPECT_TRUE(ShowsText("No Internet connection available."));
    level->Tap("MessageOk");
    level->Tap("Quit");
    EXPECT_TRUE(Scenes::IsLoaded(kLevelSelectSceneName));
}

TEST(LevelDialogs, TheSeventhLevelWaitsForAnUpgradedBlasterExceptInAChallenge) {
    {
        TestLevel level{QuickWin(), {.slot = 107, .stayAtIntro = true}};
        // Stored 5 is shown as 6, one short of the 7 that lets the player through.
        Store().SetTowerUpgradeLevel(1, TowerType::Blaster, 5, true);
        level->Tap("Play");
        EXPECT_TRUE(FindObject("UpgradeHint"));

        level->Tap("Upgrades");
        Store().SetTowerUpgradeLevel(1, TowerType::Blaster, 6, true);
        level->Tap("Close");
        // Closing the upgrades has to refresh the intro beneath, both its hint and its tower
        // levels.
        EXPECT_FALSE(FindObject("UpgradeHint"));
        EXPECT_THAT(TextsOf("TowerLevel"), Contains("7"));
        level->Tap("Play");
        EXPECT_TRUE(CanTap("Unpause"));
    }
    // In a challenge the same slot starts on the first tap of Play, and there is no Quit button.
    for (const LevelMode mode : {kStarChallenge, kMasteryChallenge}) {
        TestLevel level{QuickWin(), {.slot = 107, .mode = mode, .stayAtIntro = true}};
        EXPECT_FALSE(FindObject("Quit"));
        level->Tap("Play");
        EXPECT_TRUE(CanTap("Unpause"));
    }
}

TEST(LevelDialogs, MasteryModeGoesWithoutTheCoinBonusAndShowsAFourthStar) {
    TestLevel level{QuickWin(), {.stayAtIntro = true, .prepare = [] {
                                     // Three stars on this level are what brings up the
                                     // PlayMastery button.
                                     Store().SetNumStarsEarned(108, 3, true, true);
                                     Store().SetPerkUpgradeLevel(1, PrestigePerkType::CoinBonus, 2, true);
                                 }}};
    level->Tap("PlayMastery");
    EXPECT_TRUE(ShowsText("Earn 3 Stars Using Upgrade Level 8"));
    // The perk's second level is worth 50 coins. The counter has to follow each switch of mode
    // while the intro is still open.
    EXPECT_THAT(TextsOf("CoinsText"), ElementsAre("1,000"));
    level->Tap("PlayNormal");
    EXPECT_THAT(TextsOf("CoinsText"), ElementsAre("1,050"));

    // Back to mastery, since the switch above left the level in normal mode.
    level->Tap("PlayMastery");
    level->Tap("Play");
    Win(level);
    level->Wait(2);
    EXPECT_TRUE(ShowsText("Mastered!"));
    EXPECT_TRUE(FindObject("Star4"));
    // The store held three stars, so the fourth is the one for mastery.
    EXPECT_EQ(Store().GetNumStarsEarned(108), 4);
}

TEST(LevelDialogs, TwistsAreToldBeforeTheLevelAndInThePauseMenu) {
    Zi2LevelDef def = QuickWin();
    // The fraction is dropped: 1.9 counts as 1, which reads as Disabled, where the last twist's
    // limit of 2 reads as Only Once.
    AddTwist(def, {TwistType::LimitUpgradeLevelForTowerType, TowerType::Crossbow, 1.9f});
    AddTwist(def, {TwistType::DamageMultiplierForTowerType, TowerType::Blaster, 1.1f});
    AddTwist(def, {TwistType::LimitTotalNumTowers, TowerType::None, 5});
    AddTwist(def, {TwistType::LimitUpgradeLevelForAllTowers, TowerType::None, 2});
    const Texts labels{"Disabled", "Damage X 1.1", "Tower Limit:5", "Only Once"};
    TestLevel level{def, {.stayAtIntro = true}};

    level->Tap("Play");
    EXPECT_EQ(TextsOf("TwistLabel"), labels);
    level->Tap("TwistOk");
    // Dismissing the twists leaves the level paused, as Play does without them.
    EXPECT_EQ(Time2::timeScale(), 0);
    // Opened twice, so that labels left over from the first showing would turn up as extra ones.
    for (int showing = 0; showing < 2; ++showing) {
        level->Tap("Menu");
        EXPECT_EQ(TextsOf("TwistLabel"), labels);
        level->Tap("Resume");
    }

    platform::OverrideDecimalSeparator(',');
    // The labels are written when the menu opens, so it's opened again after the separator has
    // changed.
    level->Tap("Menu");
    EXPECT_EQ(TextsOf("TwistLabel").at(1), "Damage X 1,1");
}

TEST(LevelDialogs, AStarChallengeGoesOnWithItsStarsUntilALevelIsLost) {
    TestLevel level{QuickWin(), {.slot = 111, .mode = kStarChallenge, .prepare = [] {
                                     FillWorld1();
                                     // World 1 with four levels behind it and 7 stars. This win
                                     // makes it five levels and 10 stars.
                                     Store().SetChallengeModeInProgress(1, 4, 7);
                                 }}};
    Win(level);
    EXPECT_TRUE(ShowsText("Challenge Level 5 Complete!"));
    EXPECT_TRUE(ShowsText("Total Stars: 10"));
    EXPECT_THAT(TextsOf("LootAmountText"), ElementsAre("1,990", "1,990"));

    level->Tap("Continue");
    // The run moves on by itself to the next level of the world, whose board FillWorld1 has
    // supplied.
    EXPECT_TRUE(ShowsText("World 1-12"));
    EXPECT_TRUE(ShowsText("Recommended Upgrade Level: 26"));
    level->Tap("Play");
    level->Tap("Unpause");
    // Nothing is built this time, so the level is lost and the run ends.
    ASSERT_TRUE(Await(level, "EndRun", 120));
    // The lost level counts as played but brings no stars: six levels, and a high score that stays
    // at 10.
    EXPECT_TRUE(ShowsText("Levels Played: 6"));
    level->Tap("EndRun");
    EXPECT_TRUE(Scenes::IsLoaded(kWorldSelectSceneName));
    EXPECT_EQ(Store().GetChallengeModeHighScore(1), 10);
}

TEST(LevelDialogs, AMasteryChallengeEndsAfterItsTwentiethLevel) {
    TestLevel level{QuickWin(), {.slot = 119, .mode = kMasteryChallenge, .prepare = [] {
                                     FillWorld1();
                                     // Eighteen levels and 50 stars behind it. Two wins with three
                                     // stars each make 20 levels and 56 stars.
                                     Store().SetMasteryChallengeModeInProgress(1, 18, 50);
                                 }}};
    Win(level);
    EXPECT_TRUE(ShowsText("Level 19 Complete!"));
    level->Tap("Continue");
    EXPECT_TRUE(ShowsText("Using Upgrade Level: 20"));
    // One upgrade level holds for all towers in this mode, so the intro lists none of their own.
    EXPECT_THAT(TextsOf("TowerLevel"), IsEmpty());

    level->Tap("Play");
    Win(level);
    level->Tap("Continue");
    EXPECT_TRUE(ShowsText("Levels Played: 20/20"));
    EXPECT_TRUE(ShowsText("Total Stars: 56/60"));
    level->Tap("EndRun");
    EXPECT_EQ(Store().GetMasteryChallengeModeHighScore(1), 56);
}

TEST(LevelDialogs, ARunIsExplainedSavedAndGivenUp) {
    for (const LevelMode mode : {kStarChallenge, kMasteryChallenge}) {
        const bool isStar = mode.isChallengeModeLevel;
        // Both runs are stored as begun, so the question has to go to the one that this pass
        // plays.
        const auto isInProgress = [&] {
            return isStar ? Store().ChallengeModeIsInProgress(1) : Store().MasteryChallengeModeIsInProgress(1);
        };
        TestLevel level{QuickWin(), {.mode = mode, .stayAtIntro = true, .prepare = [] {
                                         Store().SetChallengeModeInProgress(1, 0, 0);
                                         Store().SetMasteryChallengeModeInProgress(1, 0, 0);
                                     }}};
        // The instructions need a frame to open over the intro.
        level->Step();
        level->Tap("InstructionsOk");
        level->Tap("Play");
        level->Tap("Menu");
        EXPECT_TRUE(ShowsText(isStar ? "Challenge Level 1" : "Level 1/20"));

        // While this flag is set, SaveAndQuit has no effect and the board stays. The same tap goes
        // through once it's cleared.
        Store().m_phaseChangeInProgress = true;
        level->Tap("SaveAndQuit");
        EXPECT_TRUE(Board::Find());
        Store().m_phaseChangeInProgress = false;
        level->Tap("SaveAndQuit");
        EXPECT_TRUE(isInProgress());

        ASSERT_TRUE(level.QuitAndResume());
        level->Tap("Menu");
        level->Tap("GiveUp");
        level->Tap("No");
        // A No returns to the pause menu, with the level still standing.
        EXPECT_EQ(Time2::timeScale(), 0);
        level->Tap("GiveUp");
        level->Tap("Yes");
        EXPECT_TRUE(Scenes::IsLoaded(kWorldSelectSceneName));
        // Saving kept the run, whereas giving it up removes it.
        EXPECT_FALSE(isInProgress());
    }
}

TEST(LevelDialogs, ADialogOverAnotherHidesTheWholeOfIt) {
    TestLevel level{QuickWin(), {.mode = kStarChallenge, .stayAtIntro = true, .prepare = [] {
                                     Store().SetChallengeModeInProgress(1, 0, 0);
                                 }}};
    level->Wait(1);
    const SceneObject* play = FindObject("Play");
    const SceneObject* pausedNotice = FindObject("Paused");
    // The pointers are used below, so the test stops here if one of them is null. They're found by
    // name although dialogs hide both.
    ASSERT_TRUE(play && pausedNotice && FindObject("InstructionsOk"));
    EXPECT_FALSE(VisibleRectOf(*play)) << "the intro peeks out round the instructions";
    // A button that is covered completely offers no point to tap either.
    EXPECT_FALSE(TapPointOf(*play));
    EXPECT_FALSE(VisibleRectOf(*pausedNotice)) << "the heads-up display's notice shows round the dialogs";

    level->Tap("InstructionsOk");
    level->Wait(1);
    EXPECT_TRUE(VisibleRectOf(*play));
    // The intro is still open and has to hide the notice just as the instructions did.
    EXPECT_FALSE(VisibleRectOf(*pausedNotice));
    level->Tap("Play");
    EXPECT_FALSE(Time2::instance().IsPaused());

    // Paused with no dialog, the level says so; the pause menu says so itself.
    level.game().controls.PauseGame();
    level->Wait(0.5f);
    EXPECT_TRUE(VisibleRectOf(*pausedNotice));
    level->Tap("Menu");
    level->Wait(0.5f);
    EXPECT_FALSE(VisibleRectOf(*pausedNotice)) << "the notice peeks out above the pause menu's ribbon";
}

TEST(LevelDialogs, TheUFOIsPaidForOnlyOnAYes) {
    TestLevel level{QuickWin(), {.mode = kStarChallenge, .prepare = [] {
                                     // More than 32 bits can hold, so the balance has to stay a
                                     // 64-bit number on its way to the text.
                                     Store().SetCurrencyOwned(CurrencyType::Jade, 5'000'000'000, true);
                                 }}};
    level->Tap("UFOPowerUp");
    EXPECT_EQ(Time2::timeScale(), 0);
    EXPECT_THAT(TextsOf("UFOBalanceText"), ElementsAre("5,000,000,000"));
    // The price in the question has to match the cost on the button that opened it.
    EXPECT_EQ(TextsOf("UFOPriceText"), TextsOf("UFOCostText"));
    level->Tap("No");
    // The answer brings back the speed from before the question: 1 here, and 0 below, where the
    // level was paused first.
    EXPECT_EQ(Time2::timeScale(), 1);
    EXPECT_FALSE(level.board().power.powerTowerIsActive());

    level->Tap("Pause");
    level->Tap("UFOPowerUp");
    level->Tap("Yes");
    EXPECT_EQ(Time2::timeScale(), 0);
    EXPECT_TRUE(level.board().power.Runs(TowerType::UFO));
    // Exactly one price is gone, so the earlier No cost nothing.
    EXPECT_EQ(Store().GetCurrencyOwned(CurrencyType::Jade),
              5'000'000'000 - Store().GetChallengeModePowerUpCost(1, kStarChallenge));
}

}  // namespace
