/*
 * Plays small sketched levels to check when goals complete, fail, pay out and end the game. Each
 * test adds goals to numbered queues of a level definition before a TestLevel starts from it, then
 * builds, smashes or waits, and reads the result back through StatusOf. The last string of a
 * sketch is row 0, so coordinates count up from the bottom line.
 */
#include "LevelTesting.h"
#include "core/services/ActionManager.h"

namespace {

using enum TowerType;
using enum DoodadType;

enum class Status { Open, Completed, Failed };

// The goal must exist, since the pointer is dereferenced unchecked. The failed flag is looked at
// first, so a goal with both flags set reads as Failed.
Status StatusOf(int q, int g = 0) {
    const RuntimeGameGoal& goal = *GoalManager::GetGoal(q, g);
    if (goal.m_failed) return Status::Failed;
    return goal.m_completed ? Status::Completed : Status::Open;
}

TEST(Goals, EveryActiveCriterionMustBeMet) {
    Zi2LevelDef def = SketchLevel({"1b1", "b3b"});
    AddGoal(def, 0, Reward::gold, {Destroy(eS1, 2), Destroy(eS3)}, 500);
    AddGoal(def, 1, Reward::star, {Destroy(eNone, 2)});
    AddGoal(def, 2, Reward::star, {DontDestroy(eS3)});
    TestLevel level{def};
    std::vector<CriteriaChangedEffectType> effects;
    const Subscription listening = ActionManager::instance().CriteriaValueChangedAction.Subscribe(
        [&](int q, int, int, CriteriaChangedEffectType effect) {
            if (q == 0) effects.push_back(effect);
        });

    // The first eS1 brings queue 0 to 1 of 2, which gives the penultimate effect, and the second
    // completes that criterion. The goal stays open for its eS3, while queue 1, which takes any
    // two obstacles, is done.
    Smash(level, 0, 1);
    Smash(level, 2, 1);
    EXPECT_EQ(StatusOf(0), Status::Open);
    EXPECT_EQ(StatusOf(1), Status::Completed);
    EXPECT_EQ(StatusOf(2), Status::Open);

    // The obstacle's own cash value has to be read before Smash destroys it, because it is paid on
    // top of the goal's 500.
    const int coins = level.Coins() + ObstacleOn(level.Tile(1, 0))->cashValue;
    Smash(level, 1, 0);
    EXPECT_EQ(level.Coins(), coins + 500);
    EXPECT_EQ(StatusOf(2), Status::Failed);
    EXPECT_FALSE(level.board().gameOver);
    using enum CriteriaChangedEffectType;
    EXPECT_THAT(effects, testing::ElementsAre(criteriaPenultimateIncremented, criteriaCompleted, criteriaCompleted));
}

TEST(Goals, TowersAreCountedAsTheyStand) {
    Zi2LevelDef def = SketchLevel({"....."});
    AddGoal(def, 0, Reward::star, {Build(Blaster, 2)});
    AddGoal(def, 1, Reward::star, {Build(numTypes, 1, 2)});
    AddGoal(def, 2, Reward::unlockTower, {Upgrade(Blaster)}, ToInt(Crossbow));
    AddGoal(def, 3, Reward::star, {DontBuild(Glue)});
    TestLevel level{def};

    // The sold tower no longer counts: two Blasters have been built by now but one stands, so the
    // goal for two stays open until the build at 2, 0.
    level.Build(0, 0, Blaster);
    level.Sell(0, 0);
    level.Build(1, 0, Blaster);
    EXPECT_EQ(StatusOf(0), Status::Open);
    EXPECT_FALSE(GoalManager::TowerIsUnlocked(Crossbow));

    level.Upgrade(1, 0);
    EXPECT_TRUE(GoalManager::TowerIsUnlocked(Crossbow));
    level.Build(2, 0, Blaster);
    EXPECT_EQ(StatusOf(0), Status::Completed);
    EXPECT_EQ(StatusOf(1), Status::Completed);
    EXPECT_EQ(StatusOf(3), Status::Open);

    level.Build(3, 0, Glue);
    EXPECT_EQ(StatusOf(3), Status::Failed);
    // Queues 0 and 1 gave a star each. Queue 2 paid with a tower and queue 3 failed, so neither
    // adds to the count.
    EXPECT_EQ(GoalManager::GetNumStarsEarnedFromGoals(), 2);
}

TEST(Goals, AQueueHoldsTheGameForTwoSecondsBeforeItPaysAndMovesOn) {
    Zi2LevelDef def = SketchLevel({"..."});
    AddGoal(def, 0, Reward::gold, {Build(Blaster)}, 70);
    AddGoal(def, 0, Reward::powerUp, {Build(Glue)});
    AddGoal(def, 1, Reward::star, {Within(100)});
    TestLevel level{def};
    level.Build(0, 0, Blaster);
    const float secondsLeft = level.game().goals.GetCriteriaTimeRemaining(1, 0, 0);

    // The two waits straddle the two seconds: at 1.9 nothing is paid, at 2.1 the 70 coins are in
    // and the queue has advanced. The timer in queue 1 must not have moved meanwhile, hence the
    // exact comparison.
    level->Wait(1.9f);
    EXPECT_EQ(level.Coins(), 900);
    EXPECT_EQ(level.game().goals.GetCurrentGoalIndex(0), 0);
    EXPECT_EQ(level.game().goals.GetCriteriaTimeRemaining(1, 0, 0), secondsLeft);
    level->Wait(0.2f);
    EXPECT_EQ(level.Coins(), 970);
    EXPECT_EQ(level.game().goals.GetCurrentGoalIndex(0), 1);

    level.Build(1, 0, Glue);
    EXPECT_EQ(StatusOf(0, 1), Status::Completed);
    EXPECT_FALSE(Time2::instance().IsPaused2()) << "the last goal of a queue does not pause";
}

TEST(Goals, ATimerCompletesAPassiveGoalAndFailsAnActiveOne) {
    Zi2LevelDef def = SketchLevel({"..."});
    // With nothing left to do but hold out, the end of the time completes this goal. The next one
    // still needs a Blaster when its time runs out, so it fails.
    AddGoal(def, 0, Reward::star, {Within(2), DontBuild(Glue)});
    AddGoal(def, 1, Reward::star, {Build(Blaster), Within(2)});
    AddGoal(def, 1, Reward::gold, {Build(Blaster)}, 50);
    AddGoal(def, 2, Reward::WinPlusStar, {Build(Crossbow), Within(10)});
    TestLevel level{def};
    level->Wait(2.1f);
    EXPECT_EQ(StatusOf(0), Status::Completed);
    EXPECT_EQ(StatusOf(1), Status::Failed);

    level.Build(0, 0, Blaster);
    level->Wait(3);
    EXPECT_EQ(level.game().goals.GetCurrentGoalIndex(1), 0) << "a failed goal stops its queue";
    EXPECT_FALSE(level.board().gameOver);
    // The waits add up to 2.1 + 3 + 5 = 10.1 seconds, just past the limit of 10 on the winning
    // goal. A longer pause in between would keep the loss from showing here.
    level->Wait(5);
    EXPECT_TRUE(level.IsLost());
}

TEST(Goals, AWinAddsTheStarsOfThePassiveGoalsThatHeld) {
    for (const auto& [reward, stars] : {std::pair{Reward::WinPlusStar, 2}, {Reward::WinPlusStarStar, 3}}) {
        Zi2LevelDef def = SketchLevel({"D====J"});
        def.levelType = Zi2LevelType::eEndless;
        def.waveTypes.fill(WAVETYPE::WAVETYPE_NONE);
        AddGoal(def, 0, reward, {Survive(2)});
        AddGoal(def, 1, Reward::star, {KeepCookies(9)});
        AddGoal(def, 2, Reward::star, {KeepCookies(10)});
        TestLevel level{def};
        // The one rozed of this level takes a cookie, leaving 9 of 10. KeepCookies(9) holds and
        // KeepCookies(10) does not, so one star joins the one or two of the winning goal.
        level.game().waves.CreateRozed(RozedType::eNormal1, 0, 0);

        ASSERT_TRUE(level.RunToEnd());
        EXPECT_TRUE(level.IsWon());
        EXPECT_EQ(level.board().currentWave, 3);
        EXPECT_EQ(Store().GetNumStarsEarned(108), stars);
    }
}

TEST(Goals, AWinGoalThatIsOpenAfterTheLastWaveLoses) {
    // The towers stand at the far end from the obstacle and nobody marks it, so the waves end with
    // a full jar and the goal still open.
    Zi2LevelDef def = SketchLevel({"bb..1", "D===J"});
    AddGoal(def, 0, Reward::WinPlusStarStarStar, {Destroy(eS1)});
    TestLevel level{def};
    ASSERT_TRUE(level.RunToEnd());
    EXPECT_TRUE(level.IsLost());
    EXPECT_EQ(level.Cookies(), 10);
}

TEST(Goals, ADoorbusterIsWonByDestroyingTheDoor) {
    Zi2LevelDef def = SketchLevel({"......", "D====J"});
    def.levelType = Zi2LevelType::eDoorbuster;
    AddGoal(def, 0, Reward::WinPlusStarStarStar, {Destroy(eSpawnSpot_DefaultDoor)});
    TestLevel level{def};
    // With the waves held, the destroyed door is what decides the game.
    level.HoldWaves();
    level.Build(0, 1, Blaster);
    level.Build(1, 1, Blaster);
    Smash(level, 0, 0);
    EXPECT_TRUE(level.IsWon());
    EXPECT_EQ(Store().GetNumStarsEarned(108), 3);
}

}  // namespace
