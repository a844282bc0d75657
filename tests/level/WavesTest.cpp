/*
 * Runs whole levels to check when waves come, what spawn doors send, which coins are paid and how
 * twists change the rules. The tests let game time pass with Wait or WaitUntil and then count the
 * roruze on the board, so many of them depend on the timing that the second test pins down. A
 * level starts with 1000 coins, and the expected sums build on that.
 */
#include "LevelTesting.h"
#include "core/balance/StaticDataManager.h"
#include "core/balance/TwistManager.h"

namespace {

int LiveRoruze() {
    return static_cast<int>(TestLevel::board().activeRoruze.size());
}

TEST(MainRoad, TowersBuiltByTappingWinTheLevel) {
    Zi2LevelDef def = SketchLevel({".......", "D=====J", "......."});
    def.numWaves = 2;
    // Here the level is left at its intro, so that the three seconds below show that no wave
    // starts before Play.
    TestLevel level{def, {.stayAtIntro = true}};
    level->Wait(3);
    EXPECT_EQ(LiveRoruze(), 0) << "the level waits behind its intro";

    level.Play();
    level.Build(2, 0, TowerType::Blaster);
    level.Build(3, 2, TowerType::Blaster);
    // Two towers at 100 each leave 800 of the 1000 coins.
    EXPECT_EQ(level.Coins(), 800);

    ASSERT_TRUE(level.RunToEnd());
    EXPECT_TRUE(level.IsWon());
    EXPECT_EQ(level.Cookies(), 10);
    // The roruze of both waves bring 240 coins, which makes 1040. Together with the full ten
    // cookies this shows that none got through.
    EXPECT_EQ(level.Coins(), 800 + 20 * 12);
    EXPECT_TRUE(Store().IsLevelSlotUnlocked(109));
}

// The waits add up to 0.4, 0.6, 1.35 and 1.5 seconds, so the first roruze must come between the
// first two moments and the second between the last two. One second at double speed then counts as
// two, which brings two more.
TEST(Waves, RoruzeComeAfterHalfASecondAndThenAtEveryTick) {
    TestLevel level{"D=======J"};
    level->Wait(0.4f);
    EXPECT_EQ(LiveRoruze(), 0);
    level->Wait(0.2f);
    EXPECT_EQ(LiveRoruze(), 1);
    level->Wait(0.75f);
    EXPECT_EQ(LiveRoruze(), 1);
    level->Wait(0.15f);
    EXPECT_EQ(LiveRoruze(), 2);

    level.game().controls.SetGameSpeed2x();
    level->Wait(1);
    EXPECT_EQ(LiveRoruze(), 4);
}

TEST(Waves, TheNextComesAfterAGapAndEveryFourthIsSaved) {
    Zi2LevelDef def = SketchLevel({"bbb..", "D===J"});
    def.levelType = Zi2LevelType::eEndless;
    TestLevel level{def};
    // Both parts are needed, since the road is also empty before the first roruze of a wave has
    // come out. For the same reason a second passes before this is first asked.
    const auto isClear = [&] { return LiveRoruze() == 0 && level.game().waves.numRoruzeLeftToSpawnThisWave_Old == 0; };
    level->Wait(1);
    ASSERT_TRUE(level->WaitUntil(isClear, 30));
    // The gap is pinned between two moments: 2.3 seconds after the road is clear it is still the
    // first wave, and at 2.6 the second has begun.
    level->Wait(2.3f);
    EXPECT_EQ(level.board().currentWave, 1);
    level->Wait(0.3f);
    EXPECT_EQ(level.board().currentWave, 2);

    ASSERT_TRUE(level->WaitUntil([&] { return level.board().currentWave == 3; }, 60));
    EXPECT_FALSE(Store().IsGameInProgress());
    ASSERT_TRUE(level->WaitUntil([&] { return level.board().currentWave == 4; }, 60));

    // As after a crash: only the save at the change of wave is on disk.
    Store().LoadGameInProgress();
    level->Step();
    // A loaded game is paused, and without this the wait below would pass with nothing happening.
    level.Play();
    level->Wait(4);
    EXPECT_EQ(level.board().currentWave, 4) << "the saved wave is played, not skipped";
    EXPECT_GT(level.board().nextRozedID, 3);
}

TEST(Waves, ASpawnDoorSendsItsOwnList) {
    Zi2LevelDef def = SketchLevel({"I=======J"});
    // The whole list is filled, so the outcome does not depend on which entry the first wave
    // reads.
    def.spawnSpotArray(0, 0)->waveTypes.fill(WAVETYPE::WAVETYPE_SLOW);
    TestLevel level{def};
    level->Wait(3);
    // The count is asserted first, because the loop below would pass on an empty road.
    ASSERT_EQ(LiveRoruze(), 3);
    for (const Zi2Rozed* rozed : level.board().activeRoruze) EXPECT_EQ(rozed->rozedType, RozedType::eSlow);
}

// Its roruze already on the road walk on, but the door sends nothing more, in this wave or the next, whether its land
// stays or sinks with it.
TEST(Waves, ADestroyedSpawnDoorSendsNoMore) {
    for (const bool sinks : {false, true}) {
        SCOPED_TRACE(sinks ? "its land sinks" : "its land stays");
        Zi2LevelDef def = SketchLevel({"b......", "S=====J", "b......"});
        def.levelType = Zi2LevelType::eEndless;
        def.spawnSpotArray(0, 1)->waveTypes.fill(WAVETYPE::WAVETYPE_NORMAL30);
        if (sinks) {
            SketchPhase(def, {"~......", "~=====J", "~......"});
            AddGoal(def, 0, Reward::phaseChange, {Destroy(DoodadType::eSpawnSpot_Door)});
        }
        TestLevel level{def};
        level->Wait(3);
        Smash(level, 0, 1);
        EXPECT_TRUE(level.board().spawnSpots.empty());
        ASSERT_TRUE(level->WaitUntil([] { return LiveRoruze() == 0; }, 30));
        // This wait is meant to run out: no roruze may appear for 40 seconds. The check on the
        // wave number below proves that a later wave fell into that time, so the silence is not
        // just a long gap.
        EXPECT_FALSE(level->WaitUntil([] { return LiveRoruze() > 0; }, 40));
        EXPECT_GT(level.board().currentWave, 1);
        EXPECT_FALSE(level.board().gameOver);
        EXPECT_EQ(level.Tile(0, 1).showMyTerrainCube, !sinks);
    }
}

TEST(Waves, WithoutAJarTheyDoNotAdvance) {
    // The board has no J, and twenty seconds would otherwise be enough for roruze to come out.
    TestLevel level{"..."};
    level->Wait(20);
    EXPECT_EQ(level.board().currentWave, 1);
    EXPECT_FALSE(level.board().gameOver);
}

TEST(Waves, SweaterPresentsOpenByThemselvesOneAtATime) {
    TestLevel level{"W.", ".W"};
    // One interval has passed and the second has not, so one present is open. It is the one at (1,
    // 0), in the bottom row, while (0, 1) in the row above is still closed.
    level->Wait(level.game().waves.secondsBetweenPresentSelfDestruct + 1);
    EXPECT_EQ(DoodadAt(1, 0), DoodadType::eSweater);
    EXPECT_EQ(DoodadAt(0, 1), DoodadType::ePresent_Sweater);
}

TEST(Waves, TheSameSeedGivesTheSameRun) {
    const auto play = [](std::uint64_t seed) {
        Zi2LevelDef def = SketchLevel({".o.j.1.", "D=====J", ".g.s.c."});
        def.waveTypes.fill(WAVETYPE::WAVETYPE_MIXED20);
        def.numWaves = 3;
        def.rozedHealthMult = 2;
        TestLevel level{def, {.seed = seed}};
        // Once a second the trace takes the coins and the health and x of each roruze on the road.
        // It is compared without tolerance, so the smallest deviation between two runs shows. The
        // run with seed 8 proves that the trace depends on the seed at all.
        std::vector<float> trace;
        for (int second = 0; second < 60; ++second) {
            level->Wait(1);
            trace.push_back(static_cast<float>(level.Coins()));
            for (const Zi2Rozed* rozed : level.board().activeRoruze)
                trace.insert(trace.end(), {rozed->HP, rozed->Object().Position().x});
        }
        return trace;
    };
    EXPECT_EQ(play(7), play(7));
    EXPECT_NE(play(7), play(8));
}

TEST(Start, TheCoinBonusIsPaidExceptInMastery) {
    const auto coinsIn = [](LevelMode mode) {
        // The perk is bought in the prepare step, because the bonus has to be there when the level
        // hands out its first coins.
        const auto buyPerk = [] { Store().SetPerkUpgradeLevel(1, PrestigePerkType::CoinBonus, 2, true); };
        return TestLevel{SketchLevel({"D.J"}), {.mode = mode, .prepare = buyPerk}}.Coins();
    };
    EXPECT_EQ(coinsIn({}),
              1000 + static_cast<int>(StaticDataManager::GetPerkBonusAmount(PrestigePerkType::CoinBonus, 2)));
    EXPECT_EQ(coinsIn({.isMasteryModeLevel = true}), 1000);
    EXPECT_EQ(coinsIn({.isMasteryChallengeModeLevel = true}), 1000);
}

TEST(Twists, EachCoinTwistWithholdsOnlyItsOwnCoins) {
    for (const TwistType twist : {TwistType::NoCoinsForKillingRoruze, TwistType::NoCoinsForDestroyingObstacles}) {
        Zi2LevelDef def = SketchLevel({"1bb..", "D===J"});
        AddTwist(def, {twist});
        TestLevel level{def};
        level.HoldWaves();
        Smash(level, 0, 1);
        const int afterObstacle = level.Coins();
        // One comparison serves both rounds: the coins stay at 1000 exactly when the twist is the
        // one for obstacles, and must have changed under the other.
        EXPECT_EQ(afterObstacle == 1000, twist == TwistType::NoCoinsForDestroyingObstacles);

        level.game().waves.startGameTimer = 0.1f;
        ASSERT_TRUE(level.RunToEnd());
        EXPECT_EQ(level.Coins() - afterObstacle, twist == TwistType::NoCoinsForKillingRoruze ? 0 : 120);
    }
}

TEST(Twists, ADamageMultiplierScalesItsKindOfTowerOnly) {
    const auto firstHit = [](TwistInfo twist) {
        Zi2LevelDef def = SketchLevel({".b...", "D===J"});
        // With ten times the health the first hit does not kill, so the health lost is the full
        // damage and the reference to the roruze stays good.
        def.rozedHealthMult = 10;
        AddTwist(def, twist);
        TestLevel level{def};
        level->Wait(0.6f);
        const Zi2Rozed& rozed = *level.board().activeRoruze.at(0);
        level->WaitUntil([&] { return rozed.HP < rozed.maxHP; }, 2);
        return rozed.maxHP - rozed.HP;
    };
    // The tower on the board is a Blaster, so a multiplier for Crossbow must leave it alone. This
    // gives the plain damage that the tripled one is measured against.
    const float plain = firstHit({TwistType::DamageMultiplierForTowerType, TowerType::Crossbow, 3});
    EXPECT_GT(plain, 0);
    EXPECT_NEAR(firstHit({TwistType::DamageMultiplierForTowerType, TowerType::Blaster, 3}), 3 * plain, 0.01f);
}

TEST(Twists, TheLimitsHoldForTheirLevelAndNotForTheNext) {
    Zi2LevelDef def = SketchLevel({"D.J"});
    AddTwist(def, {TwistType::LimitTotalNumTowers, TowerType::None, 5});
    AddTwist(def, {TwistType::LimitNumTowersOfType, TowerType::Glue, 2});
    AddTwist(def, {TwistType::DisableSelling});
    AddTwist(def, {TwistType::LimitUpgradeLevelForTowerType, TowerType::Blaster, 1});
    TestLevel level{def};
    EXPECT_EQ(TwistManager::GetTotalTowerLimit(), 5);
    EXPECT_EQ(TwistManager::GetTowerLimit(TowerType::Glue), 2);
    EXPECT_FALSE(TwistManager::IsSellingEnabled());
    EXPECT_EQ(TwistManager::MaxUpgradeLevel(TowerType::Blaster), 1);

    // The list keeps its four entries, with the unused ones empty. After the restart nothing of
    // the old twists may remain: selling is allowed again and the limit of 1 has given way to 2.
    level.game().def().m_twistList = {{TwistType::LimitUpgradeLevelForAllTowers, TowerType::None, 2}, {}, {}, {}};
    level.game().controls.RestartLevel();
    level->Step();
    EXPECT_TRUE(TwistManager::IsSellingEnabled());
    EXPECT_EQ(TwistManager::MaxUpgradeLevel(TowerType::Blaster), 2);
}

}  // namespace
