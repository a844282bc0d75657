/*
 * Tests what stands on tiles: obstacles and presents, the door and the cookie jar. Helpers find or
 * place an obstacle by its tile, and `ShotAt` puts a projectile on it, so that a test can call
 * HandleContact without a tower that aims. Results are read from health, coins, counters and event
 * subscriptions. The helpers use static members of TestLevel, so a level must exist before they
 * are called. In a sketch the last string is the row with y 0.
 */
#include <gtest/gtest.h>

#include "board/doodads/SeeThrough.h"
#include "board/doodads/TheDoor.h"
#include "board/doodads/Zi2CookieJar.h"
#include "board/doodads/Zi2NoSmoking.h"
#include "board/doodads/Zi2Obstacle.h"
#include "board/projectiles/Projectile.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/towers/TowerBrain.h"
#include "content/board/DoodadTuning.h"
#include "core/services/ActionManager.h"
#include "support/TestLevel.h"

namespace {

// The tile must hold an obstacle, since myObstacle is followed without a check. The reference is
// good only as long as that obstacle exists.
Zi2Obstacle& ObstacleAt(int x, int y) {
    return TestLevel::Tile(x, y).myObstacle->Get<Zi2Obstacle>();
}

Zi2Obstacle& Place(int x, int y, DoodadType type) {
    TestLevel::game().doodads.AddRemoveDoodad(x, y, type, PlacementMode::ePlayMode_Spawn);
    return ObstacleAt(x, y);
}

/// A shot that has come to `obstacle`.
Projectile& ShotAt(const Zi2Obstacle& obstacle, TowerType type) {
    auto& shot =
        TowerBrain::GetProjectilePrefab(type, 1)->Instantiate(*TestLevel::board().gameTilesGroup).Get<Projectile>();
    // Set by hand because no tower fired this shot.
    shot.towerType = type;
    shot.Object().SetPosition(obstacle.Object().Position());
    return shot;
}

TEST(Obstacles, TowersClearAMarkedOneWhichPaysOnceAndFreesAllItsTiles) {
    TestLevel level{"D...J", "bb..b", "bbL.b"};
    level.HoldWaves();
    const int reward = ObstacleAt(2, 0).cashValue;
    // The large obstacle is found at (2,0) and covers x 2 to 3 and y 0 to 1. A tap on its far
    // corner has to mark the same obstacle.
    level.TapTile(3, 1);
    // A handle turns empty when the obstacle is destroyed, which is what the wait looks for. A
    // plain reference could not tell.
    Handle<Zi2Obstacle> obstacle = ObstacleAt(2, 0);
    ASSERT_TRUE(level->WaitUntil([&] { return !obstacle; }, 60));

    EXPECT_EQ(level.Coins(), 1000 + reward);
    EXPECT_FALSE(level.board().currentDoodadTarget);
    // All four tiles must have a short distance to the destination again, not just the one that
    // was tapped.
    for (int x : {2, 3}) {
        for (int y : {0, 1}) EXPECT_LT(level.Tile(x, y).distFromDest, 9);
    }
}

TEST(Obstacles, EveryKindOfEveryWorldCanBePlacedAndBroken) {
    for (Zi2Tileset tileset : AllOf<Zi2Tileset>()) {
        Zi2LevelDef def = SketchLevel({"D==J", "....", "...."});
        def.tileset = tileset;
        TestLevel level{def};
        for (DoodadType type : AllOf<DoodadType>()) {
            // These are no obstacle at all, the door and the jar, so they are left out of the
            // placing and breaking.
            if (type == DoodadType::eNone || type == DoodadType::eSpawnSpot_DefaultDoor ||
                type == DoodadType::eCookieJar)
                continue;
            Zi2Obstacle& obstacle = Place(0, 0, type);
            EXPECT_EQ(obstacle.doodadType, type);
            EXPECT_GT(obstacle.health, 0);
            obstacle.KillMeNow(false, false, false);
            // Lets the kill take effect before the next kind goes on the same tile.
            level->Step();
        }
        // Asked once per tileset, after all kinds have been placed and broken, so one line in the
        // log is enough to fail that tileset.
        EXPECT_FALSE(level.app().Logged("not found")) << NameOf(tileset);
    }
}

TEST(Obstacles, PresentsHoldWhatTheirNamesSay) {
    TestLevel level{"D.J", "..."};
    level.HoldWaves();
    int builtEvents = 0;
    const Subscription built = ActionManager::instance().TowerBuiltAction.Subscribe([&] { ++builtEvents; });
    for (const PresentTower& row : kPresentTowers) {
        // The damage breaks the present at once, and the tower from inside must stand on the tile
        // without a frame in between.
        Place(0, 0, row.present).BombDamage(1e6);
        // Compares names instead of a second table: a tower called X has to come from a present
        // called ePresent_X.
        EXPECT_EQ("ePresent_" + NameOf(level.Tile(0, 0).myTower->towerType), NameOf(row.present));
        // Clears the tile for the next present.
        level.Tile(0, 0).SellTower();
    }
    EXPECT_EQ(builtEvents, 0);

    Place(0, 0, DoodadType::ePresent_Coins).KillMeNow(false, true, true);
    Place(1, 0, DoodadType::ePresent_Sparks).KillMeNow(false, true, true);
    Place(2, 0, DoodadType::ePresent_Sweater).KillMeNow(false, true, true);
    // Read after the kills, so that anything they pay on the spot is left out and the difference
    // is the contents of the coin present alone.
    const int coins = level.Coins();
    // Long enough for the sweater to pay once and for the dropped pickups to collect themselves.
    // The sum below starts from the 100 sparks of a new level.
    level->Wait(kSecondsBetweenSweaterSparks + 3);
    EXPECT_EQ(level.Coins(), coins + kCoinsInPresent);
    EXPECT_EQ(level.board().counters.numSparks, 100 + kSparksInPresent + kSparksFromSweater);
}

TEST(Obstacles, OneThatGoesWithItsTileLeavesNothingAndOneKilledTwicePaysOnce) {
    TestLevel level{"D.J", "P1."};
    int destroyed = 0;
    const Subscription heard =
        ActionManager::instance().DoodadDestroyedAction.Subscribe([&](DoodadType) { ++destroyed; });
    // Removing the tile's content is not the same as breaking it: the present at (0,0) must not
    // leave its tower.
    level.Tile(0, 0).Vacate();
    EXPECT_FALSE(level.Tile(0, 0).myTowerObj);

    Zi2Obstacle& rock = ObstacleAt(1, 0);
    rock.KillMeNow(true, true, true);
    // No frame passes between the two calls, so the object is still there and has to ignore the
    // second kill by itself.
    rock.KillMeNow(true, true, true);
    EXPECT_EQ(level.Coins(), 1000 + rock.cashValue);
    EXPECT_EQ(destroyed, 1);
}

TEST(Obstacles, WhichShotsStopInWhich) {
    struct Case {
        DoodadType obstacle;
        TowerType tower;  // the blaster's shot homes, on something else here; the shuriken flies straight
        bool stops;
        bool harms;
    };
    TestLevel level{"D.J", "..."};
    // The four rows cover a homing and a straight shot at an ordinary obstacle, then a flat plate
    // that lets a straight shot pass and a raised one that stops even a homing shot. The plates
    // are not harmed in either case.
    for (const Case& c : {Case{DoodadType::eS1, TowerType::Blaster, false, false},
                          Case{DoodadType::eS1, TowerType::Shuriken, true, true},
                          Case{DoodadType::ePlate_S_Flat, TowerType::Shuriken, false, false},
                          Case{DoodadType::ePlate_S_Raised, TowerType::Blaster, true, false}}) {
        SCOPED_TRACE(NameOf(c.obstacle) + " " + NameOf(c.tower));
        Zi2Obstacle& obstacle = Place(0, 0, c.obstacle);
        Projectile& shot = ShotAt(obstacle, c.tower);
        obstacle.HandleContact(shot);
        EXPECT_EQ(shot.isDead, c.stops);
        EXPECT_EQ(obstacle.health < obstacle.maxHP, c.harms);
    }
}

TEST(Obstacles, BonusHitsLandAtOnceAndASplashReachesTheNeighbour) {
    TestLevel level{"D.J", "333"};
    Projectile& boomerang = ShotAt(ObstacleAt(2, 0), TowerType::Boomerang);
    boomerang.targetObj = ObstacleAt(2, 0).Object();
    // Two bonus hits and the first one make 3 direct hits, all dealt within the single
    // HandleContact call.
    boomerang.numBonusHitsLeft = 2;
    ObstacleAt(2, 0).HandleContact(boomerang);
    EXPECT_FLOAT_EQ(ObstacleAt(2, 0).maxHP - ObstacleAt(2, 0).health, 3 * boomerang.DirectHitDamage());

    Zi2Obstacle& target = ObstacleAt(0, 0);
    // With 1 health left the bolt is sure to kill its target, and the splash must still reach the
    // neighbour at (1,0).
    target.health = 1;
    Projectile& bolt = ShotAt(target, TowerType::Crossbow);
    bolt.targetObj = target.Object();
    target.HandleContact(bolt);
    EXPECT_TRUE(target.isDead);
    EXPECT_FLOAT_EQ(ObstacleAt(1, 0).maxHP - ObstacleAt(1, 0).health, bolt.SplashHitDamage());
}

TEST(Obstacles, ALargeOneFadesOnlyWhileARozedIsBehindIt) {
    // The large obstacle covers x 1 to 2 and y 1 to 2; the camera looks up the board.
    const std::vector<std::string_view> boards[] = {
        {"D===J", ".....", ".L...", "....."},  // a road behind it
        {".....", ".....", ".L...", "D===J"},  // a road in front of it
        {"D...J", ".....", ".L...", "....."},  // roruze will walk behind it
    };
    // A point over tile (2,2) that the model covers on the screen. It is computed at each call
    // because the tiles belong to the level that is current then.
    const auto hidden = [] { return TestLevel::Tile(2, 2).Object().Position() + Vec3(-0.125f, 0.1f, -0.1f); };
    const auto aboveTile = [](int x, int y) { return TestLevel::Tile(x, y).Object().Position() + Vec3(0, 0, -0.1f); };
    for (const auto& rows : boards) {
        TestLevel level{SketchLevel(rows)};
        level.HoldWaves();
        level->Wait(1);
        const auto& fader = ObstacleAt(1, 1).Get<SeeThrough>();
        // No rozed is on the board yet, so a road behind the obstacle must not fade it by itself.
        EXPECT_EQ(fader.Alpha(), 1) << rows[0];
        EXPECT_TRUE(fader.Hides(hidden())) << rows[0];
        EXPECT_FALSE(fader.Hides(aboveTile(1, 0))) << rows[0];
        // Inside the rectangle that the model covers on the screen, but above its crown.
        for (int x : {1, 2}) EXPECT_FALSE(fader.Hides(aboveTile(x, 3))) << rows[0] << " " << x;
    }

    TestLevel level{"D...J", ".....", ".L...", "....."};
    const auto& fader = ObstacleAt(1, 1).Get<SeeThrough>();
    level.Play();
    ASSERT_TRUE(level->WaitUntil([&] { return !level.board().activeRoruze.empty(); }, 20));
    // A handle, because the rozed may be gone before the test ends.
    const Handle<Zi2Rozed> rozed = *level.board().activeRoruze.front();
    const auto keptAt = [&](Vec3 place, auto until) {
        // The rozed keeps walking, so it is put back at every check. If it disappears, the wait
        // ends at once and the final `&& rozed` turns that into a failure.
        return level->WaitUntil([&] { return !rozed || (rozed->Object().SetPosition(place), until()); }, 5) && rozed;
    };
    EXPECT_TRUE(keptAt(hidden() + Vec3(0, 0, 0.1f), [&] { return fader.Alpha() < 0.31f; }));
    // In the open the obstacle has to become fully opaque again, not just less faded.
    EXPECT_TRUE(keptAt(level.Tile(3, 3).Object().Position(), [&] { return fader.Alpha() == 1; }));
}

TEST(Doors, OnlyADoorbustersDoorIsHitAndAStraightShotOnlyOnce) {
    TestLevel level{"D.J"};
    Zi2Obstacle& door = ObstacleAt(0, 0);
    Projectile& shot = ShotAt(door, TowerType::Shuriken);
    // In an ordinary level neither this contact nor the two taps may have an effect.
    door.HandleContact(shot);
    door.Get<TheDoor>().OnTap();
    door.Get<TheDoor>().OnTap();
    EXPECT_EQ(door.health, door.maxHP);
    EXPECT_FALSE(level.board().currentDoodadTarget);

    // Changes the kind of the running level, so the same door and the same shot are tried under
    // both rules.
    level.board().def->levelType = Zi2LevelType::eDoorbuster;
    door.HandleContact(shot);
    door.HandleContact(shot);
    door.BombDamage(100);
    // Two contacts of one shot and a bomb add up to a single direct hit: the repeat is ignored and
    // so is the bomb. The shot stays alive and flies on.
    EXPECT_FLOAT_EQ(door.maxHP - door.health, shot.DirectHitDamage());
    EXPECT_FALSE(shot.isDead);
    door.Get<TheDoor>().OnTap();
    EXPECT_EQ(level.board().currentDoodadTarget, &door.Object());

    level->Step();
    // Three taps came before this frame, but just one sign may hang on the door. It has to be gone
    // a second later.
    EXPECT_EQ(door.Object().FindAllInChildren<Zi2NoSmoking>().size(), 1U);
    level->Wait(1);
    EXPECT_TRUE(door.Object().FindAllInChildren<Zi2NoSmoking>().empty());
}

TEST(Doors, TheLeafFliesAwayOnceTheGameRunsAndIsGoneInAResumedGame) {
    TestLevel level{SketchLevel({"D....J"}), {.stayAtIntro = true}};
    // At the intro the leaf must stay however long the player waits.
    level->Wait(3);
    EXPECT_TRUE(ObstacleAt(0, 0).m_doorGeo->IsActive());
    level.Play();
    level->Wait(2);
    EXPECT_FALSE(ObstacleAt(0, 0).m_doorGeo->IsActive());
    ASSERT_TRUE(level.QuitAndResume());
    // Checked without any waiting, since a resumed game must not show the leaf flying off again.
    EXPECT_FALSE(ObstacleAt(0, 0).m_doorGeo->IsActive());
}

TEST(CookieJar, ItHoldsTheCookiesThatAreLeftAndBouncesOnlyWhenRobbed) {
    TestLevel level{"D....J"};
    // Looked up at each call, because QuitAndResume builds the level anew and a kept pointer would
    // refer to the old jar.
    const auto jar = [] { return &ObstacleAt(5, 0).Get<Zi2CookieJar>(); };
    const auto cookies = [&] {
        return std::ranges::count_if(jar()->m_cookies, [](SceneObject* cookie) { return cookie->IsActive(); });
    };
    level.board().counters.DamageBed(3);
    EXPECT_EQ(cookies(), 7);
    EXPECT_TRUE(jar()->isBouncing());

    ASSERT_TRUE(level.QuitAndResume());
    EXPECT_EQ(cookies(), 7);
    // Restoring the count must not look like a new theft, so the jar has 7 cookies but stands
    // still.
    EXPECT_FALSE(jar()->isBouncing());
}

}  // namespace
