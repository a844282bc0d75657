/*
 * Plays sketched levels up to a chosen moment, quits and resumes them, and checks that the player
 * finds the same game again. Where the state must be identical, two texts from Describe are
 * compared, one taken before the quit and one after the resume. Where it may differ, as during a
 * change of the board, the tests look at what the level arrives at instead. A resumed game comes
 * back paused, so tests that want its waves to go on call Play first.
 */
#include "LevelTesting.h"
#include "board/doodads/SpawnSpot.h"
#include "platform/Files.h"
#include "support/FileFaults.h"

namespace {

using enum TowerType;

/// What the player sees of the level, read from its objects and not from a snapshot.
std::string Describe() {
    // The game is looked up anew on each call, so the same function serves before a quit and after
    // a resume.
    const Zi2GameManager& game = TestLevel::game();
    const Board& board = game.board;
    std::string text =
        fmt::format("wave {} with {} to come, {} coins, {} sparks, {} cookies, phase {}\n", board.currentWave,
                    game.waves.numRoruzeLeftToSpawnThisWave_Old, board.counters.numCoins, board.counters.numSparks,
                    board.counters.m_cookieJarHP, game.phases.m_currentLevelPhase);
    for (const Zi2GameTile* tile : board.theMap) {
        text += fmt::format("tile {} shown {} distance {}", tile->ID, tile->showMyTerrainCube, tile->distFromDest);
        if (tile->myTower) text += fmt::format(" {} {}", NameOf(tile->myTower->towerType), tile->myTower->towerLevel);
        if (const Zi2Obstacle* obstacle = ObstacleOn(*tile)) {
            // The current target is written as whether it is this tile's obstacle, because an
            // address could not be compared across a resume.
            text +=
                fmt::format(" {} {:.1f}/{} turned {} marked {}", NameOf(obstacle->doodadType), obstacle->health,
                            obstacle->maxHP, obstacle->obstacleRotation, board.currentDoodadTarget == tile->myObstacle);
            if (const auto* spot = obstacle->Find<SpawnSpot>()) text += " " + NameOf(spot->waveTypes[1]);
        }
        text += '\n';
    }
    // Roruze are written in list order, so restoring them in another order counts as a difference.
    // Positions are rounded to three decimals and health to one, so smaller deviations pass.
    for (const Zi2Rozed* rozed : board.activeRoruze) {
        const Vec3 at = rozed->Object().Position();
        text += fmt::format("{} {} at {:.3f} {:.3f} with {:.1f}\n", NameOf(rozed->rozedType), rozed->ID, at.x, at.y,
                            rozed->HP);
    }
    for (int q = 0; q < kNumGoalQueues; ++q) {
        text += fmt::format("queue {} on {}:", q, game.goals.GetCurrentGoalIndex(q));
        for (int g = 0; g < GoalManager::GetNumGoalsInQueue(q); ++g) {
            text +=
                fmt::format(" {} {} {:.2f}", GoalManager::GetGoal(q, g)->m_completed,
                            game.goals.GetCriteriaCurrentValue(q, g, 0), game.goals.GetCriteriaTimeRemaining(q, g, 0));
        }
        text += '\n';
    }
    return text;
}

/// Plays itself: the first two waves each change the board, the second also pays gold, and the third wins.
/// Nothing but that gold pays.
Zi2LevelDef LevelWithTwoPhases() {
    Zi2LevelDef def = SketchLevel({"~~~~~~~~~",  //
                                   "~~~~~~~~~",  //
                                   "....og..2",  //
                                   "L.===.bc.",  //
                                   "D==c====J",  //
                                   "..b.bb.bI"});
    def.doodadRotationArray(8, 3) = 30;
    def.spawnSpotArray(8, 0)->waveTypes.fill(WAVETYPE::WAVETYPE_NONE);
    def.spawnSpotArray(8, 0)->hp = 77;
    def.rozedHealthMult = 0.15f;
    SketchPhase(def, {"~~~~~~~~~", "~~Sbb3b~~", ".........", ".........", ".........", "........."});
    def.levelPhases[1].doodadsToAdd(2, 4)->m_waveTypes->fill(WAVETYPE::WAVETYPE_NONE);
    def.levelPhases[1].doodadsToAdd(2, 4)->m_maxHP = 55;
    SketchPhase(def, {"~~~1b~~~~", "~~.....~~", ".........", ".........", ".........", "~........"});
    def.levelType = Zi2LevelType::eEndless;
    // With this twist the coins at the end do not depend on the kills.
    AddTwist(def, {TwistType::NoCoinsForKillingRoruze});
    AddGoal(def, 0, Reward::phaseChange, {Survive(1)});
    AddGoal(def, 0, Reward::gold, {Survive(2)}, 300);
    AddGoal(def, 0, Reward::WinPlusStarStar, {Survive(3)});
    AddGoal(def, 1, Reward::phaseChange, {Survive(2)});
    AddGoal(def, 2, Reward::star, {Within(1000)});
    return def;
}

TEST(Resume, AtAnyFrameTheLevelIsAsItWasAndCanStillBeWon) {
    constexpr int kFramesBetweenSaves = 23;
    int comparisons = 0;
    // The loop has no bound of its own. Each round builds the level anew and runs it 23 frames
    // further than the last, to frames 1, 24, 47 and so on, until the game is over before it can
    // be saved.
    for (int frame = 1;; frame += kFramesBetweenSaves) {
        SCOPED_TRACE(fmt::format("saved in frame {}", frame));
        TestLevel level{LevelWithTwoPhases()};
        level->Step(frame);
        if (level.board().gameOver) break;

        // While tiles drop, the snapshot on disk is the one from the start of the change.
        const bool isChanging = Store().m_phaseChangeInProgress;
        const std::string before = Describe();
        ASSERT_TRUE(level.QuitAndResume());
        // A quit in the middle of a change resumes from its start, so the texts may differ there.
        // The checks below still run for such a frame.
        if (!isChanging) {
            ASSERT_EQ(Describe(), before);
            ++comparisons;
        }

        level.Play();
        ASSERT_TRUE(level.RunToEnd());
        ASSERT_TRUE(level.IsWon());
        // This is 1000 to start with plus 300 of gold. Gold lost in the resume would leave 1000,
        // and gold paid twice would make 1600.
        ASSERT_EQ(level.Coins(), 1300);
        ASSERT_EQ(level.game().phases.m_currentLevelPhase, 2);
        ASSERT_EQ(level.board().spawnSpots.size(), 2U);
        ASSERT_EQ(TowerAt(4, 5), Blaster);
        ASSERT_EQ(Store().GetNumStarsEarned(108), 3);
    }
    // A game that ended early would leave the loop without a failure. The 41st comparison cannot
    // come before frame 921, so this makes sure that much of the level was covered.
    EXPECT_GT(comparisons, 40);
}

TEST(Resume, EveryFrameOfAPhaseChangeLeadsToTheWholePhase) {
    Zi2LevelDef def = SketchLevel({".b~~"});
    SketchPhase(def, {".~1c"});
    AddGoal(def, 0, Reward::phaseChange, {Build(Glue)});
    for (int frame = 0; frame < 45; ++frame) {
        SCOPED_TRACE(frame);
        TestLevel level{def};
        level.Build(0, 0, Glue);
        // This is read while the tower still stands. Its land sinks in the change, and its sell
        // value must come back exactly once, whichever frame the quit falls in.
        const int coins = level.Coins() + level.Tile(1, 0).myTower->sellValue;
        level->Step(frame);
        ASSERT_TRUE(level.QuitAndResume());
        Settle(level);
        ASSERT_EQ(level.Coins(), coins);
        ASSERT_EQ(DoodadAt(2, 0), DoodadType::eS1);
        ASSERT_EQ(TowerAt(3, 0), Crossbow);
    }
}

TEST(Resume, WhatThePlayerDidIsKept) {
    TestLevel level{"..1.p", "D===J"};
    level.HoldWaves();
    level.Build(1, 1, Blaster);
    level.Upgrade(1, 1);
    level.Build(0, 1, Battery);
    level.Sell(4, 1);
    level.TapTile(2, 1);
    // The quit waits until the marked obstacle has lost health, so that the saved state holds a
    // partly damaged obstacle as well as a target.
    ASSERT_TRUE(level->WaitUntil(
        [&] { return ObstacleOn(level.Tile(2, 1))->health < ObstacleOn(level.Tile(2, 1))->maxHP; }, 5));
    const std::string before = Describe();
    ASSERT_TRUE(level.QuitAndResume());
    EXPECT_EQ(Describe(), before);
    EXPECT_TRUE(PlayControls::IsPaused());
}

// The door goes in two ways: on the first board its tile is a gap in the next phase, on the second
// it is smashed without any phase to follow. A resume must not put it back in either case.
TEST(Resume, ADefaultDoorThatWasGoneStaysGone) {
    Zi2LevelDef sunk = SketchLevel({"~~.", "D.J"});
    SketchPhase(sunk, {"~~.", "~.J"});
    AddGoal(sunk, 0, Reward::phaseChange, {Within(0.2f)});

    Zi2LevelDef busted = SketchLevel({"bb.", "D.J"});
    busted.levelType = Zi2LevelType::eDoorbuster;
    AddGoal(busted, 0, Reward::star, {Destroy(DoodadType::eSpawnSpot_DefaultDoor)});

    for (const Zi2LevelDef& def : {sunk, busted}) {
        TestLevel level{def};
        level.HoldWaves();
        Smash(level, 0, 0);
        Settle(level);
        ASSERT_TRUE(level.QuitAndResume());
        EXPECT_FALSE(level.board().myDoor);
    }
}

TEST(Resume, ASpawnDoorStaysQuietInTheGapAndOtherwiseSendsItsOwnWave) {
    Zi2LevelDef def = SketchLevel({"bbb..", "I===J"});
    def.spawnSpotArray(0, 0)->waveTypes.fill(WAVETYPE::WAVETYPE_FAST20);
    TestLevel level{def};
    // The door is fetched through the level on each call, so nothing from before a resume is held
    // on to.
    const auto toCome = [&] { return level.board().spawnSpots.at(0)->numRoruzeLeftToSpawnThisWave; };
    level->Wait(1);
    ASSERT_TRUE(level.QuitAndResume());
    EXPECT_EQ(toCome(), 20);

    level.Play();
    ASSERT_TRUE(level->WaitUntil([&] { return level.game().waves.waveTimer < 2; }, 60));
    ASSERT_TRUE(level.QuitAndResume());
    EXPECT_EQ(toCome(), 0);
}

TEST(Resume, AGameThatIsOverShowsItsDialogAndEndsItsRun) {
    TestLevel level{SketchLevel({"D=J"}), {.mode = {.isChallengeModeLevel = true}}};
    // File operations fail from here until the run has ended, so nothing that the ending does to
    // the files on disk takes effect. They must work again before the save below.
    platform::FailFileOperations(1, FileFaults::kForGood);
    ASSERT_TRUE(level.RunToEnd());
    platform::FailFileOperations(1, 0);
    level.game().snapshot.SaveGameInProgress();  // as an older version did on leaving the run's last dialog
    ASSERT_TRUE(level.QuitAndResume());

    const StandInDialogs dialogs{level.game().gcm.challengeMode};
    level->Wait(3);
    EXPECT_TRUE(IsShown(dialogs.lose));
    // The first resume showed the lost game's dialog and ended the run, so a second one finds
    // nothing to resume.
    EXPECT_FALSE(level.QuitAndResume());
}

TEST(Resume, ABoardThatIsHiddenIsSavedWhole) {
    TestLevel level{"b1.", "D=J"};
    // The first roruze comes out after about half a second, so by now the snapshot has one on the
    // road.
    level->Wait(0.7f);
    level.game().ar.EnableAR(true);
    const std::string before = Describe();
    ASSERT_TRUE(level.QuitAndResume());
    EXPECT_EQ(Describe(), before);
}

}  // namespace
