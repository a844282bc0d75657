/*
 * Sends taps, drags and wheel turns to a canvas and checks which widget answers. Buttons made by
 * the fixture append their names to one list, so a test sees both who was clicked and in what
 * order. Input goes in through the helpers of the base fixture, which also run the frames, and the
 * outcome is read from that list or from where widgets lie on the screen.
 */
#include "WidgetTest.h"
#include "engine/render/Camera.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WidgetPointer : public WidgetTest {
protected:
    Button& AddButton(SceneObject& object, const std::string& name) {
        // The name is captured by copy, since the callback runs long after the parameter has gone.
        return object.Add<Button>([this, name] { clicks.push_back(name); });
    }

    /// 200 high, with ten buttons of 100 named from "0" at the top.
    ScrollView& AddList() {
        auto& list = Panel(canvas, {0, 200}, {300, 200}).Add<ScrollView>();
        SceneObject& content = list.Object().AddChild("content");
        list.content = content.Add<RectTransform>().Place(Anchor::Top);
        content.Add<SizeFitter>();
        content.Add<LinearLayout>(Axis::Vertical);
        for (int i = 0; i < 10; ++i) AddButton(Panel(content, {}, {300, 100}), std::to_string(i));
        return list;
    }

    std::vector<std::string> clicks;
};

TEST_F(WidgetPointer, TheTopmostThingThatTakesTapsGetsTheTap) {
    const Vec2 spot{50, 50};
    AddButton(Panel(canvas, {0, 0}, {100, 100}), "under");
    Button& over = AddButton(Panel(canvas, {0, 0}, {100, 100}), "over");
    auto& picture = Panel(canvas, {0, 0}, {100, 100}).Add<Image>();
    Tap(spot);
    EXPECT_THAT(clicks, ElementsAre("over"));

    // The picture was added last and lies on top, yet the first tap went through it. Now it blocks
    // both buttons without having a click of its own.
    picture.takesTaps = true;
    Tap(spot);
    EXPECT_FALSE(TapPointOf(over.Object()));
    picture.Object().SetActive(false);
    // A button that is not interactable still swallows the tap, so "under" is reached only once
    // the group lets taps through.
    over.interactable = false;
    Tap(spot);
    EXPECT_THAT(clicks, ElementsAre("over"));
    EXPECT_TRUE(IsPointerOverWidget(spot));
    EXPECT_FALSE(IsPointerOverWidget({150, 50}));

    over.Object().Add<CanvasGroup>().takesTaps = false;
    Tap(spot);
    EXPECT_THAT(clicks, ElementsAre("over", "under"));
}

TEST_F(WidgetPointer, CanvasesGoBySortOrderAndThenByWhichWasShownLast) {
    SceneObject& first = NewObject();
    first.Add<Canvas>();
    AddButton(first, "first");
    SceneObject& second = NewObject();
    second.Add<Canvas>();
    AddButton(second, "second");
    Tap({5, 5});
    // Both sort orders are equal here, so showing this canvas anew is what brings it to the front.
    first.SetActive(false);
    first.SetActive(true);
    Tap({5, 5});
    second.Get<Canvas>().sortOrder = 1;
    Tap({5, 5});
    EXPECT_THAT(clicks, ElementsAre("second", "first", "second"));
}

TEST_F(WidgetPointer, AButtonOnAWorldCanvasIsTappedThroughItsCamera) {
    auto& camera = NewObject().Add<Camera>();
    SceneObject& sign = NewObject();
    sign.SetLocalPosition({1, 0, 5});
    sign.SetLocalEuler({40, 20, 0});
    auto& world = sign.Add<Canvas>();
    world.inWorldSpace = true;
    world.camera = camera;
    AddButton(Panel(sign, {0, 0}, {1, 1}), "sign");
    // The button is one unit wide: 1.05 falls just beside it and 0.95 just inside.
    Tap(camera.WorldToScreenPoint(sign.TransformPoint({1.05f, 0.9f, 0})));
    EXPECT_THAT(clicks, IsEmpty());
    Tap(camera.WorldToScreenPoint(sign.TransformPoint({0.95f, 0.9f, 0})));
    EXPECT_THAT(clicks, ElementsAre("sign"));
}

TEST_F(WidgetPointer, APressEndsWithoutAClickWhenTheFingerOrTheButtonLeaves) {
    SceneObject& object = Panel(canvas, {0, 0}, {100, 100});
    Button& button = AddButton(object, "button");
    Drag({50, 50}, {300, 50});
    Drag({300, 50}, {50, 50});
    Pointer(platform::PointerAction::Down, {50, 50});
    EXPECT_TRUE(button.IsPressed());
    object.SetActive(false);
    Pointer(platform::PointerAction::Up, {50, 50});
    EXPECT_FALSE(button.IsPressed());

    object.SetActive(true);
    Pointer(platform::PointerAction::Down, {50, 50});
    // The button dies with its object while pressed, so from here on only the clicks are looked
    // at.
    object.DestroyNow();
    Pointer(platform::PointerAction::Up, {50, 50});
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(WidgetPointer, ADragScrollsAndIsNotATapAndWhatIsScrolledAwayCannotBeTapped) {
    ScrollView& list = AddList();
    // Button 2 spans 100 to 200, but the list shows 200 to 400, so this hits a part that is cut
    // off.
    Tap({50, 150});
    Drag({50, 220}, {50, 380}, 20);
    Drag({20, 350}, {280, 350}, 20);
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_NEAR(list.content->anchoredPosition->y, 160, 1);

    // A move of 3 by 4 pixels still counts as a tap. The content's top is now at 400 + 160 = 560,
    // so 250 lies 310 below it, on button 3.
    Drag({50, 250}, {53, 254});
    EXPECT_THAT(clicks, ElementsAre("3"));
}

TEST_F(WidgetPointer, AListCoastsAfterAFlingAndNeverRestsPastItsEnds) {
    ScrollView& list = AddList();
    const SceneObject& content = list.content->Object();
    Drag({50, 220}, {50, 280});
    Frames(90);
    // The finger itself moved the list by 60; the rest is coasting.
    EXPECT_GT(list.content->anchoredPosition->y, 100);

    Drag({50, 390}, {50, 0});
    Frames(60);
    EXPECT_THAT(content, Spans(Vec2(0, -600), Vec2(300, 400)));

    // The wheel event carries no position, so the mouse is first put over the list.
    platform::PostMouse(platform::PointerAction::Move, {50, 300});
    platform::PostWheel({0, -100});
    Frames();
    EXPECT_THAT(content, Spans(Vec2(0, 200), Vec2(300, 1200)));

    list.ScrollTo(content.Child(4));
    EXPECT_THAT(content.Child(4), Spans(Vec2(0, 250), Vec2(300, 350)));
    while (content.ChildCount() > 1) content.Child(1).DestroyNow();
    EXPECT_THAT(content, Spans(Vec2(0, 300), Vec2(300, 400)));
}

TEST_F(WidgetPointer, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = Panel(canvas, {100, 0}, {240, 40}).Add<Slider>();
    slider.handle = Panel(slider.Object(), {0, 0}, {40, 40}).Get<RectTransform>();
    slider.minValue = -10;
    slider.maxValue = 10;
    float heard = 0;
    slider.onValueChanged = [&](float value) { heard = value; };
    // The handle's middle travels from 120 to 320, so 170 is a quarter of the way: -10 + 0.25 * 20
    // = -5.
    Tap({170, 20});
    EXPECT_FLOAT_EQ(heard, -5);
    Drag({170, 20}, {900, 300});
    EXPECT_FLOAT_EQ(heard, 10);
    EXPECT_THAT(slider.handle->Object(), Spans(Vec2(300, 0), Vec2(340, 40)));
}

}  // namespace
