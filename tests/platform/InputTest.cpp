/*
 * Checks how posted input is spread over frames. The Post functions queue events, and each
 * BeginInputFrame takes in as many as one frame can show, after which the pointer, touches, wheel
 * and keys are read as that frame's state.
 */
#include "platform/Controller.h"
#include "platform/InputFeed.h"
#include "support/PlatformTest.h"

namespace platform {
namespace {

using enum PointerAction;
using Input = PlatformTest;

/// The pointer in each of the next frames: v went down, = held, ^ went up, . idle; each with its x.
std::string Follow(int frames) {
    std::string story;
    for (int frame = 0; frame < frames; ++frame) {
        BeginInputFrame();
        const Pointer& pointer = CurrentPointer();
        // The order of the tests matters, since a frame in which the pointer went down may also
        // report it as held.
        story += pointer.wentDown ? 'v' : pointer.isDown ? '=' : pointer.wentUp ? '^' : '.';
        story += std::to_string(static_cast<int>(pointer.position.x));
    }
    return story;
}

TEST_F(Input, TapsQuickerThanAFrameAreEachSeenWhereTheyHappened) {
    PostMouse(Down, {1, 0});
    PostMouse(Move, {2, 0});
    PostMouse(Up, {3, 0});
    PostTouch(Down, 7, {5, 0});
    PostTouch(Up, 7, {5, 0});
    PostMouse(Move, {9, 0});
    // The move to 2 is merged into the release at 3. Each press and each release gets a frame of
    // its own, and the move to 9 comes last, with nothing held.
    EXPECT_EQ(Follow(5), "v1^3v5^5.9");
}

TEST_F(Input, ASecondFingerNeverMovesOrReleasesThePointer) {
    PostTouch(Down, 0, {1, 0});
    PostTouch(Down, 1, {8, 0});
    EXPECT_EQ(Follow(2), "v1=1");
    ASSERT_EQ(Touches().size(), 2U);
    EXPECT_EQ(Touches()[0].phase, TouchPhase::Stationary);
    EXPECT_EQ(Touches()[1].phase, TouchPhase::Began);

    PostTouch(Up, 0, {2, 0});
    PostTouch(Move, 1, {7, 0});
    PostTouch(Up, 1, {7, 0});
    // The pointer stays at 2, where the first finger left it, although the second moves to 7 and
    // lifts there.
    EXPECT_EQ(Follow(3), "^2.2.2");
    EXPECT_TRUE(Touches().empty());
}

TEST_F(Input, MovementWheelAndKeysLastOneFrame) {
    PostMouse(Down, {50, 50});
    BeginInputFrame();
    EXPECT_EQ(CurrentPointer().delta, glm::vec2(0, 0));

    PostMouse(Move, {52, 50});
    PostMouse(Move, {55, 49});
    PostWheel({0, 1});
    PostWheel({0, 2});
    PostText("ab");
    PostKey(Key::Backspace);
    BeginInputFrame();
    // Moves within one frame add up: x goes from 50 to 55 and y from 50 to 49. The wheel adds up
    // too, while "ab" is a single key stroke.
    EXPECT_EQ(CurrentPointer().delta, glm::vec2(5, -1));
    EXPECT_EQ(WheelDelta().y, 3);
    ASSERT_EQ(KeyStrokes().size(), 2U);
    EXPECT_EQ(KeyStrokes()[1].key, Key::Backspace);

    BeginInputFrame();
    EXPECT_EQ(CurrentPointer().delta, glm::vec2(0, 0));
    EXPECT_EQ(WheelDelta().y, 0);
    EXPECT_TRUE(KeyStrokes().empty());
}

TEST_F(Input, ControllerNamesCountFromOne) {
    ControllerState pad;
    pad.axes[1] = 0.5f;
    pad.axes[17] = 1;
    pad.buttons.fill(true);
    SetControllerState(pad);
    // The vertical axis is read with its sign reversed. Names count from one, so axes[17] is
    // Trigger18, and the buttons end at Fire16.
    EXPECT_EQ(ControllerAxis("Vertical"), -0.5f);
    EXPECT_EQ(ControllerAxis("Trigger18"), 1);
    EXPECT_TRUE(ControllerButton("Fire1") && ControllerButton("Fire16"));
    for (const char* unknown : {"Fire", "Fire0", "Fire17", "Fire1x"})
        EXPECT_FALSE(ControllerButton(unknown)) << unknown;
}

}  // namespace
}  // namespace platform
