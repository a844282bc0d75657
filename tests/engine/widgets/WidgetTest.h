/*
 * Gives widget tests a screen, a canvas and simulated input. Posting input and running frames go
 * together: a tap is a drag with equal ends, a drag is a series of pointer events, and each of
 * these is followed by one frame. Sizes and positions in tests are therefore plain pixels.
 */
#pragma once

#include "../EngineTest.h"
#include "engine/widgets/Widgets.h"
#include "platform/InputFeed.h"
#include "platform/RunState.h"
#include "platform/Screen.h"

/// A canvas on a screen of 1000 by 600 pixels, one unit to the pixel.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() {
        platform::SetScreenSize({1000, 600});
        // The member initialiser has already made the canvas object when this body runs.
        canvas.Add<Canvas>();
    }
    ~WidgetTest() override {
        engine::TearDown();
        platform::ResetRunState();
    }

    /// With its bottom left at `corner`.
    static SceneObject& Panel(SceneObject& parent, Vec2 corner, Vec2 size) {
        SceneObject& panel = parent.AddChild("panel");
        panel.Add<RectTransform>().Place(Anchor::BottomLeft, corner).SetSize(size);
        return panel;
    }

    static void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            platform::BeginInputFrame();
            Step();
        }
    }
    static void Pointer(platform::PointerAction action, Vec2 pixel) {
        platform::PostMouse(action, pixel);
        Frames();
    }
    static void Tap(Vec2 pixel) { Drag(pixel, pixel); }
    /// Rests for `pause` frames before it lets go.
    static void Drag(Vec2 from, Vec2 to, int pause = 0) {
        Pointer(platform::PointerAction::Down, from);
        // The move is spread over four frames, so a drag of 60 pixels goes 15 a frame and still
        // has speed when released without a pause.
        for (const float share : {0.25f, 0.5f, 0.75f, 1.f})
            Pointer(platform::PointerAction::Move, Lerp(from, to, share));
        Frames(pause);
        Pointer(platform::PointerAction::Up, to);
    }

    SceneObject& canvas = NewObject("canvas");
};

MATCHER_P2(Spans, min, max, testing::PrintToString(std::vector<float>{min.x, min.y, max.x, max.y})) {
    const Rect rect = PlacementOf(arg).ScreenRect();
    *result_listener << "spans " << rect.min.x << ", " << rect.min.y << " to " << rect.max.x << ", " << rect.max.y;
    // Corners may be off by less than a tenth of a pixel.
    return glm::distance(rect.min, min) < 0.1f && glm::distance(rect.max, max) < 0.1f;
}
