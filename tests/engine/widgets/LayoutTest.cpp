#include "WidgetTest.h"
#include "engine/render/Views.h"
#include "engine/widgets/text/Font.h"

namespace {

using WidgetLayout = WidgetTest;

TEST_F(WidgetLayout, AnchorsFollowTheScalerAndTweensApplyAboutThePivot) {
    canvas.Add<CanvasScaler>().referenceResolution = {1600, 300};
    SceneObject& safeArea = canvas.AddChild("safe");
    safeArea.Add<RectTransform>().Stretch().SetOffsetMax({-50, 0});
    SceneObject& corner = safeArea.AddChild("no rectangle").AddChild("corner");
    corner.Add<RectTransform>().Place(Anchor::TopRight, {-10, -20}).SetSize({40, 30});
    EXPECT_THAT(corner, Spans(Vec2(800, 500), Vec2(880, 560)));

    corner.SetLocalPosition({5, 0, 0});
    corner.SetLocalScale(2);
    corner.SetLocalEuler({0, 0, 90});
    EXPECT_THAT(corner, Spans(Vec2(890, 400), Vec2(1010, 560)));

    platform::SetScreenSize({600, 900});
    EXPECT_THAT(safeArea, Spans(Vec2(0, 0), Vec2(450, 900)));
}

TEST_F(WidgetLayout, BelowAKnownAncestorAnObjectIsPlacedAsFromTheRoot) {
    canvas.Add<CanvasScaler>().referenceResolution = {1600, 300};
    SceneObject& safeArea = canvas.AddChild("safe");
    safeArea.Add<RectTransform>().Stretch().SetOffsetMax({-50, 0});
    SceneObject& row = Panel(safeArea, {10, 20}, {500, 100});
    row.Add<LinearLayout>(Axis::Horizontal, 10);
    Panel(row, {}, {60, 40});
    SceneObject& second = Panel(row, {}, {100, 40});
    SceneObject& turned = Panel(second, {5, 5}, {20, 10});
    turned.SetLocalScale(2);
    turned.SetLocalEuler({0, 0, 90});

    const Placement known = PlacementOf(safeArea);
    for (const SceneObject* object : {&safeArea, &row, &second, &turned}) {
        const Rect below = PlacementBelow(safeArea, known, *object).ScreenRect();
        const Rect fromRoot = PlacementOf(*object).ScreenRect();
        EXPECT_EQ(below.min, fromRoot.min) << object->Name();
        EXPECT_EQ(below.max, fromRoot.max) << object->Name();
    }
}

TEST_F(WidgetLayout, ARowSharesSpareRoomAndSkipsHiddenChildren) {
    SceneObject& row = Panel(canvas, {0, 0}, {500, 100});
    row.Add<LinearLayout>(Axis::Horizontal, 10).padding = {20, 30, 5, 15};
    SceneObject& fixed = Panel(row, {}, {100, 40});
    Panel(row, {}, {999, 999}).SetActive(false);
    Panel(row, {}, {999, 999}).Add<LayoutElement>().ignoreLayout = true;
    SceneObject& flexible = row.AddChild("flexible");
    auto& element = flexible.Add<LayoutElement>();
    element.flexibleWidth = element.flexibleHeight = 1;

    EXPECT_THAT(fixed, Spans(Vec2(20, 35), Vec2(120, 75)));
    EXPECT_THAT(flexible, Spans(Vec2(130, 15), Vec2(470, 95)));
}

TEST_F(WidgetLayout, ARowOfMoreChildrenThanUsualIsLaidOutAlike) {
    SceneObject& row = Panel(canvas, {0, 0}, {0, 30});
    row.Add<LinearLayout>(Axis::Horizontal, 2);
    row.Add<SizeFitter>().fitHeight = false;
    std::vector<SceneObject*> cells;
    for (std::size_t i = 0; i < kUsualChildCount + 4; ++i) cells.push_back(&Panel(row, {}, {10, 20}));
    EXPECT_THAT(row, Spans(Vec2(0, 0), Vec2(238, 30)));
    EXPECT_THAT(*cells.back(), Spans(Vec2(228, 5), Vec2(238, 25)));
}

TEST_F(WidgetLayout, AFittedColumnTakesFromItsLongestChildAndThenScalesDown) {
    SceneObject& column = Panel(canvas, {0, 0}, {0, 0});
    column.Add<LinearLayout>(Axis::Vertical);
    column.Add<SizeFitter>().marginInParent = Vec2{0, 50};
    SceneObject& heading = Panel(column, {}, {200, 0});
    heading.Add<LayoutElement>().preferredHeight = 80;
    auto& list = Panel(column, {}, {100, 0}).Add<LayoutElement>();
    list.preferredHeight = 5000;
    EXPECT_THAT(heading, Spans(Vec2(0, 420), Vec2(200, 500)));

    list.minHeight = 1000;
    EXPECT_THAT(column, Spans(Vec2(0, 0), Vec2(100, 500)));
}

TEST_F(WidgetLayout, AGridWrapsByItsConstraint) {
    SceneObject& object = Panel(canvas, {0, 0}, {340, 0});
    object.Add<SizeFitter>(false, true);
    auto& grid = object.Add<GridLayout>();
    grid.cellSize = {100, 50};
    grid.spacing = {20, 10};
    grid.alignment = Anchor::TopLeft;
    for (int i = 0; i < 5; ++i) object.AddChild("cell");
    EXPECT_THAT(object.Child(2), Spans(Vec2(240, 60), Vec2(340, 110)));
    EXPECT_THAT(object.Child(4), Spans(Vec2(120, 0), Vec2(220, 50)));

    grid.constraint = GridLayout::Constraint::FixedColumns;
    EXPECT_THAT(object.Child(0), Spans(Vec2(0, 240), Vec2(100, 290)));
}

TEST_F(WidgetLayout, TextBreaksAtSpacesLineFeedsAndInsideLongWords) {
    Font& font = Shared<Font>();
    const auto linesOf = [&](std::string_view text, std::string_view widest) {
        std::vector<std::string_view> lines;
        for (const TextLine& line : BreakIntoLines(font, text, LineWidth(font, widest))) lines.push_back(line.Of(text));
        return lines;
    };
    EXPECT_THAT(linesOf("aa aa aa\n\naa\n", "aa aa"), testing::ElementsAre("aa aa", "aa", "", "aa", ""));
    EXPECT_THAT(linesOf("ööööö", "öö"), testing::ElementsAre("öö", "öö", "ö"));
    EXPECT_THAT(linesOf("a\xff\xc3", ""), testing::ElementsAre("a", "\xff", "\xc3"));
}

TEST_F(WidgetLayout, TextGrowsWithItsLinesOrShrinksIntoItsRectangle) {
    SceneObject& object = Panel(canvas, {100, 100}, {200, 40});
    auto& text = object.Add<Text>("cookies cookies cookies", 40);
    text.wrap = true;
    text.lineHeight = 1;
    EXPECT_FLOAT_EQ(text.MeasureHeight(200).preferred, 120);

    text.minFontSize = 5;
    const DrawList list = ListInterface();
    ASSERT_FALSE(list.vertices().empty());
    const Rect withFieldMargin{{95, 95}, {305, 145}};
    for (const DrawVertex& vertex : list.vertices()) EXPECT_TRUE(withFieldMargin.Contains(vertex.position));
}

}  // namespace
