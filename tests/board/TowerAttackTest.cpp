/*
 * Measures what each kind of tower does to roruze and obstacles on small sketched boards, with
 * expected damage taken from the tuning tables rather than written out. Most tests place dummies,
 * let a tower fire once or for a set time, and compare the hit points lost; that loss adds up over
 * shots, so later checks in a test include the earlier ones. The tests at the end cover batteries,
 * interest and the heart bomb, which depend on neighbouring tiles or on shared actions.
 */
#include <gtest/gtest.h>

#include "Arena.h"
#include "board/doodads/Zi2Obstacle.h"
#include "board/projectiles/Hit.h"
#include "board/projectiles/Projectile.h"
#include "board/towers/Battery.h"
#include "board/towers/PiggyBank.h"
#include "content/board/CombatTuning.h"
#include "core/balance/TowerData.h"
#include "core/services/ActionManager.h"
#include "engine/render/LineRenderer.h"

namespace {

// Levels count from 1, so level 1 is entry 0. The type must have a row in the table, because the
// result of the search is dereferenced directly.
const WeaponTuning& Tuning(TowerType type, int level = 1) {
    const auto* tower = std::find_if(std::begin(kArmedTowerTuning), std::end(kArmedTowerTuning),
                                     [type](const auto& row) { return row.type == type; });
    return tower->levels.at(level - 1);
}

TEST(TowerAttack, EachKindBuiltByTapsHoldsAWaveAtEitherSpeed) {
    for (const ArmedTowerTuning& tower : kArmedTowerTuning) {
        if (tower.type == TowerType::Glue) continue;
        for (const bool isDoubled : {false, true}) {
            SCOPED_TRACE(NameOf(tower.type) + (isDoubled ? " at double speed" : ""));
            TestLevel level{SketchLevel({"D=====J", "......."}), {.slot = 201}};
            level.Build(3, 0, tower.type);
            if (isDoubled) level.game().controls.SetGameSpeed2x();
            ASSERT_TRUE(level.RunToEnd(60));
            // Winning is not enough: all 10 cookies must be left, so no rozed may have reached the
            // jar.
            EXPECT_EQ(level.Cookies(), 10);
        }
    }
}

TEST(TowerAttack, UpgradesRaiseTheDamagePerCoinAndASaleReturnsFourFifths) {
    for (const ArmedTowerTuning& tower : kArmedTowerTuning) {
        SCOPED_TRACE(NameOf(tower.type));
        Zi2LevelDef def = SketchLevel({"D.J", "~.~"});
        // Enough for the upgrades, since one that cannot be paid for is refused and the level
        // check below would stop the test.
        def.startingCoins = 5000;
        Arena arena{def};
        arena.Build(1, 0, tower.type);

        float lastDamagePerCoin = 0;
        // Running total of the build price and each upgrade, used both for the damage per coin and
        // for the refund. A total of 500 would have to return 400, give or take a coin for
        // rounding.
        int paid = TowerData::towerCosts[tower.type];
        for (int level = 1; level <= kNumTowerLevels; ++level) {
            if (level > 1) {
                // Read before upgrading, while it is still the price of the coming level.
                paid += arena.Tower(1, 0).upgradeCost;
                arena.Upgrade(1, 0);
            }
            ASSERT_EQ(arena.Tower(1, 0).towerLevel, level);
            const auto rozed = arena.Dummy(1, 1);
            arena->Wait(20);
            const float damagePerCoin = arena.DamageTo(rozed) / static_cast<float>(paid);
            // At level 1 this compares with 0, so each kind, Glue included, has to do some damage.
            EXPECT_GT(damagePerCoin, lastDamagePerCoin) << "level " << level;
            lastDamagePerCoin = damagePerCoin;
            // Each level gets a fresh dummy, so its damage starts from zero.
            rozed->KillMeNow(false);
        }
        const int coins = arena.Coins();
        arena.Sell(1, 0);
        EXPECT_NEAR(arena.Coins() - coins, 0.8 * paid, 1);
    }
}

// The first dummy placed is out of reach, the second is in range and the third stands right next
// to the tower. The shot must go to the second: order of placement counts for more than distance,
// but only within range.
TEST(TowerAttack, ATowerKeepsToTheEarliestRozedInItsRange) {
    Arena arena{"D.......J",  //
                "~~~~b~~~~"};
    const auto outOfRange = arena.Dummy(7, 1);
    const auto earlier = arena.Dummy(2, 1);
    const auto nearer = arena.Dummy(4, 1);
    arena.FireOnce(4, 0);
    EXPECT_EQ(arena.DamageTo(earlier), Tuning(TowerType::Blaster).damage);
    EXPECT_EQ(arena.DamageTo(nearer) + arena.DamageTo(outOfRange), 0);

    // Now the very first dummy is in range too and would win a new choice, so the tower may not
    // choose again while its target lives.
    outOfRange->Object().SetPosition(arena.Tile(5, 1).Object().Position());
    arena.FireOnce(4, 0);
    EXPECT_EQ(arena.DamageTo(outOfRange), 0) << "it stays locked on";
}

// A tower that kept to its first target, as the Blaster does, would leave the second one without a
// slow.
TEST(TowerAttack, GlueMovesOnToRoruzeThatAreNotYetSlowed) {
    Arena arena{"D...J",  //
                "~~g~~"};
    const auto first = arena.Dummy(1, 1);
    const auto second = arena.Dummy(3, 1);
    arena->Wait(2);
    EXPECT_GT(first->slowAmount, 0);
    EXPECT_GT(second->slowAmount, 0);
}

TEST(TowerAttack, ABoomerangFliesOnUntilItsHitsAreSpent) {
    Arena arena{"D....J",  //
                "~~o~~~"};
    const WeaponTuning& tuning = Tuning(TowerType::Boomerang);
    const auto frail = arena.Dummy(2, 1, 1);
    const auto next = arena.Dummy(3, 1);
    arena.FireOnce(2, 0);
    EXPECT_FALSE(frail);
    // The special value serves as a number of hits here. The second rozed takes that many in full,
    // so the hit that killed the frail one is not taken off.
    EXPECT_EQ(arena.DamageTo(next), tuning.damage * tuning.special);
    EXPECT_FALSE(FindComponent<Projectile>());
}

// Six dummies stand in columns 2 to 7. Damage of exactly one hit each rules out both a rozed that
// is skipped and one that is cut again in the next frame, also when the game runs twice as fast.
TEST(TowerAttack, AShurikenCutsEverythingInItsLineOnceAlsoAtDoubleSpeed) {
    for (const bool isDoubled : {false, true}) {
        Arena arena{"sD......J"};
        if (isDoubled) arena.game().controls.SetGameSpeed2x();
        std::vector<Handle<Zi2Rozed>> line;
        for (int x = 2; x < 8; ++x) line.push_back(arena.Dummy(x, 0));
        // The door would stop the shot.
        arena.board().myDoor->SetActive(false);
        arena.FireOnce(0, 0);
        for (const Zi2Rozed* rozed : line) EXPECT_EQ(arena.DamageTo(rozed), Tuning(TowerType::Shuriken).damage);
        EXPECT_FALSE(FindComponent<Projectile>());
    }
}

TEST(TowerAttack, NoShotMissesAFastRozedAtDoubleSpeed) {
    for (const TowerType type : {TowerType::Blaster, TowerType::Glue, TowerType::Boomerang, TowerType::Shuriken,
                                 TowerType::Crossbow, TowerType::JackOBlaster, TowerType::PunchingGlove}) {
        Arena arena{"D.......J",  //
                    "~~~~.~~~~"};
        arena.Tile(4, 0).RebuildTower(type, 3);
        arena.game().controls.SetGameSpeed2x();
        for (int start = 1; start <= 4; ++start) {
            const auto rozed = arena.Walker(start, 1, RozedType::eFast, 1);
            const int coins = arena.Coins();
            arena.FireOnce(4, 0);
            // Coins are counted because a rozed that reaches the jar disappears as well but pays
            // nothing; 12 coins prove a kill.
            EXPECT_EQ(arena.Coins() - coins, 12) << NameOf(type) << " from column " << start;
        }
    }
}

TEST(TowerAttack, AFlashlightGrowsOnOneTargetAndStartsAgainOnTheNext) {
    Arena arena{"D...J",  //
                "~~f~~"};
    const float fullStrength = Tuning(TowerType::Flashlight).damage;
    const auto first = arena.Dummy(2, 1);
    const auto second = arena.Dummy(3, 1);
    // Each call lets a second pass, so the order of the calls is part of the test: the first
    // covers the beam's first second, the next one its third.
    const auto damageInASecond = [&](const Zi2Rozed* rozed) {
        const float before = rozed->HP;
        arena->Wait(1);
        return before - rozed->HP;
    };
    EXPECT_LT(damageInASecond(first), fullStrength / 2);
    arena->Wait(1);
    EXPECT_NEAR(damageInASecond(first), fullStrength, 1);

    const SceneObject& beam = arena.Turret(2, 0).beam->myBeam->Object();
    arena.game().controls.PauseGame();
    // The pause stops the damage but leaves the beam visible.
    EXPECT_EQ(damageInASecond(first), 0);
    EXPECT_TRUE(beam.IsActive());
    arena.Play();

    first->KillMeNow(true);
    // Less than half strength again, although the beam had been at its full strength on the first
    // target.
    EXPECT_LT(damageInASecond(second), fullStrength / 2);
    second->KillMeNow(true);
    // The tower needs a frame to find that nothing is left to shine on.
    arena->Step();
    EXPECT_FALSE(beam.IsActive());
}

TEST(TowerAttack, AFlashlightTurnedToAMarkedObstacleInItsLineKeepsItsStrength) {
    Arena arena{"D...J",  //
                "~~1~~",  //
                "~~f~~"};
    const float fullStrength = Tuning(TowerType::Flashlight).damage;
    const auto rozed = arena.Dummy(2, 2);
    auto& obstacle = arena.Tile(2, 1).myObstacle->Get<Zi2Obstacle>();
    // Tough enough to stand through the whole measurement, which reads its health afterwards.
    obstacle.SetHealth(static_cast<int>(Arena::kTough));
    arena->Wait(2);
    ASSERT_GT(arena.DamageTo(rozed), 0);

    arena.TapTile(2, 1);
    const float before = obstacle.health;
    arena->Wait(0.5f);
    // Half a second at full strength, scaled by the tower's own factor. A beam that had started
    // over on the obstacle would fall short of this by more than the 30 allowed.
    EXPECT_NEAR(before - obstacle.health, DamageScalar(TowerType::Flashlight) * fullStrength * 0.5f, 30);
}

TEST(TowerAttack, ACrossbowSplashesTheNeighboursOfAFarTarget) {
    Arena arena{"D.......J",  //
                "~~~~~~~~~",  //
                "~~~~~~~~~",  //
                "~~~~c~~~~"};
    const WeaponTuning& tuning = Tuning(TowerType::Crossbow);
    // The target has just as many hit points as the special value, which is the damage of the
    // splash, so it dies of one shot. The neighbours one column away take the same amount, and the
    // bystander three columns away takes none.
    const auto target = arena.Dummy(4, 3, tuning.special);
    const auto neighbour = arena.Dummy(5, 3);
    const auto frailNeighbour = arena.Dummy(3, 3, 1);
    const auto bystander = arena.Dummy(7, 3);
    const int coins = arena.Coins();
    arena.FireOnce(4, 0);
    EXPECT_FALSE(target || frailNeighbour);
    // Two kills at 12 coins each, the second one by the splash.
    EXPECT_EQ(arena.Coins() - coins, 24);
    EXPECT_EQ(arena.DamageTo(neighbour), tuning.special);
    EXPECT_EQ(arena.DamageTo(bystander), 0);
}

TEST(TowerAttack, APotOGoldStealsACoinFromEachRozedInItsPulse) {
    Arena arena{"D.....J",  //
                "~~t~~~~"};
    const auto left = arena.Dummy(1, 1);
    const auto frail = arena.Dummy(2, 1, 1);
    const auto right = arena.Dummy(3, 1);
    const auto far = arena.Dummy(5, 1);
    const int coins = arena.Coins();
    arena.FireOnce(2, 0);
    // One stolen coin from each of the three in reach, plus 12 for the frail one, which is robbed
    // and killed by the same pulse.
    EXPECT_EQ(arena.Coins() - coins, 3 + 12);
    EXPECT_EQ(arena.DamageTo(left), Tuning(TowerType::PotOGold).damage);
    EXPECT_EQ(arena.DamageTo(right), Tuning(TowerType::PotOGold).damage);
    EXPECT_EQ(arena.DamageTo(far), 0);
}

TEST(TowerAttack, AJackOBlasterHitsEachRozedInItsPathOnceUntilItLeavesTheBoard) {
    Arena arena{"D...J",  //
                "~~.~~",  //
                "~~.~~",  //
                "~...~",  //
                "~~j~~"};
    // The blast does not stop at the end of its tower's range: the last of these stands well beyond it.
    const std::array path{arena.Dummy(2, 1), arena.Dummy(1, 1), arena.Dummy(3, 1), arena.Dummy(2, 2),
                          arena.Dummy(2, 4)};
    arena.FireOnce(2, 0);
    // The dummies beside the column are hit too, so the blast has width, and damage of one hit
    // each shows that passing through takes no second bite.
    for (const Zi2Rozed* rozed : path) EXPECT_EQ(arena.DamageTo(rozed), Tuning(TowerType::JackOBlaster).damage);
    EXPECT_FALSE(FindComponent<Projectile>());
}

TEST(TowerAttack, EveryTowerThatMayClearsATappedObstacleBeforeItShootsRoruze) {
    for (const ArmedTowerTuning& tower : kArmedTowerTuning) {
        Arena arena{"D..J",  //
                    "~.1~"};
        const auto rozed = arena.Dummy(1, 1);
        const auto& obstacle = arena.Tile(2, 0).myObstacle->Get<Zi2Obstacle>();
        // Marked before the tower exists, so its very first shot already has to choose the
        // obstacle over the rozed.
        arena.TapTile(2, 0);
        arena.Tile(1, 0).BuildTowerNormally(tower.type);
        arena->Wait(0.8f);
        // Both checks compare a fact with this flag, so they work in either direction: the Pot
        // O'Gold has to leave the obstacle whole and hurt the rozed, the others the reverse.
        const bool ignoresMark = tower.type == TowerType::PotOGold;
        EXPECT_EQ(obstacle.health == obstacle.maxHP, ignoresMark) << NameOf(tower.type);
        if (tower.type == TowerType::JackOBlaster) continue;  // its blast is wide enough for both
        EXPECT_EQ(arena.DamageTo(rozed) > 0, ignoresMark) << NameOf(tower.type);
    }
}

TEST(Battery, EachNeighbourAddsTwiceTheDamageAndPaysUntilItIsEmpty) {
    Arena arena{"D...J",  //
                "~yby~"};
    const float damage = Tuning(TowerType::Blaster).damage;
    const auto rozed = arena.Dummy(2, 1);
    const Handle<Battery> full = arena.Tower(1, 0).Get<Battery>();
    const Handle<Battery> weak = arena.Tower(3, 0).Get<Battery>();
    // Enough for one more shot. The battery still gives its full share of damage, then runs empty
    // and leaves the tile.
    weak->power = 1;

    arena.FireOnce(2, 0);
    // The shot's own damage plus twice that from each of two batteries makes 5.
    EXPECT_EQ(arena.DamageTo(rozed), 5 * damage);
    EXPECT_EQ(full->power, Battery::maxPower - damage);
    EXPECT_FALSE(weak);
    EXPECT_FALSE(arena.Tile(3, 0).myTowerObj);

    arena.FireOnce(2, 0);
    // The total so far: 5 from the first shot and 3 from this one, with a single battery left.
    EXPECT_EQ(arena.DamageTo(rozed), 8 * damage);

    full->power = Battery::maxPower / 2;
    const int sparks = arena.board().counters.numSparks;
    arena.Sell(1, 0);
    // The refund follows the power left: half a battery returns 20 sparks.
    EXPECT_EQ(arena.board().counters.numSparks - sparks, 20);
    arena.FireOnce(2, 0);
    EXPECT_EQ(arena.DamageTo(rozed), 9 * damage) << "a shot from the pool forgets its last battery";
}

TEST(PiggyBank, EarnsInterestUntilItIsFull) {
    Arena arena{"D.J",  //
                "~p~"};
    auto& bank = arena.Tower(1, 0).Get<PiggyBank>();
    bank.interestPercentage = 0.1f;
    ActionManager::TriggerAddInterest();
    // A tenth of 315 is 31.5, which is rounded up to 32.
    EXPECT_EQ(bank.currentCoins, 315 + 32);

    // One coin below the limit, so the interest would overshoot and has to be cut off.
    bank.currentCoins = bank.maxCoins - 1;
    ActionManager::TriggerAddInterest();
    EXPECT_EQ(bank.currentCoins, bank.maxCoins);
    EXPECT_NE(arena.app().Run("texts").find("FULL"), std::string::npos);
}

TEST(HeartBomb, BurnsDownOnlyWhileTheGameRunsAndTakesItsSurroundingsWithIt) {
    Arena arena{"D.....J",  //
                "~1hy~~1"};
    const auto near = arena.Dummy(2, 1);
    const auto far = arena.Dummy(5, 1);
    // Longer than the fuse, to show that a bomb nobody has lit does not go off: the next line
    // still needs it.
    arena->Wait(kHeartBombFuseSeconds + 1);
    arena.Activate(2, 0);
    arena->Step();
    EXPECT_FALSE(arena.Tower(2, 0).activateIsReady);
    // A burning bomb opens no menu, so it cannot be sold at the last moment from there.
    EXPECT_EQ(arena.TapTile(2, 0), TestLevel::Menu::None);

    arena.game().controls.PauseGame();
    arena->Wait(kHeartBombFuseSeconds + 1);
    EXPECT_EQ(arena.DamageTo(near), 0);

    arena.Play();
    ASSERT_TRUE(arena->WaitUntil([&] { return !arena.Tile(2, 0).myTowerObj; }, kHeartBombFuseSeconds));
    arena->Step(2);
    // The battery beside the bomb adds twice its damage, as it does for a shot, which makes 3.
    EXPECT_EQ(arena.DamageTo(near), 3 * kHeartBombDamage);
    EXPECT_GT(near->slowAmount, 0);
    EXPECT_EQ(arena.DamageTo(far), 0);
    EXPECT_FALSE(arena.Tile(1, 0).myObstacle);
    // The blast has a limit: the obstacle next to the bomb is gone, while the one four columns
    // away stays.
    EXPECT_TRUE(arena.Tile(6, 0).myObstacle);
}

}  // namespace
