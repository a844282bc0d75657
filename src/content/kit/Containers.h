#pragma once

#include "content/kit/KitSprites.h"
#include "content/kit/Piece.h"
#include "content/kit/Theme.h"

/// An empty rectangle that fills its parent, to group things in.
Piece<RectTransform> Layer(SceneObject& parent, std::string_view name);
/// An empty rectangle of a fixed size, to pin things in.
Piece<RectTransform> Area(SceneObject& parent, std::string_view name, Vec2 size);

Piece<LinearLayout> Row(SceneObject& parent, float spacing = kGap);
Piece<LinearLayout> Column(SceneObject& parent, float spacing = kGap);
/// A row in landscape, a column in portrait.
Piece<LinearLayout> RowOrColumn(SceneObject& parent, float spacing = kGap);
/// With no columns given, as many as fit.
Piece<GridLayout> CellGrid(SceneObject& parent, Vec2 cellSize, int columns = 0, float spacing = kGap / 2);
/// Pushes its neighbours in a row or column apart.
void Spacer(SceneObject& parent);

/// A row or column on a surface.
Piece<LinearLayout> Tray(SceneObject& parent, Surface surface, Axis axis, Padding padding);
/// Sets a group off from the cream of a panel.
Piece<LinearLayout> Card(SceneObject& parent, Axis axis = Axis::Horizontal);
/// Dark and see-through, for outlined text over the scene.
Piece<LinearLayout> Plate(SceneObject& parent, Axis axis = Axis::Horizontal);
/// White, for a hint over the scene.
Piece<LinearLayout> Bubble(SceneObject& parent, Axis axis = Axis::Horizontal);

/// As long as its items, as far as there is room, and scrolling beyond that. Add them to ContentOf(list).
Piece<ScrollView> ScrollList(SceneObject& parent, std::string_view name, Axis axis = Axis::Vertical,
                             float spacing = kGap / 2);
/// Turns a scroll list, as for another orientation.
void SetScrollAxis(ScrollView& list, Axis axis);
inline SceneObject& ContentOf(const Piece<ScrollView>& list) {
    return list->content->Object();
}
