#pragma once

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/widgets/LayoutInput.h"

namespace engine {

/// Points of a rectangle as fractions of its size, for anchors, pivots and alignments.
struct Anchor {
    static constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
    static constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
    static constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
};

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;

    static constexpr Padding All(float size) { return {size, size, size, size}; }
    static constexpr Padding Sides(float leftAndRight, float topAndBottom) {
        return {leftAndRight, leftAndRight, topAndBottom, topAndBottom};
    }

    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Padding&) const = default;
    Rect Inside(const Rect& area) const { return {area.min + Vec2{left, bottom}, area.max - Vec2{right, top}}; }
};

/// Places an object within its parent's rectangle, in canvas units with y up. An object without one fills its parent.
/// The object's local position, rotation and scale apply on top, about the pivot, so tweens never disturb a layout.
///
/// Nothing is worked out until a canvas is drawn, tapped or asked, so the fields cost little to change.
class RectTransform final : public Component {
public:
    LayoutInput<Vec2> anchorMin{this, Anchor::Center};
    LayoutInput<Vec2> anchorMax{this, Anchor::Center};
    LayoutInput<Vec2> pivot{this, Anchor::Center};
    LayoutInput<Vec2> anchoredPosition{this, Vec2{0}};  // of the pivot, from the anchors
    LayoutInput<Vec2> sizeDelta{this,
                                Vec2{0}};  // added to the anchors' span; in a layout, a fixed size where it is above 0

    /// Puts the rectangle's own `anchor` point `offset` away from the same point of its parent.
    RectTransform& Place(Vec2 anchor, Vec2 offset = Vec2{0});
    RectTransform& SetSize(Vec2 size);
    /// Fills the parent.
    RectTransform& Stretch(const Padding& inset = {});

    /// The bottom left and top right corners, from their anchors.
    Vec2 offsetMin() const { return *anchoredPosition - *sizeDelta * *pivot; }
    Vec2 offsetMax() const { return offsetMin() + *sizeDelta; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, offsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(offsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);

    // These two lay out everything on the way down from the canvas, so they are always up to date.
    Vec2 Size() const;
    Rect ScreenRect() const;
};

}  // namespace engine
