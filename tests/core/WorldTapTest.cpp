/*
 * Posts touches to the platform's input and checks which of them a button out in the world takes
 * for a tap. The tile carries both the button and a counter: the button sends its release message
 * to the tile, the counter hears it there, and Swipe reads the counter and clears it for the next
 * gesture.
 */
#include "core/input/InputManager.h"
#include "core/input/rud_instantbutton3.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Widgets.h"
#include "platform/InputFeed.h"
#include "platform/Screen.h"
#include "support/CoreTest.h"

namespace {

using platform::PointerAction;

constexpr Message<> kTapped{"Tapped"};
constexpr Vec2 kCenter{1000, 500};
constexpr Vec2 kCorner{10, 10};

struct TapCounter final : Component {
    int taps = 0;
    void OnCreate() override {
        Listen(kTapped, [this] { ++taps; });
    }
};

/// A button in the middle of a landscape screen.
class WorldTap : public CoreTest {
protected:
    WorldTap() {
        platform::SetScreenSize({2000, 1000});
        Scenes::Current().AddChild("Camera").Add<Camera>().Object().SetLocalPosition({0, 0, -3});
        m_tile.SetLayer(kTapLayer);
        m_button.targetObject = m_tile;
        m_button.releaseMessageName = &kTapped;
        RunFrames(1);
    }

    static void Touch(PointerAction action, Vec2 point, int finger = 0) {
        // The touch has to be posted before the input frame begins, and the game frame comes last,
        // so Down and Up fall in separate frames.
        platform::PostTouch(action, finger, point);
        platform::BeginInputFrame();
        RunFrames(1);
    }

    /// Whether the gesture counted as a tap.
    bool Swipe(Vec2 from, Vec2 by = Vec2{0}) {
        Touch(PointerAction::Down, from);
        Touch(PointerAction::Up, from + by);
        return std::exchange(m_counter.taps, 0) == 1;
    }

    // Members are built in this order and before the constructor's body: the tile must precede the
    // two components added to it.
    InputManager& m_input = Scenes::Current().AddChild("InputManager").Add<InputManager>();
    SceneObject& m_tile = Scenes::Current().AddChild("Tile");
    TapCounter& m_counter = m_tile.Add<TapCounter>();
    rud_instantbutton3& m_button = m_tile.Add<rud_instantbutton3>();
};

TEST_F(WorldTap, AFingerMayStrayByLessThanEightPercentOfTheHeight) {
    // Eight percent of 1000 is 80. This stray is 70 on each axis, so it passes though its length
    // is about 99; 100 along one axis is too far.
    EXPECT_TRUE(Swipe(kCenter, {70, -70}));
    EXPECT_FALSE(Swipe(kCenter, {100, 0}));
    EXPECT_FALSE(Swipe(kCorner));
    m_button.allowInputEvenIfMovedTooFar = true;
    EXPECT_TRUE(Swipe(kCenter, {0, 100}));
}

TEST_F(WorldTap, OneClickCanBeSwallowed) {
    m_input.disableInputForOneClick = true;
    // The flag clears itself: the next tap counts without a reset.
    EXPECT_FALSE(Swipe(kCenter));
    EXPECT_TRUE(Swipe(kCenter));
}

TEST_F(WorldTap, AButtonOfTheInterfaceCoversTheWorld) {
    SceneObject& canvas = Scenes::Current().AddChild("Canvas", [](SceneObject& root) {
        root.Add<RectTransform>();
        root.Add<Canvas>();
        SceneObject& cover = root.AddChild("Cover");
        cover.Add<RectTransform>().sizeDelta = {200, 200};
        cover.Add<Button>();
    });
    RunFrames(1);
    EXPECT_FALSE(Swipe(kCenter));
    canvas.SetActive(false);
    EXPECT_TRUE(Swipe(kCenter));
}

TEST_F(WorldTap, ASecondFingerDoesNothing) {
    Touch(PointerAction::Down, kCorner);
    // Finger 0 stays down in the corner throughout.
    Touch(PointerAction::Down, kCenter, 1);
    Touch(PointerAction::Up, kCenter, 1);
    EXPECT_EQ(m_counter.taps, 0);
}

TEST_F(WorldTap, AButtonHiddenWhileHeldComesBackAtRest) {
    Touch(PointerAction::Down, kCenter);
    EXPECT_EQ(m_tile.LocalScale(), Vec3{1.1f});
    // The release arrives while the tile is inactive, so hiding has to undo the press and its
    // scale.
    m_tile.SetActive(false);
    Touch(PointerAction::Up, kCenter);
    m_tile.SetActive(true);
    EXPECT_EQ(m_tile.LocalScale(), Vec3{1});
    EXPECT_FALSE(Swipe(kCorner));
    EXPECT_TRUE(Swipe(kCenter, {10, 0}));
}

}  // namespace
