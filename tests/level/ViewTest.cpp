/*
 * Checks what the player sees and can reach through the cameras: tapping tiles on many screen
 * sizes, placing the board in AR, and objects that react to taps or tilt. The level tests share a
 * full board of 9 by 9 tiles and turn tile positions into screen points with OnScreen, so they
 * measure the board as it is displayed. The last test needs no level and runs on a bare app.
 */
#include "LevelTesting.h"
#include "board/effects/WorldCanvasTapable.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/WidgetQueries.h"
#include "level/view/AccelObject.h"
#include "platform/InputFeed.h"

namespace {

Zi2LevelDef FullBoard() {
    return SketchLevel(std::vector<std::string_view>(9, "........."));
}

// The active camera is asked on each call, so the result follows the switch between the game's
// camera and the one used in AR.
Vec3 OnScreen(int x, int y) {
    return TestLevel::board().view.ActiveCamera().WorldToScreenPoint(TestLevel::Tile(x, y).Object().Position());
}

TEST(CameraLayout, EveryCornerCanBeTappedOnEveryScreen) {
    TestLevel level{FullBoard()};
    for (const glm::ivec2 size :
         {glm::ivec2{1080, 2400}, {720, 1200}, {768, 1024}, {1024, 768}, {1280, 720}, {2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{} x {}", size.x, size.y));
        level->Resize(size);
        const bool isPortrait = size.x < size.y;
        EXPECT_EQ(IsShown(level.game().layout.m_gameUiPortrait), isPortrait);
        EXPECT_EQ(IsShown(level.game().layout.m_gameUiLandscape), !isPortrait);
        // The scale makes up for the screen's height: 1200 pixels in portrait need 1.25 to give
        // 1500, and 720 in landscape need 1.25 to give 900.
        EXPECT_FLOAT_EQ(level.board().view.m_canvasScalarAdjustment * static_cast<float>(size.y),
                        isPortrait ? 1500 : 900);

        for (const TileCoords corner : {TileCoords{0, 0}, {8, 0}, {0, 8}, {8, 8}}) {
            EXPECT_EQ(level.TapTile(corner.x, corner.y), Menu::Build);
            EXPECT_EQ((TileCoords{level.game().taps.Clicked_i, level.game().taps.Clicked_j}), corner);
            // The menu has to go before the next corner is tapped, or it could take that tap.
            level.CloseMenus();
        }
    }
}

TEST(CameraLayout, InPortraitTheCameraBacksAwayAsTheScreenNarrows) {
    // The screen size is given when the level is built, so this checks the first layout, whereas
    // the test above goes through Resize.
    TestLevel level{FullBoard(), {.screenSize = {720, 1200}}};
    const Camera& camera = level.board().view.ActiveCamera();
    EXPECT_NEAR(camera.Object().Position().y, -6.727f, 0.001f);
    EXPECT_NEAR(camera.Object().Position().z, -11.319f, 0.001f);
    EXPECT_NEAR(camera.nearClipPlane, 10.08f, 0.01f);
    EXPECT_NEAR(camera.farClipPlane, 15.6f, 0.01f);
}

TEST(AugmentedReality, TheBoardIsPlacedOnTheTableAndPlayedThere) {
    TestLevel level{FullBoard()};
    const SceneObject& tiles = *level.board().gameTilesGroup;

    // One frame later the board is hidden and the game paused. The board appears only after the
    // message is dismissed, and the wait allows ten seconds for that.
    level.game().ar.EnableAR(true);
    level->Step();
    EXPECT_TRUE(PlayControls::IsPaused());
    EXPECT_FALSE(tiles.IsActive());
    EXPECT_FALSE(IsShown(level.game().gcm.m_arOkButton));
    level->Wait(0.5f);
    EXPECT_TRUE(ShowsText("AR Mode!"));
    level->Tap("MessageOk");
    ASSERT_TRUE(level->WaitUntil([&] { return tiles.IsActive(); }, 10));

    // The distance is signed, from the first column to the last of the middle row. It shrinks as
    // the board gets smaller and turns negative once the board is rotated by half a turn.
    const auto width = [] { return OnScreen(8, 4).x - OnScreen(0, 4).x; };
    const float fullWidth = width();
    level.game().ar.m_arZoomSlider->SetValue(1.5f);
    level->Step(2);
    EXPECT_LT(width(), fullWidth * 0.8f);
    level.game().ar.m_arRotationSlider->SetValue(180);
    level->Step(2);
    EXPECT_LT(width(), 0);
    level->Tap("Reset AR");
    level->Step();
    EXPECT_NEAR(width(), fullWidth, 1);

    level->Tap("Confirm AR");
    const float middle = OnScreen(4, 4).x;
    level->Drag({640, 360}, {740, 360});
    EXPECT_GT(OnScreen(4, 4).x, middle + 50) << "the board stays on the table while the camera turns";
    level.Build(3, 5, TowerType::Blaster);
    EXPECT_EQ(TowerAt(3, 5), TowerType::Blaster);

    // AR is entered a second time in the same level, and the message is not shown again.
    level.game().ar.EnableAR(true);
    level->Wait(0.5f);
    EXPECT_FALSE(ShowsText("AR Mode!"));
    level->Tap("Leave AR");
    EXPECT_EQ(&level.board().view.ActiveCamera(), level.board().view.m_gameCamera.Get());
    EXPECT_TRUE(tiles.IsActive() && IsShown(level.game().layout.m_gameUiLandscape));
}

TEST(AugmentedReality, ItsFrameRateEndsWithTheLevel) {
    TestLevel level{FullBoard()};
    level.game().ar.EnableAR(true);
    EXPECT_EQ(platform::TargetFrameRate(), 60);
    // AR is still on when the level restarts, so the frame rate has to be put back by the end of
    // the level and not by leaving AR.
    level.game().controls.RestartLevel();
    level->Step();
    EXPECT_EQ(platform::TargetFrameRate(), 30);
}

TEST(WorldCanvasTapable, TakesTheTapsOfTheTileBehindIt) {
    TestLevel level{FullBoard()};
    level.Tile(4, 4).Object().AddChild("Cover", [](SceneObject& cover) {
        // The cover is exactly one tile in size, so the centre of tile (4, 4) lies under it and
        // the centre of its neighbour (5, 4) does not.
        cover.Add<RectTransform>().SetSize(Vec2{kGameTileWH});
        auto& canvas = cover.Add<Canvas>();
        canvas.inWorldSpace = true;
        canvas.camera = TestLevel::board().view.m_gameCamera;
        cover.Add<WorldCanvasTapable>();
    });
    level->Step();
    EXPECT_TRUE(IsPointerOverWidget(Vec2{OnScreen(4, 4)}));
    EXPECT_FALSE(IsPointerOverWidget(Vec2{OnScreen(5, 4)}));
}

TEST(AccelObject, DriftsWithTheTiltWithinItsBox) {
    TestApp app;
    SceneObject& object = Scenes::Current().AddChild("Drifter");
    object.Add<AccelObject>();
    platform::SetAcceleration({0.3f, -0.8f, 0});
    app->Wait(1);
    // After a second x is near twice the tilt, 0.6 for 0.3, and is given some tolerance. Twice
    // -0.8 would be -1.6, but y stops at -0.75, so it can be compared exactly.
    EXPECT_NEAR(object.Position().x, 0.6f, 0.03f);
    EXPECT_FLOAT_EQ(object.Position().y, -0.75f);
}

}  // namespace
