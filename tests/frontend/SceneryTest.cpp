/*
 * Runs two pieces of menu scenery in a bare test app and reads them back as object positions: a
 * cloud layer that swings and pulls a second layer along, and a level pack slider dragged by a
 * finger.
 */
#include <gtest/gtest.h>

#include "frontend/legacy/LevelPackCoverAnchor.h"
#include "frontend/scenery/MenuBackgrounds.h"
#include "support/TestApp.h"

namespace {

TEST(MenuScenery, CloudsSwingAboutTheOriginAndTheLayerBehindFollowsByItsShare) {
    TestApp app;
    SceneObject& clouds = Scenes::Current().AddChild("Clouds");
    SceneObject& hills = Scenes::Current().AddChild("Hills");
    hills.SetPosition({5, 1, 0});
    auto& movement = clouds.Add<CloudBackgroundMovement>();
    movement.m_cloudForeground = clouds;
    movement.m_oscillateTranslate = {4, 0, 0};
    auto& parallax = hills.Add<ParallaxAnchor>();
    parallax.topLayerObject = clouds;
    // The hills take half of the clouds' shift of 4 on top of their own start, so x goes from 5 to
    // 7, while y stays at 1 because the clouds do not move up.
    parallax.scrollSpeedPercentage = 0.5f;

    app->WaitUntil([] { return EngineTime() >= 2; }, 3);
    EXPECT_NEAR(clouds.Position().x, 4, 0.01);
    EXPECT_NEAR(clouds.LocalScale().y, 2, 0.01);
    EXPECT_NEAR(hills.Position().x, 7, 0.01);
    EXPECT_EQ(hills.Position().y, 1);
}

TEST(LevelPackSlider, FollowsTheFingerBetweenItsEnds) {
    TestApp app;
    auto& slider = Scenes::Current().AddChild("Packs").Add<LevelPackCoverAnchor>();
    slider.maxOffset = -2;
    slider.SetSliderPosition(0.25f);
    slider.OnLevelPackCoverPress({900, 100, 0});
    // The slider's x runs from maxOffset, here -2, up to 0. Pixel 540 lands between the ends,
    // while 1270 and 0 bring it exactly to an end.
    for (const auto& [pixel, x] : {std::pair{540.f, -1.5f}, {1270.f, 0.f}, {0.f, -2.f}}) {
        slider.OnLevelPackCoverHold({pixel, 300, 0});
        EXPECT_NEAR(slider.Object().Position().x, x, 1e-5) << pixel;
    }
}

}  // namespace
