/*
 * Makes the rectangles, rows, columns, grids, surfaces and scroll lists that the rest of the kit
 * is put together from. Card(), Plate() and Bubble() are Tray() with a surface and padding of
 * their own. ScrollList() builds a view with its content and thumb, then leaves all that depends
 * on direction to SetScrollAxis(), which can be called again later to turn the list.
 */
#include "content/kit/Containers.h"

namespace {

constexpr float kThumbThickness = 10;
constexpr float kThumbLane = 16;
// The least length along the scroll axis, so that a crowded layout cannot squeeze a list to
// nothing.
constexpr float kShortestList = 160;
constexpr Color kThumbColor = kSoftInkBrown.WithAlpha(0.55f);

}  // namespace

Piece<RectTransform> Layer(SceneObject& parent, std::string_view name) {
    return Area(parent, name, Vec2{0}).Fill();
}

Piece<RectTransform> Area(SceneObject& parent, std::string_view name, Vec2 size) {
    SceneObject& object = parent.AddChild(name);
    return {object, object.Add<RectTransform>().SetSize(size)};
}

Piece<LinearLayout> Row(SceneObject& parent, float spacing) {
    return AddPiece<LinearLayout>(parent, "Row", Axis::Horizontal, spacing);
}

Piece<LinearLayout> Column(SceneObject& parent, float spacing) {
    return AddPiece<LinearLayout>(parent, "Column", Axis::Vertical, spacing);
}

Piece<LinearLayout> RowOrColumn(SceneObject& parent, float spacing) {
    // Starts as a row; the callback changes the axis of the same layout, so the children stay
    // where they are in the tree.
    const auto group = Row(parent, spacing);
    WhenTurned(group,
               [&layout = *group](bool portrait) { layout.axis = portrait ? Axis::Vertical : Axis::Horizontal; });
    return group;
}

Piece<GridLayout> CellGrid(SceneObject& parent, Vec2 cellSize, int columns, float spacing) {
    const auto grid = AddPiece<GridLayout>(parent, "Grid");
    grid->cellSize = cellSize;
    grid->spacing = Vec2{spacing};
    // A count of 0 or less lets the width decide how many columns there are.
    grid->constraint = columns > 0 ? GridLayout::Constraint::FixedColumns : GridLayout::Constraint::FitWidth;
    grid->constraintCount = columns;
    return grid;
}

void Spacer(SceneObject& parent) {
    // The parent's axis is read once, when the spacer is added. A parent without a LinearLayout is
    // treated as a row.
    const auto* layout = parent.Find<LinearLayout>();
    auto& element = parent.AddChild("Spacer").Add<LayoutElement>();
    (layout && layout->axis == Axis::Vertical ? element.flexibleHeight : element.flexibleWidth) = 1;
}

Piece<LinearLayout> Tray(SceneObject& parent, Surface surface, Axis axis, Padding padding) {
    const auto tray = AddPiece<LinearLayout>(parent, "Tray", axis, kGap * 0.7f);
    tray->padding = padding;
    tray.Object().Add<Image>(SurfaceSprite(surface));
    return tray;
}

Piece<LinearLayout> Card(SceneObject& parent, Axis axis) {
    return Tray(parent, Surface::Card, axis, {18, 18, 12, 16}).Named("Card");
}

Piece<LinearLayout> Plate(SceneObject& parent, Axis axis) {
    return Tray(parent, Surface::Plate, axis, Padding::Sides(22, 12)).Named("Plate");
}

Piece<LinearLayout> Bubble(SceneObject& parent, Axis axis) {
    return Tray(parent, Surface::Bubble, axis, {28, 28, 20, 30}).Named("Bubble");
}

Piece<ScrollView> ScrollList(SceneObject& parent, std::string_view name, Axis axis, float spacing) {
    const auto list = AddPiece<ScrollView>(parent, name);
    const auto content = AddPiece<LinearLayout>(list, "Content", axis, spacing);
    content->stretchChildren = true;
    list->content = content.rect();
    const auto thumb = AddPiece<Image>(list, "Thumb", SurfaceSprite(Surface::Rounded), kThumbColor);
    list->thumb = thumb.Size(kThumbThickness, kThumbThickness).rect();
    // Comes last, since it works on the content set above and on that content's layout.
    SetScrollAxis(*list, axis);
    return list;
}

void SetScrollAxis(ScrollView& list, Axis axis) {
    const bool vertical = axis == Axis::Vertical;
    list.vertical = vertical;
    list.horizontal = !vertical;
    // Speed gathered along the old axis must not carry on after the turn.
    list.StopMovement();
    auto& element = list.Object().GetOrAdd<LayoutElement>();
    element.minWidth = vertical ? 0 : kShortestList;
    element.minHeight = vertical ? kShortestList : 0;

    RectTransform& content = *list.content;
    // The anchors are set after Place() so that these values are the ones that stay. A vertical
    // list's content spans the top edge and a horizontal one's spans the left edge; a size of 0
    // then means exactly as wide, or as high, as the list.
    content.Place(vertical ? Anchor::Top : Anchor::Left).SetSize(Vec2{0});
    content.anchorMin = vertical ? Anchor::TopLeft : Anchor::BottomLeft;
    content.anchorMax = vertical ? Anchor::TopRight : Anchor::TopLeft;
    // The content grows with its items along the scroll axis alone. Across it, the anchors give
    // the size.
    content.Get<SizeFitter>().fitWidth = !vertical;
    content.Get<SizeFitter>().fitHeight = vertical;
    content.Get<LinearLayout>().axis = axis;
    // Keeps items clear of the thumb: a lane of 16 leaves 6 beside a thumb of 10. Any padding set
    // on the content before is replaced.
    content.Get<LinearLayout>().padding = vertical ? Padding{.right = kThumbLane} : Padding{.bottom = kThumbLane};
}
