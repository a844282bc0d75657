/*
 * Checks what the end of a level leaves behind: stars, loot, unlocked slots, dialogs, snapshots
 * and the state of challenge runs. Most tests play QuickLevel, which Win finishes in two builds
 * and which is lost if left to run. The tests of interrupted saving make file operations fail,
 * copy the data folder with FilesIn and start again on the copy, so what the player was shown can
 * be compared with what the disk holds.
 */
#include <set>

#include "LevelTesting.h"
#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "core/services/ActionManager.h"
#include "platform/Files.h"
#include "progress/files/SnapshotFile.h"
#include "support/FileFaults.h"

namespace {

using Files = std::map<std::string, std::string>;

constexpr LevelMode kStarChallenge{.isChallengeModeLevel = true};
constexpr LevelMode kMasteryChallenge{.isMasteryChallengeModeLevel = true};
constexpr LevelMode kMastery{.isMasteryModeLevel = true};

/// A Glue tower wins it with three stars; a Blaster earns one. Left alone it is lost.
Zi2LevelDef QuickLevel() {
    // The three stars are two from the winning goal and one from queue 1, which any tower
    // completes. Towers go in row 4, four rows above the road, where a Blaster does not stop the
    // roruze, so tests can earn its star and still lose.
    Zi2LevelDef def = SketchLevel({"...", "~~~", "~~~", "~~~", "D=J"});
    AddGoal(def, 0, Reward::WinPlusStarStar, {Build(TowerType::Glue)});
    AddGoal(def, 1, Reward::star, {Build(TowerType::numTypes)});
    return def;
}

// A failed ASSERT leaves this helper but not the test that called it, so the caller goes on with a
// level that is not won.
void Win(TestLevel& level) {
    level.Build(1, 4, TowerType::Blaster);
    level.Build(0, 4, TowerType::Glue);
    ASSERT_TRUE(level.IsWon());
}

// The map is ordered by name, so two folders with the same files and bytes compare equal, and a
// set of them keeps each state of the disk once.
Files FilesIn(const std::filesystem::path& folder) {
    Files files;
    for (const std::string& name : platform::ListFiles(folder)) files[name] = platform::ReadFile(folder / name).value();
    return files;
}

/// Starts the app again on a copy of the disk, as a stop leaves it.
void RestartOn(const Files& disk, TestLevel& level, const TemporaryFolder& folder) {
    // The folder has to be empty beforehand, because the bytes are appended. It must also be set
    // as the data folder before the restart, and outlive whatever the app does afterwards.
    for (const auto& [name, bytes] : disk) platform::AppendToFile(folder.path() / name, bytes);
    level.app().options().dataFolder = folder.path();
    level.app().Restart();
}

void UseQuickLevelFor(int slot) {
    Zi2LevelDef def = QuickLevel();
    // The definition needs the ID that belongs to the slot, and must be in place before the run
    // moves on to that slot.
    def.levelID = StaticDataManager::GetLevelIdForSlot(slot);
    GlobalData::SetLevelDef(def.levelID, def);
}

TEST(LevelEnd, AWinStoresItsStarsAndThreeCountAsFourInMastery) {
    for (const auto& [mode, stars] :
         {std::pair{LevelMode{}, 3}, {kStarChallenge, 3}, {kMastery, 4}, {kMasteryChallenge, 4}}) {
        TestLevel level{QuickLevel(), {.mode = mode}};
        // A saved game exists before the win, so the failed resume below shows that winning
        // removed it.
        level.game().snapshot.SaveGameInProgress();
        Win(level);
        EXPECT_EQ(Store().GetNumStarsEarned(108), stars);
        EXPECT_FALSE(level.QuitAndResume());
        EXPECT_TRUE(Store().IsLevelSlotUnlocked(109));
    }
}

TEST(LevelEnd, AWinsLootIsPaidOnceWhereverTheGameIsKilledBeforeItsDialog) {
    // This comes to 2 * 55 * 10 = 1100, and the piggy bank gets a fifth of it: 4000 + 220 = 4220.
    constexpr std::int64_t kLoot = 2 * (40 + 15) * 10;  // level 8 of world 1 with three stars, in two trays
    constexpr float kPiggyBank = 4000 + kLoot / 5;

    // A kill leaves what is on disk: after any frame until the dialog, or after any operation of the win's frame,
    // from which on every operation fails.
    std::set<Files> disks;
    // Each round lets one more file operation of the win succeed before the rest fail. The first
    // round in which no operation fails has passed the last one, so it also records the frames up
    // to the dialog and ends the loop.
    for (int nth = 1;; ++nth) {
        TestLevel level{QuickLevel()};
        level.game().snapshot.SaveGameInProgress();
        platform::FailFileOperations(nth, 1'000'000);
        Win(level);
        const bool struck = platform::FileOperationHasFailed();
        // A count of zero switches the failures off, so that the folder can be read and the next
        // round starts normally.
        platform::FailFileOperations(1, 0);
        disks.insert(FilesIn(level.app().dataFolder()));
        if (struck) continue;
        while (!IsShown(level.game().gcm.normal.gameOverWinDialog)) {
            level->Step();
            disks.insert(FilesIn(level.app().dataFolder()));
        }
        EXPECT_EQ(Store().GetCurrencyOwned(CurrencyType::Jade), kLoot);
        break;
    }

    for (const Files& disk : disks) {
        const TemporaryFolder folder;
        for (const auto& [name, bytes] : disk) platform::AppendToFile(folder.path() / name, bytes);
        TestLevel level{QuickLevel()};
        level.app().options().dataFolder = folder.path();
        // A disk from before the win was stored resumes the game, and must then hold neither stars
        // nor loot, so winning again pays for the first time. Any other disk must already hold
        // everything. Both ways lead to the same totals below.
        if (level.QuitAndResume()) {
            EXPECT_EQ(Store().GetNumStarsEarned(108), 0);
            EXPECT_EQ(Store().GetCurrencyOwned(CurrencyType::Jade), 0);
            level.Play();
            Win(level);
            level->Wait(2);
        }
        EXPECT_EQ(Store().GetNumStarsEarned(108), 3);
        EXPECT_EQ(Store().GetCurrencyOwned(CurrencyType::Jade), kLoot);
        EXPECT_EQ(Store().GetPiggyBankValueForWorld(1), kPiggyBank);
        EXPECT_TRUE(Store().IsLevelSlotUnlocked(109));
    }
    // Guards the test itself: with fewer distinct disks the loop above would hardly have
    // interrupted anything.
    EXPECT_GT(disks.size(), 2U);
}

TEST(LevelEnd, TheDialogComesAfterAMomentEvenWhenTheGameWasPaused) {
    TestLevel level{QuickLevel()};
    const StandInDialogs dialogs{level.game().gcm.normal};
    // The pause comes before the win, so a delay that stood still with the paused game would never
    // bring up the dialog.
    level.game().controls.PauseGame();
    Win(level);
    level->Wait(1);
    EXPECT_FALSE(IsShown(dialogs.win));
    level->Wait(1);
    EXPECT_EQ(dialogs.stars, 3);
    EXPECT_FALSE(IsShown(dialogs.lose));
}

TEST(LevelEnd, AnEmptyJarLosesAndNothingChangesThat) {
    TestLevel level{QuickLevel()};
    const StandInDialogs dialogs{level.game().gcm.normal};
    ASSERT_TRUE(level.RunToEnd());
    EXPECT_EQ(level.Cookies(), 0);

    // This would complete the winning goal if the game were still on. It is built on the tile
    // directly, without going through the level's Build.
    level.Tile(0, 4).BuildTowerNormally(TowerType::Glue);
    level->Wait(2);
    EXPECT_TRUE(level.IsLost());
    EXPECT_TRUE(IsShown(dialogs.lose) && !IsShown(dialogs.win));
    EXPECT_FALSE(Store().IsLevelSlotUnlocked(109));
}

TEST(LevelEnd, AWinStandsWhenTheJarIsEmptiedAfterIt) {
    TestLevel level{QuickLevel()};
    Win(level);
    // Ten is the whole jar, which would lose a game that was still running.
    level.board().counters.DamageBed(10);
    EXPECT_TRUE(level.IsWon());
}

TEST(LevelEnd, UnlocksAreAnnouncedOnce) {
    for (const auto& [slot, unlocked] :
         {std::pair{215, "Star Challenge"}, {219, "Mastery Challenge"}, {220, "Time Warp"}}) {
        TestLevel level{QuickLevel(), {.slot = slot}};
        std::vector<std::string> messages;
        // The second round wins the same slot again after a restart. Another announcement would
        // add a second message, which ElementsAre rejects.
        for (int round = 0; round < 2; ++round) {
            level.game().hooks.ShowErrorDialog = [&](const std::string& message, auto&) {
                messages.push_back(message);
            };
            Win(level);
            level.game().controls.RestartLevel();
            level->Step();
            level.Play();
        }
        EXPECT_THAT(messages, testing::ElementsAre(std::string{unlocked} + " Unlocked for\nWorld 2!"));
    }
}

TEST(LevelEnd, TheEditorLevelChangesNoSlotAndNoSnapshot) {
    TestLevel level{QuickLevel()};
    level.game().snapshot.SaveGameInProgress();
    const std::string snapshot = Store().GetGameInProgressAsJson();
    Zi2LevelDef def = QuickLevel();
    // Both the definition and the current level get the editor's ID, so the scene loaded below
    // plays this level instead of slot 108.
    def.levelID = GlobalData::Instance()._currentLevelID = kEditorLevelId;
    GlobalData::SetLevelDef(kEditorLevelId, def);

    const std::vector<std::function<void()>> endings{ActionManager::TriggerGameWon, ActionManager::TriggerGameLost,
                                                     [&] { level->Background(), level->Foreground(); },
                                                     [&] { level.game().controls.QuitGame(); }};
    for (const auto& end : endings) {
        // Each ending gets a freshly loaded scene, so that none of them starts from a game the one
        // before has ended.
        level->LoadScene(kGameSceneName);
        end();
        EXPECT_EQ(Store().GetGameInProgressAsJson(), snapshot);
        EXPECT_FALSE(Store().IsLevelSlotUnlocked(109));
    }
}

TEST(Challenges, AStarRunGoesOnUntilALevelIsLost) {
    // The run stands at level 13 of world 1 with 9 stars. The win adds 3, which makes the 12
    // handed to the next level, and the lone Blaster earns 1 before the loss: a high score of 13.
    const auto reachLastLevelOfLap = [] { Store().SetChallengeModeInProgress(1, 13, 9); };
    TestLevel level{QuickLevel(), {.slot = 120, .mode = kStarChallenge, .prepare = reachLastLevelOfLap}};
    UseQuickLevelFor(107);
    Win(level);
    level.game().challenge.StartNextChallengeModeLevel(12);
    level->Step();
    EXPECT_EQ(GlobalData::Instance()._currentLevelSlot, 107) << "world 1 skips its tutorials";
    EXPECT_TRUE(level.board().m_isChallengeModeLevel);

    const StandInDialogs dialogs{level.game().gcm.challengeMode};
    level.Play();
    level.Build(0, 4, TowerType::Blaster);
    ASSERT_TRUE(level.RunToEnd());
    level->Wait(2);
    EXPECT_TRUE(IsShown(dialogs.lose));
    EXPECT_EQ(Store().GetChallengeModeHighScore(1), 13);
    EXPECT_FALSE(level.QuitAndResume());
}

TEST(Challenges, AMasteryRunEndsAfterItsTwentiethLevel) {
    const auto reachLevel19 = [] { Store().SetMasteryChallengeModeInProgress(2, 18, 50); };
    TestLevel level{QuickLevel(), {.slot = 219, .mode = kMasteryChallenge, .prepare = reachLevel19}};
    UseQuickLevelFor(220);
    Store().UnlockLevelSlot(220, false);
    // The argument is the run's new total, not the stars of one level: 50 becomes 53 here and 56
    // after the last level.
    level.game().challenge.StartNextMasteryChallengeModeLevel(53);
    level->Step();
    EXPECT_EQ(GlobalData::Instance()._currentLevelSlot, 220);
    EXPECT_EQ(Store().GetMasteryChallengeModeStarsEarnedSoFarThisRun(2), 53);

    const StandInDialogs dialogs{level.game().gcm.masteryChallengeMode};
    level.Play();
    Win(level);
    level->Wait(2);
    // There is no level after the twentieth, so this call shows the final dialog, for which the
    // lose dialog is used, and changes no scene.
    level.game().challenge.StartNextMasteryChallengeModeLevel(56);
    EXPECT_TRUE(IsShown(dialogs.lose) && !IsShown(dialogs.win));
    EXPECT_EQ(Store().GetMasteryChallengeModeHighScore(2), 56) << "before any button of the final dialog";
    EXPECT_FALSE(Scenes::IsChanging());
}

TEST(Challenges, ARunThatIsLeftCanBeResumedAndOneThatIsGivenUpCannot) {
    for (const LevelMode mode : {kStarChallenge, kMasteryChallenge}) {
        TestLevel level{QuickLevel(), {.mode = mode}};
        level.Build(0, 4, TowerType::Blaster);
        level.game().challenge.SaveAndQuitChallengeMode();
        // The Blaster's single star becomes the high score of the mode being played, and the other
        // mode's score stays at 0.
        EXPECT_EQ(Store().GetChallengeModeHighScore(1), mode.isChallengeModeLevel ? 1 : 0);
        EXPECT_EQ(Store().GetMasteryChallengeModeHighScore(1), mode.isChallengeModeLevel ? 0 : 1);
        EXPECT_FALSE(Store().IsGameInProgress()) << "a run has a file of its own";
        ASSERT_TRUE(level.QuitAndResume());
        EXPECT_EQ(TowerAt(0, 4), TowerType::Blaster);

        level.game().challenge.EndChallengeMode();
        EXPECT_FALSE(level.QuitAndResume());
    }
}

/// What a start finds of world 1's star challenge.
std::string StarChallengeRecord() {
    // The run comes from the store and the game from its snapshot file. Putting both in one string
    // lets a single comparison catch a change that was saved by half.
    const ChallengeModeData& run = Store().gameProgress().starChallenge.Run(1);
    const auto game = SnapshotFile::StarChallenge(1).ReadLive();
    return fmt::format(
        "high score {}, {} at level {} with {} stars, {}", Store().GetChallengeModeHighScore(1),
        run.m_challengeModeIsInProgress ? "in progress" : "over", run.m_challengeModeCurrentLevelNumber,
        run.m_challengeModeStarsEarnedSoFarThisRun,
        game ? fmt::format("a game of {} cookies and {} towers", game->cookieJarHP, game->towerList.size())
             : "no game");
}

TEST(Challenges, EachWayOutOfARunIsSavedWholeOrSaysThatItFailedAndChangesNothing) {
    // Four stars so far, and one in this level, which has a snapshot from before its tower.
    const std::string before = "high score 2, in progress at level 3 with 4 stars, a game of 10 cookies and 0 towers";
    // The high score of 5 is the 4 stars of the run plus the 1 that the Blaster earns in this
    // level.
    const std::string over = "high score 5, over at level 3 with 4 stars, no game";
    const std::string left = "high score 5, in progress at level 3 with 4 stars, a game of 10 cookies and 1 towers";
    const auto lose = [](TestLevel& level) {
        level.board().counters.DamageBed(10);
        level->Wait(2);
    };
    // With every file operation failing, the loss is shown but not saved, so the record still
    // reads as before. The failures are switched off again so that the way out under test meets
    // just the faults of its own round.
    const auto loseWithoutSaving = [&](TestLevel& level) {
        platform::FailFileOperations(1, FileFaults::kForGood);
        lose(level);
        platform::FailFileOperations(1, 0);
    };
    const std::string endFailed = "The end of the challenge could not be saved, so nothing changed.";
    struct Case {
        std::string name;
        std::function<void(TestLevel&)> beforehand, wayOut;
        std::string after, failure;
        bool leavesTheLevel;
    };
    const std::vector<Case> cases{
        {"lost", {}, lose, over, "The loss could not be saved.", false},
        {"given up", {}, [](TestLevel& level) { level.game().challenge.EndChallengeMode(); }, over, endFailed, true},
        {"saved and quit",
         {},
         [](TestLevel& level) { level.game().challenge.SaveAndQuitChallengeMode(); },
         left,
         "The challenge could not be saved, so nothing changed.",
         true},
        {"quit from Challenge Over after a loss that was not saved", loseWithoutSaving,
         [](TestLevel& level) { level->Tap("Quit"); }, over, endFailed, true},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::string> outcomes;
        // Each round repeats the whole way out in a new level with another fault, armed for the
        // way out alone.
        for (FileFaults faults; faults.Next();) {
            SCOPED_TRACE(faults.Name());
            TestLevel level{QuickLevel(), {.mode = kStarChallenge, .prepare = [] {
                                               Store().SetChallengeModeInProgress(1, 3, 4);
                                               Store().SetChallengeModeHighScore(1, 2);
                                           }}};
            std::vector<std::string> failures;
            level.game().hooks.ShowErrorDialog = [&](const std::string& message, auto&) {
                failures.push_back(message);
            };
            // The snapshot is taken before the tower is built, so an unchanged record shows 0
            // towers and one saved on leaving shows 1.
            level.game().snapshot.SaveGameInProgress();
            level.Build(0, 4, TowerType::Blaster);
            if (c.beforehand) c.beforehand(level);
            ASSERT_EQ(StarChallengeRecord(), before);
            // The unsaved loss in the preparation reports a failure of its own, which must not
            // count for the way out.
            failures.clear();

            faults.Arm();
            c.wayOut(level);
            faults.Disarm();
            // The disk is copied before the next frame, so nothing written later can hide what the
            // way out left there.
            const Files disk = FilesIn(level.app().dataFolder());
            level->Step();
            const std::string shown = *outcomes.insert(StarChallengeRecord()).first;
            // Two results are allowed: the old record with exactly one message, or the new record
            // with none. The scene may be left just in the second case.
            EXPECT_TRUE(shown == before || shown == c.after) << shown;
            EXPECT_EQ(failures, shown == before ? std::vector{c.failure} : std::vector<std::string>{});
            EXPECT_EQ(Board::Find() == nullptr, c.leavesTheLevel && shown == c.after);

            const TemporaryFolder folder;
            RestartOn(disk, level, folder);
            // The restarted app knows only the copied disk, so this fails if the store in memory
            // had gone ahead of the files.
            EXPECT_EQ(StarChallengeRecord(), shown);
        }
        // Both results must have turned up, or the faults never hit the saving or never let it
        // through.
        EXPECT_EQ(outcomes.size(), 2U);
    }
}

TEST(Challenges, AWinCountsForTheHighScoreAtOnceSinceAStopBeforeTheNextLevelStartsANewRun) {
    const auto reachLevel4 = [] { Store().SetChallengeModeInProgress(1, 3, 4); };
    TestLevel level{QuickLevel(), {.mode = kStarChallenge, .prepare = reachLevel4}};
    Win(level);
    const TemporaryFolder folder;
    RestartOn(FilesIn(level.app().dataFolder()), level, folder);
    EXPECT_FALSE(Store().ChallengeModeIsInProgress(1));
    // The 4 stars of the run and the 3 of this win are counted although the next level was never
    // started.
    EXPECT_EQ(Store().GetChallengeModeHighScore(1), 7);
}

TEST(Challenges, TheUFOIsPaidForOnceAndStaysTwentySeconds) {
    TestLevel level{QuickLevel(), {.mode = kStarChallenge}};
    level.HoldWaves();
    // Taps the power-up and gives the question half a second to appear; a refusal shows no
    // question.
    const auto isAsked = [&] {
        level.game().ufoPowerUp.OnTapUFOPowerUp();
        level->Wait(0.5f);
        return ShowsText("Are you sure you want to activate the UFO?");
    };
    const int cost = Store().GetChallengeModePowerUpCost(1, kStarChallenge);
    Store().SetCurrencyOwned(CurrencyType::Jade, cost - 1, false);
    EXPECT_FALSE(isAsked());

    // Enough for two, so the second refusal cannot be for lack of money, and exactly one cost must
    // be left.
    Store().SetCurrencyOwned(CurrencyType::Jade, 2 * cost, false);
    ASSERT_TRUE(isAsked());
    EXPECT_TRUE(PlayControls::IsPaused());
    level->Tap("Yes");
    EXPECT_FALSE(isAsked()) << "one power at a time";
    EXPECT_EQ(Store().GetCurrencyOwned(CurrencyType::Jade), cost);
    const Handle<SceneObject> ufo = level.board().power.mySpider;
    // The half second in isAsked counts too: the UFO is checked at about 19.5 seconds and again at
    // 20.5. Its handle turns false once the object is gone.
    level->Wait(19);
    EXPECT_TRUE(ufo);
    level->Wait(1);
    EXPECT_FALSE(ufo);
}

}  // namespace
