/*
 * Plays small sketched boards and checks how a rozed gets its hit points, walks, slows down, pays,
 * is targeted and survives a saved game, with one test for the tornado. Apart from the hit point
 * table and the sweep over templates, the tests build an Arena, place a walker or a dummy, advance
 * the game and then read fields directly. A sketch lists its rows from the top, so its last string
 * is row 0. A Handle tests false once its object is gone, which is how death and arrival at the
 * jar are noticed.
 */
#include <gtest/gtest.h>

#include "Arena.h"
#include "board/indicators/NewHealthBar.h"
#include "board/roruze/RozedHitPoints.h"
#include "board/roruze/Tornado.h"
#include "content/board/CombatTemplates.h"
#include "core/GlobalData.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Image.h"
#include "platform/InputFeed.h"

namespace {

/// How far the rozed gets in one frame, as a share of a normal rozed's stride.
float Pace(Arena& arena, const Zi2Rozed& rozed) {
    // Copied before the step, because the step moves the object. The rozed is held by reference,
    // so it must outlive that frame.
    const Vec3 before = rozed.Object().Position();
    arena->Step();
    // The divisor is a speed of 0.445 board units a second times the length of a frame, so 1 is
    // full pace, 0.3 is seven tenths slower and 0 is standing still. Each call uses up one frame
    // of the game.
    return glm::distance(before, rozed.Object().Position()) / (0.445f * Driver::kFrameTime);
}

void TapRozed(Arena& arena, const Zi2Rozed& rozed) {
    // Up from the board is negative z, so this point lies 0.08 above the rozed's own position.
    const Vec3 chest = rozed.Object().Position() + Vec3{0, 0, -0.08f};
    arena->TapAt(Vec2{arena.board().view.ActiveCamera().WorldToScreenPoint(chest)});
}

// The first rows show 80 points per wave, so wave 40 of a normal level gives 3200, with a factor
// of 1.2 for hard (96) and 0.8 for easy (64). An endless level keeps to that line at wave 39
// (3120) but is above it at wave 40, with 3400 instead of 3200.
TEST(Rozed, HitPointsFollowWaveDifficultyAndLevelType) {
    using enum Zi2LevelType;
    using enum Difficulty;
    const struct {
        Zi2LevelType type;
        int startLevel;
        int wave;
        Difficulty difficulty;
        float multiplier;
        float expected;
    } cases[] = {{eNormal, 1, 1, normal, 1, 80},       {eNormal, 1, 1, hard, 1, 96},
                 {eNormal, 1, 1, easy, 1, 64},         {eNormal, 1, 40, normal, 1, 3200},
                 {eEndless, 1, 39, normal, 1, 3120},   {eEndless, 1, 40, normal, 1, 3400},
                 {eEndless, 0, 85, hard, 1.5f, 17067}, {eEndless, 1, 200, normal, 1, 89500}};
    for (const auto& c : cases) {
        Zi2LevelDef def;
        def.levelType = c.type;
        def.rozedDiffStartLevel = c.startLevel;
        def.rozedHealthMult = 1;
        EXPECT_EQ(RozedHitPoints(def, c.wave, c.difficulty, c.multiplier), c.expected) << "wave " << c.wave;
    }
}

TEST(Rozed, EveryKindOfEveryWorldHasATemplate) {
    TestApp app;
    for (Zi2Tileset tileset : AllOf<Zi2Tileset>()) {
        for (RozedType type : AllOf<RozedType>()) {
            if (type == RozedType::eNone) continue;
            const Template* prefab = LoadTemplate(Zi2Rozed::PrefabPath(tileset, type));
            // Stops the test at a missing template, since the next line dereferences the pointer.
            ASSERT_TRUE(prefab) << NameOf(tileset) << NameOf(type);
            EXPECT_EQ(prefab->Peek<Zi2Rozed>()->rozedType, type);
        }
    }
}

// The way runs from 0,1 over 1,1 and 1,0 to the jar at 2,0, which makes two corners.
TEST(Rozed, WalksRoundCornersToTheJarAndTakesCookiesButPaysNothing) {
    Arena arena{"D.~",  //
                "~.J"};
    const int coins = arena.Coins();
    const auto boss = arena.Walker(0, 1, RozedType::eBossNormal1);
    // Read now, because the handle is empty by the time the cookies are compared.
    const int bedPoints = boss->bedPoints;

    ASSERT_TRUE(arena->WaitUntil([&] { return boss->ParentTile() == TileCoords{1, 0}; }, 3));
    EXPECT_FLOAT_EQ(boss->Object().Position().x, arena.Tile(1, 0).Object().Position().x);
    EXPECT_LT(boss->myTurnBase->Forward().y, -0.8f) << "it faces down the board";

    EXPECT_TRUE(arena->WaitUntil([&] { return !boss; }, 3));
    EXPECT_EQ(arena.Cookies(), 10 - bedPoints);
    EXPECT_EQ(arena.Coins(), coins);
    EXPECT_TRUE(arena.board().activeRoruze.empty());
}

// The tower goes up on tile 2,1 either while the rozed is still on the tile before it or when it
// already stands on the tile itself. In both cases the way left leads through the lower row.
TEST(Rozed, TurnsBackFromATileThatIsBuiltOn) {
    for (const bool hasCrossedOver : {false, true}) {
        Arena arena{"D..J",  //
                    "...."};
        const auto rozed = arena.Walker(1, 1);
        arena->Step(hasCrossedOver ? 11 : 4);
        // Guards the step counts above: if the walking speed changed, both rounds could end up
        // testing the same side of the border.
        ASSERT_EQ(rozed->parentTile_i, hasCrossedOver ? 2 : 1);

        arena.Tile(2, 1).BuildTowerNormally(TowerType::PiggyBank);
        EXPECT_TRUE(arena->WaitUntil([&] { return rozed->ParentTile() == TileCoords{1, 0}; }, 2));
        EXPECT_TRUE(arena->WaitUntil([&] { return !rozed; }, 4));
        // One cookie fewer than 10 shows that it reached the jar by the detour and was not merely
        // removed.
        EXPECT_EQ(arena.Cookies(), 9);
    }
}

TEST(Rozed, SlowsAreCappedAndWearOffButAStunAloneDoesNotStopIt) {
    Arena arena{"D.......J"};
    const auto rozed = arena.Walker(0, 0);
    arena->Step();

    // 9 and 3 would add up to 12, but the amount stops at 10.
    rozed->AddSlow(9);
    rozed->AddSlow(3);
    EXPECT_EQ(rozed->slowAmount, 10);
    EXPECT_NEAR(Pace(arena, *rozed), 0.3f, 0.01f);
    // A slow fades out instead of ending at once: 0.65 is halfway between the slowest pace of 0.3
    // and the full pace of 1.
    rozed->slowAmount = 1.25f;
    EXPECT_NEAR(Pace(arena, *rozed), 0.65f, 0.01f);
    EXPECT_TRUE(rozed->Object().FindChild("Slowed"));

    // So little slow is left that it is gone within the measured frame, which leaves the second
    // stun timer to act alone.
    rozed->slowAmount = 0.01f;
    rozed->stun2TimeRemaining = 5;
    EXPECT_NEAR(Pace(arena, *rozed), 1, 0.01f);
    EXPECT_FALSE(rozed->Object().FindChild("Slowed"));

    rozed->stunTimeRemaining = 0.05f;
    EXPECT_EQ(Pace(arena, *rozed), 0);
    arena->Step();
    // The stun leaves a slow behind: the amount was last set to 0.01 and no slow was added since.
    EXPECT_NEAR(rozed->slowAmount, 7.67f, 0.01f);
}

// No frame runs before the pause, so the age must still be exactly 0. The pace check supplies the
// frame in which something could have changed.
TEST(Rozed, NothingMovesOrWearsOffInAPause) {
    Arena arena{"D.....J"};
    const auto rozed = arena.Walker(0, 0);
    rozed->AddSlow(1);
    arena.game().controls.PauseGame();
    EXPECT_EQ(Pace(arena, *rozed), 0);
    EXPECT_EQ(rozed->slowAmount, 1);
    EXPECT_EQ(rozed->secondsOld, 0);
}

// The bomb alone uses up the 10 hit points. The beam and the direct kill then strike a rozed that
// is already dead, and a second payment would show as more than 12 coins.
TEST(Rozed, AKillPaysOnceUnlessATwistForbidsIt) {
    for (const bool isForbidden : {false, true}) {
        Zi2LevelDef def = SketchLevel({"D..J"});
        if (isForbidden) AddTwist(def, {TwistType::NoCoinsForKillingRoruze});
        Arena arena{def};
        const int coins = arena.Coins();
        const auto rozed = arena.Dummy(1, 0, 10);
        rozed->damage.BombDamage(10, 0);
        rozed->damage.ApplyBeamDamage(10);
        rozed->KillMeNow(true);
        EXPECT_EQ(arena.Coins() - coins, isForbidden ? 0 : 12);
        // With the twist the text still appears but reads +0, so the kill is announced either way.
        EXPECT_NE(arena.app().Run("texts").find(isForbidden ? "+0" : "+12"), std::string::npos);
    }
}

TEST(Rozed, ItsHealthBarShowsForAWhileAfterAHitAndGoesWithIt) {
    Arena arena{"D..J"};
    const auto rozed = arena.Dummy(1, 0, 100);
    EXPECT_FALSE(FindComponent<NewHealthBar>());

    rozed->damage.BombDamage(25, 0);
    const Handle<NewHealthBar> bar = FindComponent<NewHealthBar>();
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(bar->m_fillImage->fillAmount(), 0.75f);
    arena->Wait(bar->secondsToStayVisible + 0.1f);
    // The bar is still reached through its handle here: running out of time hides it, and the
    // death of its rozed is what removes it.
    EXPECT_FALSE(bar->IsRunning());

    rozed->KillMeNow(true);
    arena->Step(2);
    EXPECT_FALSE(bar);
}

TEST(Rozed, WearsOnlyTheChosenHat) {
    Arena arena{"D..J"};
    GlobalData::Instance().selectedHat = HatType::Hat_Mariachi;
    const auto rozed = arena.Dummy(1, 0);
    for (std::size_t hat = 0; hat < rozed->myHats.size(); ++hat) EXPECT_EQ(rozed->myHats[hat]->IsActive(), hat == 1);
}

// Both dummies are equally far from the tower, so distance cannot decide between them. Without a
// mark the one placed first is chosen.
TEST(Rozed, ATapMakesItTheTowersTargetUntilTheNextTapOrItsDeath) {
    Arena arena{"D....J",  //
                "~~b~~~"};
    const auto first = arena.Dummy(1, 1);
    const auto second = arena.Dummy(3, 1);
    const auto target = [&] {
        arena->Step(2);
        return arena.Turret(2, 0).targetObj->Find<Zi2Rozed>();
    };
    EXPECT_EQ(target(), first);

    TapRozed(arena, *second);
    EXPECT_EQ(target(), second);
    TapRozed(arena, *second);
    EXPECT_EQ(target(), first);

    TapRozed(arena, *second);
    second->KillMeNow(true);
    // Checked before another step, so the death itself has to clear the mark.
    EXPECT_FALSE(arena.board().currentDoodadTarget);
    EXPECT_EQ(target(), first);
}

TEST(Rozed, OneResumedJustBeforeACornerStillWalksThroughIt) {
    Arena arena{"D.~",  //
                "~.~",  //
                "~.J"};
    const auto saved = arena.Walker(0, 2, RozedType::eNormal1, 7);
    // The rozed has just entered tile 1,2 and has not yet reached its middle, where the road turns
    // down. A turn taken too early after the resume would leave its x short of the column's
    // middle, which the last line would notice.
    ASSERT_TRUE(arena->WaitUntil([&] { return saved->parentTile_i == 1; }, 1));
    ASSERT_TRUE(arena.QuitAndResume());
    arena.Play();

    // Resuming builds new objects, so the rozed is looked up again; its 7 hit points identify it
    // as the saved one.
    const Handle<Zi2Rozed> rozed = arena.board().activeRoruze.at(0);
    EXPECT_EQ(rozed->HP, 7);
    ASSERT_TRUE(arena->WaitUntil([&] { return rozed->parentTile_j == 1; }, 2));
    EXPECT_FLOAT_EQ(rozed->Object().Position().x, arena.Tile(1, 1).Object().Position().x);
}

TEST(Tornado, FollowsTheTiltAndCarriesOffWhatItTouches) {
    Arena arena{"D....J"};
    const auto rozed = arena.Dummy(3, 0);
    auto& tornado = LoadTemplate(kTornadoPath)->Instantiate(*arena.board().gameTilesGroup).Get<Tornado>();
    tornado.ArriveAt(1, 0);
    // A second without tilt is the control: the tornado must not drift to the rozed by itself.
    arena->Wait(1);
    EXPECT_FALSE(rozed->isRidingTornado);

    platform::SetAcceleration({0.5f, 0, -1});
    arena->Wait(4);
    EXPECT_TRUE(rozed->isRidingTornado);
    // The two touch over many frames, yet the rozed may be hooked just once.
    EXPECT_EQ(tornado.Object().FindAllInChildren<RozedHook>().size(), 1U);
    EXPECT_NEAR(rozed->Object().Position().x, arena.Tile(5, 0).Object().Position().x, 0.001f) << "at the board's edge";
}

// 39 and 239 are each one less than 40 and 240, which stand at one to six.
TEST(Rozed, ItsPointsGrowWithItsAgeUpToSixTimes) {
    Arena arena{"D.J"};
    arena.board().currentWave = 3;
    const Handle<Zi2Rozed> rozed = arena.Dummy(0, 0);
    EXPECT_EQ(rozed->CalcPointValue(), 39);
    rozed->secondsOld = 500;
    EXPECT_EQ(rozed->CalcPointValue(), 239);
}

}  // namespace
