/*
 * Feeds made-up screen sizes and a made-up system setting to the two screen components and checks
 * what they make of them after a frame or a focus event.
 */
#include "core/screen/AndroidAutorotateManager.h"
#include "core/screen/SafeZoneX.h"
#include "platform/Device.h"
#include "platform/Screen.h"
#include "support/CoreTest.h"

namespace {

using ScreenShape = CoreTest;

TEST_F(ScreenShape, OnlyVeryTallAndVeryWideScreensGetMargins) {
    SceneObject& canvas = Scenes::Current().AddChild("Canvas");
    auto& zone = canvas.Add<SafeZoneX>();
    zone.m_canvasScaler = canvas.Add<CanvasScaler>();
    zone.m_safeZoneRT = canvas.AddChild("Zone").Add<RectTransform>();
    zone.m_portraitUI = canvas.AddChild("Portrait");
    // The last case, 1024 x 900, expects exactly this reference height, while 2400 x 1080 expects
    // 900 and 1920 x 1080 a value between the two.
    zone.m_LandscapeCanvasRefHFat = 1200;

    const struct {
        glm::ivec2 screen;
        Vec2 sizeDelta;
        float referenceHeight;
    } cases[] = {{{1080, 2400}, {0, -110}, 1500},
                 {{1080, 1920}, {0, 0}, 1500},
                 {{2400, 1080}, {-200, 0}, 900},
                 {{1920, 1080}, {0, 0}, 1038.7f},
                 {{1024, 900}, {0, 0}, 1200}};
    for (const auto& test : cases) {
        platform::SetScreenSize(test.screen);
        // The zone reacts to a new size within a frame. It is the same zone for all cases, so
        // margins from one screen must be taken back for the next.
        RunFrames(1);
        EXPECT_EQ(zone.m_safeZoneRT->sizeDelta, test.sizeDelta) << test.screen.x << 'x' << test.screen.y;
        EXPECT_NEAR(zone.m_canvasScaler->referenceResolution.y, test.referenceHeight, 0.1);
        EXPECT_EQ(zone.m_portraitUI->IsActive(), test.screen.y > test.screen.x);
    }
}

TEST_F(ScreenShape, RotationFollowsTheDevicesSettingWhenTheAppReturns) {
    Scenes::Current().AddChild("Rotation").Add<AndroidAutorotateManager>();
    platform::OverrideSystemSetting("accelerometer_rotation", 0);
    // Changing the setting has no effect by itself. It is read again when the app regains focus.
    EXPECT_TRUE(platform::AutoRotationIsAllowed());
    Shared<AppEvents>().focusChanged.Raise(true);
    EXPECT_FALSE(platform::AutoRotationIsAllowed());
}

}  // namespace
