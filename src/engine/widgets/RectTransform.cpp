/*
 * Writes common placements into the anchor fields and reads the resulting size through
 * PlacementOf.
 */
#include "engine/widgets/RectTransform.h"

#include "engine/widgets/Placement.h"

namespace engine {

RectTransform& RectTransform::Place(Vec2 anchor, Vec2 offset) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = offset;
    return *this;
}

RectTransform& RectTransform::SetSize(Vec2 size) {
    sizeDelta = size;
    return *this;
}

RectTransform& RectTransform::Stretch(const Padding& inset) {
    anchorMin = Anchor::BottomLeft;
    anchorMax = Anchor::TopRight;
    SetOffsets({inset.left, inset.bottom}, {-inset.right, -inset.top});
    return *this;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // Offsets of 10 and -30 with a pivot of 0.5 give a size delta of -40 and a position of -10,
    // from which offsetMin() reads 10 again.
    anchoredPosition = min + sizeDelta * pivot;
}

Vec2 RectTransform::Size() const {
    return PlacementOf(Object()).area.Size();
}

Rect RectTransform::ScreenRect() const {
    return PlacementOf(Object()).ScreenRect();
}

}  // namespace engine
