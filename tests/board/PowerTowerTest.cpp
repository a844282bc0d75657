/*
 * Tests power towers through their cycle of charged, active and charging, along with the giants
 * and effects they bring. The tests use an Arena, where no wave comes, so they place each rozed
 * themselves and switch a tower on by its tile. Waiting times are mostly derived from the tower's
 * own fields, so they follow its tuning. Handles show whether a giant has left.
 */
#include <gtest/gtest.h>

#include "Arena.h"
#include "board/giants/Zi2GiantWhirlwind.h"
#include "board/indicators/RechargeIndicator.h"
#include "board/indicators/UpgradeIndicator.h"
#include "core/services/ActionManager.h"
#include "platform/InputFeed.h"

namespace {

float X(const Zi2Rozed* rozed) {
    return rozed->Object().Position().x;
}

TEST(PowerTower, GoesFromChargedToActiveToChargingAndShowsWhich) {
    Arena arena{"D.J",  //
                "~w~"};
    const TowerBrain& tower = arena.Tower(1, 0);
    // Steps a frame first so that the indicators catch up with the tower. The pair tells whether
    // the upgrade and the recharge indicator exist.
    const auto shows = [&] {
        arena->Step();
        return std::pair{FindComponent<UpgradeIndicator>() != nullptr, FindComponent<RechargeIndicator>() != nullptr};
    };
    EXPECT_EQ(shows(), std::pair(true, false));

    arena.Activate(1, 0);
    EXPECT_EQ(shows(), std::pair(false, false));
    arena->Wait(tower.maxActiveTime - 0.5f);
    EXPECT_EQ(tower.currentChargePercentage, 0);

    // Goes from half a second before the end of the active period to half a second after it.
    arena->Wait(1);
    EXPECT_EQ(shows(), std::pair(false, true));
    // The time for a full charge from zero: at 0.05 per second it would be 20 seconds. The half
    // second of charging already past is the margin.
    arena->Wait(1 / tower.rechargeSpeedPerSecond);
    EXPECT_EQ(shows(), std::pair(true, false));
}

TEST(PowerTower, OneSavedWhileActiveComesBackCharging) {
    Arena arena{"D.J",  //
                "u~d"};
    arena.Activate(0, 0);
    ASSERT_TRUE(arena.QuitAndResume());
    arena.Play();
    // Fetched after the resume, which replaces the towers of the old level.
    const TowerBrain& ufo = arena.Tower(0, 0);
    EXPECT_FALSE(ufo.activateIsReady || ufo.isActive || ufo.readySprite->IsActive());
    EXPECT_TRUE(arena.Tower(2, 0).activateIsReady);
    EXPECT_TRUE(arena->WaitUntil([&] { return ufo.activateIsReady; }, 1 / ufo.rechargeSpeedPerSecond + 1));
}

TEST(PowerTower, TheWhirlwindHoldsRoruzeForItsPeriodAndTwoSecondsMore) {
    Arena arena{"D.......J",  //
                "w~~~~~~~~"};
    arena.Activate(0, 0);
    const std::array roruze{arena.Walker(1, 1), arena.Walker(1, 1)};
    const float start = X(roruze[0]);
    // Stops 0.2 seconds short of the two extra seconds, when the roruze must still stand exactly
    // where they began.
    arena->Wait(arena.Tower(0, 0).maxActiveTime + 1.8f);
    EXPECT_EQ(X(roruze[0]), start);
    // True only if exactly one of the two has the whirl, without saying which.
    EXPECT_NE(roruze[0]->Object().FindDescendant("Whirl") == nullptr,
              roruze[1]->Object().FindDescendant("Whirl") == nullptr)
        << "two that stand together share one whirl";

    arena->Wait(1.5f);
    EXPECT_GT(X(roruze[0]), start);
    EXPECT_FALSE(FindObject("Whirl"));
    EXPECT_EQ(roruze[0]->platter.m_UFOWhirlwindSpinPlatter->LocalPosition(), Vec3{0});
}

TEST(PowerTower, OnOilRoruzeSlideWithTheTilt) {
    Arena arena{"D.......J",  //
                "l~~~~~~~~"};
    arena.Activate(0, 0);
    // Each row pairs a tilt with the pace it should give, as a multiple of the usual speed. Lying
    // flat, {0, 0, -1}, gives 1.
    const std::pair<Vec3, float> paces[] = {
        {{0, 0, 0}, 0.3f}, {{0, 0, -1}, 1}, {{0, 1, 0}, 1}, {{1, 0, 0}, 1.8f}, {{-0.25f, 0, -1}, 0.6f}};
    for (const auto& [tilt, pace] : paces) {
        platform::SetAcceleration(tilt);
        const auto rozed = arena.Walker(1, 1);
        // A new walker gets one frame to settle, so that only the second frame is measured.
        arena->Step();
        const float before = X(rozed);
        arena->Step();
        // Dividing the way of one frame by 0.445 times the frame time turns it into a multiple of
        // the usual speed.
        EXPECT_NEAR((X(rozed) - before) / (0.445f * Driver::kFrameTime), pace, 0.01f);
    }
}

TEST(PowerTower, TheGiantUfoDrainsTheMostDangerousRozedAndLeavesWithItsPeriod) {
    Arena arena{"D.......J",  //
                "u~~~~~~~~"};
    const auto weak = arena.Dummy(3, 1, 100);
    const auto strong = arena.Dummy(7, 1, 1000);
    arena.Activate(0, 0);
    const Handle<SceneObject> ufo = arena.board().power.mySpider;
    arena.game().controls.SetGameSpeed2x();
    arena->Wait(3);
    EXPECT_LT(strong->HP, 700);
    // Compares the shares of health that are left, as the two begin with 100 and 1000 points.
    EXPECT_GT(weak->HP / weak->maxHP, strong->HP / strong->maxHP);

    arena.game().controls.PauseGame();
    const float paused = strong->HP;
    arena->Wait(1);
    EXPECT_EQ(strong->HP, paused);

    arena.Play();
    arena->Wait(arena.Tower(0, 0).maxActiveTime);
    EXPECT_FALSE(ufo);
    // The rozed is still alive, so the ufo left because its time was over and not for want of a
    // target.
    EXPECT_GT(strong->HP, 0);
}

TEST(PowerTower, TheGiantUfoCirclesAnEmptyBoardAndLeavesWhenTheGameIsOver) {
    Arena arena{"DuJ", "..."};
    arena.Activate(1, 1);
    const Handle<SceneObject> ufo = arena.board().power.mySpider;
    arena->Wait(5);
    // With nobody to chase, it must still be within 1 of the origin after 5 seconds.
    EXPECT_LT(glm::length(ufo->Position()), 1);
    ActionManager::TriggerGameLost();
    arena->Step(2);
    EXPECT_FALSE(ufo);
}

TEST(PowerTower, ARestartInTheMiddleOfAPeriodLeavesNothingBehind) {
    Arena arena{"D.J",  //
                "u~~"};
    arena.Dummy(1, 1);
    arena.Activate(0, 0);
    arena->Wait(2);
    const Handle<SceneObject> ufo = arena.board().power.mySpider;
    arena.game().controls.RestartLevel();
    arena->Step(3);
    EXPECT_FALSE(ufo);
    EXPECT_FALSE(arena.board().power.powerTowerIsActive());
    EXPECT_EQ(Scenes::Survivors().FindDescendant("WhitePoof"), nullptr);
}

TEST(PowerTower, TheGiantSpiderCrossesTheBoardToSlowEveryRozed) {
    Arena arena{"D.......J",  //
                ".........",  //
                ".........",  //
                "....d...."};
    // Two stand far apart on the road and one in the opposite corner, so the spider has to cover
    // the whole board to slow all three.
    const std::array roruze{arena.Dummy(1, 3), arena.Dummy(7, 3), arena.Dummy(8, 0)};
    arena.Activate(4, 0);
    arena->Wait(8);
    for (const Zi2Rozed* rozed : roruze) EXPECT_GT(rozed->slowAmount, 0);
}

TEST(GiantWhirlwind, StockmaxSellsAtTheBestPriceStillToCome) {
    // Buying at 1 and selling at 3 earns 2, and buying at the second 1 and selling at 2 earns 1,
    // which makes 3. Prices that only fall earn 0.
    EXPECT_EQ(Zi2GiantWhirlwind::stockmax(std::array{1, 3, 1, 2}), 3);
    EXPECT_EQ(Zi2GiantWhirlwind::stockmax(std::array{5, 3, 2}), 0);
}

}  // namespace
