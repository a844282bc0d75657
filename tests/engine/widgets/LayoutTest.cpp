/*
 * Checks where the layout puts rectangles, in screen pixels from the bottom left, and when it
 * computes them again. The tests before LaidOutTree build small trees or texts and compare them
 * with numbers worked out by hand. The last test changes one input at a time and compares the
 * result with a second tree that was changed before it was ever laid out, while CountedBox tells
 * whether an untouched part was measured again.
 */
#include "WidgetTest.h"
#include "engine/render/Views.h"
#include "engine/widgets/text/Font.h"
#include "support/CountedBox.h"

namespace {

using WidgetLayout = WidgetTest;

TEST_F(WidgetLayout, AnchorsFollowTheScalerAndTweensApplyAboutThePivot) {
    // The scale here follows the height: 600 / 300 = 2 pixels to a unit.
    canvas.Add<CanvasScaler>().referenceResolution = {1600, 300};
    SceneObject& safeArea = canvas.AddChild("safe");
    safeArea.Add<RectTransform>().Stretch().SetOffsetMax({-50, 0});
    SceneObject& corner = safeArea.AddChild("no rectangle").AddChild("corner");
    // The object between has no rectangle and is passed over, so the anchor is the safe area's
    // corner at 1000 - 50 * 2 = 900. From there the right edge lies at 900 - 20 = 880 and the top
    // at 600 - 40 = 560.
    corner.Add<RectTransform>().Place(Anchor::TopRight, {-10, -20}).SetSize({40, 30});
    EXPECT_THAT(corner, Spans(Vec2(800, 500), Vec2(880, 560)));

    // The pivot, the top right corner, moves by 5 * 2 to (890, 560). The 80 by 60 rectangle
    // doubles to 160 by 120, and the quarter turn about the pivot makes it 120 wide and 160 high,
    // reaching right and down.
    corner.SetLocalPosition({5, 0, 0});
    corner.SetLocalScale(2);
    corner.SetLocalEuler({0, 0, 90});
    EXPECT_THAT(corner, Spans(Vec2(890, 400), Vec2(1010, 560)));

    // The scale becomes 900 / 300 = 3, so the right edge lies at 600 - 50 * 3 = 450.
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
    // The ancestor itself is in the list too, as the case with no steps in between.
    for (const SceneObject* object : {&safeArea, &row, &second, &turned}) {
        const Rect below = PlacementBelow(safeArea, known, *object).ScreenRect();
        const Rect fromRoot = PlacementOf(*object).ScreenRect();
        // Compared exactly, not within a tolerance: both ways have to give the same floats.
        EXPECT_EQ(below.min, fromRoot.min) << object->Name();
        EXPECT_EQ(below.max, fromRoot.max) << object->Name();
    }
}

TEST_F(WidgetLayout, ARowSharesSpareRoomAndSkipsHiddenChildren) {
    SceneObject& row = Panel(canvas, {0, 0}, {500, 100});
    // The padding is given as left, right, top, bottom. It leaves 20 to 470 across and 15 to 95
    // upwards, and the fixed child is centred in that height, from 35 to 75.
    row.Add<LinearLayout>(Axis::Horizontal, 10).padding = {20, 30, 5, 15};
    SceneObject& fixed = Panel(row, {}, {100, 40});
    // Neither this child nor the next takes up width or a gap, so the flexible one starts at 120 +
    // 10 and fills the row up to 470.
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
    // The expected numbers stand for 20 cells, 20 * 10 + 19 * 2 = 238, and so hold only while
    // kUsualChildCount is 16. Change them together with that constant.
    for (std::size_t i = 0; i < kUsualChildCount + 4; ++i) cells.push_back(&Panel(row, {}, {10, 20}));
    EXPECT_THAT(row, Spans(Vec2(0, 0), Vec2(238, 30)));
    EXPECT_THAT(*cells.back(), Spans(Vec2(228, 5), Vec2(238, 25)));
}

TEST_F(WidgetLayout, AFittedColumnTakesFromItsLongestChildAndThenScalesDown) {
    SceneObject& column = Panel(canvas, {0, 0}, {0, 0});
    column.Add<LinearLayout>(Axis::Vertical);
    // The margin counts on both sides: of the canvas's 600 units, 600 - 2 * 50 = 500 are left for
    // the column.
    column.Add<SizeFitter>().marginInParent = Vec2{0, 50};
    SceneObject& heading = Panel(column, {}, {200, 0});
    heading.Add<LayoutElement>().preferredHeight = 80;
    auto& list = Panel(column, {}, {100, 0}).Add<LayoutElement>();
    list.preferredHeight = 5000;
    // The heading keeps its 80 at the top, from 420 to 500, and the list alone gives way, from
    // 5000 to 420.
    EXPECT_THAT(heading, Spans(Vec2(0, 420), Vec2(200, 500)));

    // Now the least sizes no longer fit. The heading, which has no least height, gives up all of
    // its 80, and the column of 200 by 1000 is scaled by a half to 100 by 500.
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
    // Three cells and two gaps fill the width exactly, 3 * 100 + 2 * 20 = 340. Five cells make two
    // rows, 2 * 50 + 10 = 110 high, and the first row lies on top.
    EXPECT_THAT(object.Child(2), Spans(Vec2(240, 60), Vec2(340, 110)));
    EXPECT_THAT(object.Child(4), Spans(Vec2(120, 0), Vec2(220, 50)));

    // With the count left at its default the cells form one column, 5 * 50 + 4 * 10 = 290 high.
    grid.constraint = GridLayout::Constraint::FixedColumns;
    EXPECT_THAT(object.Child(0), Spans(Vec2(0, 240), Vec2(100, 290)));
}

TEST_F(WidgetLayout, TextBreaksAtSpacesLineFeedsAndInsideLongWords) {
    Font& font = Shared<Font>();
    const auto linesOf = [&](std::string_view text, std::string_view widest) {
        std::vector<std::string_view> lines;
        // The lines are views into the text, which has to outlive them. Here the texts are
        // literals.
        for (const TextLine& line : BreakIntoLines(font, text, LineWidth(font, widest))) lines.push_back(line.Of(text));
        return lines;
    };
    // The space at a break belongs to neither line, and a line feed at the very end still opens an
    // empty line.
    EXPECT_THAT(linesOf("aa aa aa\n\naa\n", "aa aa"), testing::ElementsAre("aa aa", "aa", "", "aa", ""));
    // Each ö is two bytes long, so a long word has to break between characters, not between bytes.
    EXPECT_THAT(linesOf("ööööö", "öö"), testing::ElementsAre("öö", "öö", "ö"));
    // Bytes that are not valid UTF-8 are kept, each as a character of its own.
    EXPECT_THAT(linesOf("a\xff\xc3", ""), testing::ElementsAre("a", "\xff", "\xc3"));
}

TEST_F(WidgetLayout, TextGrowsWithItsLinesOrShrinksIntoItsRectangle) {
    SceneObject& object = Panel(canvas, {100, 100}, {200, 40});
    auto& text = object.Add<Text>("cookies cookies cookies", 40);
    text.wrap = true;
    text.lineHeight = 1;
    // Two words do not fit into 200 at this size, so there are three lines of 40 * 1 each.
    EXPECT_FLOAT_EQ(text.MeasureHeight(200).preferred, 120);

    // A least size below the font size lets the text shrink until its lines fit into the height of
    // 40.
    text.minFontSize = 5;
    const DrawList list = ListInterface();
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_FALSE(list.vertices().empty());
    // The rectangle from (100, 100) to (300, 140), widened by 5 on each side, because the drawn
    // quads reach past the letters.
    const Rect withFieldMargin{{95, 95}, {305, 145}};
    for (const DrawVertex& vertex : list.vertices()) EXPECT_TRUE(withFieldMargin.Contains(vertex.position));
}

/// A column with a row of a text and boxes, a grid and a counted box.
struct LaidOutTree {
    // The members are references to objects that belong to the canvas. They are initialised in the
    // order of their declaration, which also sets the order of the children: the label's object
    // has to stay the row's first child, as one of the changes looks it up by index.
    explicit LaidOutTree(SceneObject& canvas)
        : root(canvas.AddChild("root")),
          row(root.AddChild("row")),
          label(row.AddChild("label").Add<Text>("cookies", 20)),
          box(Panel(row, {}, {20, 20})),
          element(row.AddChild("element").Add<LayoutElement>()),
          hidden(Panel(row, {}, {25, 25})),
          empty(row.AddChild("empty")),
          grid(root.AddChild("grid").Add<GridLayout>()),
          far(root.AddChild("far")) {
        root.Add<RectTransform>().Place(Anchor::TopLeft, {100, -50});
        root.Add<SizeFitter>();
        column = &root.Add<LinearLayout>(Axis::Vertical, 4);
        row.Add<RectTransform>();
        line = &row.Add<LinearLayout>(Axis::Horizontal, 6);
        element.preferredWidth = 30;
        element.minHeight = 10;
        hidden.SetActive(false);
        grid.cellSize = {30, 30};
        grid.constraint = GridLayout::Constraint::FixedColumns;
        grid.constraintCount = 2;
        for (int i = 0; i < 3; ++i) grid.Object().AddChild("cell");
        // Lies outside the row and is touched by none of the changes, so its count of measures
        // shows whether work spreads further than it must.
        far.Add<CountedBox>();
    }

    static SceneObject& Panel(SceneObject& parent, Vec2 corner, Vec2 size) {
        SceneObject& panel = parent.AddChild("panel");
        panel.Add<RectTransform>().Place(Anchor::BottomLeft, corner).SetSize(size);
        return panel;
    }

    // Follows the order of the visit, so two results are equal only if the trees also have the
    // same shape.
    std::vector<Rect> Rects() {
        std::vector<Rect> rects;
        root.Visit([&](SceneObject& object) { rects.push_back(PlacementOf(object).ScreenRect()); });
        return rects;
    }

    SceneObject& root;
    SceneObject& row;
    Text& label;
    SceneObject& box;
    LayoutElement& element;
    SceneObject& hidden;
    SceneObject& empty;
    GridLayout& grid;
    SceneObject& far;
    LinearLayout* column = nullptr;
    LinearLayout* line = nullptr;
};

TEST_F(WidgetLayout, EachInputChangedAloneIsLaidOutAgainAndAStillFrameIsNot) {
    auto& scaler = canvas.Add<CanvasScaler>();
    scaler.referenceResolution = {1000, 600};
    // Each change is applied to two trees in turn, so it has to set fixed values. One that added
    // to the screen size or the scaler would act twice and make the two trees differ.
    const std::vector<std::pair<std::string, std::function<void(LaidOutTree&)>>> changes{
        {"a text", [](LaidOutTree& tree) { tree.label.SetText("more cookies"); }},
        {"a font size", [](LaidOutTree& tree) { tree.label.fontSize = 26; }},
        {"a line height", [](LaidOutTree& tree) { tree.label.lineHeight = 2; }},
        {"a child added",
         [](LaidOutTree& tree) {
             LaidOutTree::Panel(tree.row, {}, {15, 15});
         }},
        {"a child removed", [](LaidOutTree& tree) { tree.box.DestroyNow(); }},
        {"a child shown", [](LaidOutTree& tree) { tree.hidden.SetActive(true); }},
        {"a child hidden", [](LaidOutTree& tree) { tree.box.SetActive(false); }},
        {"a child put first", [](LaidOutTree& tree) { tree.box.SetSiblingIndex(0); }},
        {"a child moved to another parent", [](LaidOutTree& tree) { tree.box.SetParent(tree.root); }},
        {"a component added", [](LaidOutTree& tree) { tree.empty.Add<Text>("crumbs", 20); }},
        {"a component removed", [](LaidOutTree& tree) { tree.row.Child(0).Remove(tree.label); }},
        {"a size",
         [](LaidOutTree& tree) {
             tree.box.Get<RectTransform>().SetSize({50, 20});
         }},
        {"anchors",
         [](LaidOutTree& tree) {
             auto& rect = tree.root.Get<RectTransform>();
             rect.anchorMin = rect.anchorMax = Anchor::Top;
         }},
        {"a position",
         [](LaidOutTree& tree) {
             tree.root.Get<RectTransform>().anchoredPosition = Vec2{120, -60};
         }},
        {"a pivot", [](LaidOutTree& tree) { tree.root.Get<RectTransform>().pivot = Anchor::Center; }},
        {"a preferred size", [](LaidOutTree& tree) { tree.element.preferredWidth = 60; }},
        {"a least size", [](LaidOutTree& tree) { tree.element.minHeight = 70; }},
        {"a share of the spare room",
         [](LaidOutTree& tree) {
             tree.element.flexibleHeight = 1;
             tree.line->stretchChildren = true;
         }},
        {"left out of the layout", [](LaidOutTree& tree) { tree.element.ignoreLayout = true; }},
        {"a spacing", [](LaidOutTree& tree) { tree.line->spacing = 20; }},
        {"a padding", [](LaidOutTree& tree) { tree.column->padding = Padding::All(5); }},
        {"a direction", [](LaidOutTree& tree) { tree.line->axis = Axis::Vertical; }},
        {"an alignment", [](LaidOutTree& tree) { tree.column->alignment = Anchor::Left; }},
        {"a stretch", [](LaidOutTree& tree) { tree.line->stretchChildren = true; }},
        {"a cell size",
         [](LaidOutTree& tree) {
             tree.grid.cellSize = {40, 30};
         }},
        {"a column count", [](LaidOutTree& tree) { tree.grid.constraintCount = 3; }},
        {"a fitter", [](LaidOutTree& tree) { tree.root.Get<SizeFitter>().fitWidth = false; }},
        {"a margin in the parent",
         [](LaidOutTree& tree) {
             // With 450 kept free on either side, 100 of the 1000 units remain, which is less than
             // the tree's own width.
             tree.root.Get<SizeFitter>().marginInParent = Vec2{450, 0};
         }},
        {"a panel moved",
         [](LaidOutTree& tree) {
             tree.box.SetLocalPosition({5, 0, 0});
         }},
        {"a panel scaled", [](LaidOutTree& tree) { tree.row.SetLocalScale(2); }},
        {"a panel turned",
         [](LaidOutTree& tree) {
             tree.root.SetLocalEuler({0, 0, 90});
         }},
        {"the screen",
         [](LaidOutTree& /*tree*/) {
             platform::SetScreenSize({800, 700});
         }},
        {"the canvas's scale",
         [&scaler](LaidOutTree& /*tree*/) {
             scaler.referenceResolution = {500, 300};
         }},
    };
    for (const auto& [input, change] : changes) {
        SCOPED_TRACE(input);
        // The screen and the scaler outlast a tree, so what the previous change did to them has to
        // be undone before the next tree is built.
        platform::SetScreenSize({1000, 600});
        scaler.referenceResolution = {1000, 600};
        canvas.DestroyChildrenNow();
        LaidOutTree tree{canvas};
        LayoutWatch watch;
        // A watch that has seen nothing yet reports a change. This first call sets the state that
        // later calls compare with.
        EXPECT_TRUE(watch.Changed(tree.row));
        const std::vector<Rect> before = tree.Rects();

        Frames(2);
        // Taken once the tree has been laid out, so any later rise means that the box was measured
        // again.
        const int measures = CountedBox::measures;
        EXPECT_FALSE(watch.Changed(tree.row));
        EXPECT_EQ(tree.Rects(), before);
        EXPECT_EQ(CountedBox::measures, measures);

        change(tree);
        // Asked before any frame has run: a change has to be noticed at once, not at the next
        // frame.
        EXPECT_TRUE(watch.Changed(tree.row));
        const std::vector<Rect> after = tree.Rects();
        EXPECT_NE(after, before);
        // Only what changed is measured again, and the box beside it is not.
        EXPECT_EQ(CountedBox::measures, measures);
        // Stands on the same canvas beside the first tree. The canvas does not arrange its
        // children, so neither tree shifts the other.
        LaidOutTree fresh{canvas};
        change(fresh);
        EXPECT_EQ(fresh.Rects(), after);
        fresh.root.DestroyNow();

        Frames();
        // Counted anew, because the fresh tree's own box was measured in the meantime.
        const int measuresAfter = CountedBox::measures;
        EXPECT_FALSE(watch.Changed(tree.row));
        EXPECT_EQ(tree.Rects(), after);
        EXPECT_EQ(CountedBox::measures, measuresAfter);
    }
}

}  // namespace
