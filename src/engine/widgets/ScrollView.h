#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/LayoutInput.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

/// Shows a part of a larger child, which is dragged, flung or wheeled by changing its anchored position.
/// Whatever that position is set to, the content is shown no further than its ends.
class ScrollView final : public Control, public Layout {
public:
    Handle<RectTransform> content;
    /// An optional child that marks the part in view. It keeps to the right or bottom edge, as thick as it is wide.
    Handle<RectTransform> thumb;
    LayoutInput<bool> horizontal{this, false};
    LayoutInput<bool> vertical{this, true};
    /// Called when the content has moved, with its anchored position.
    std::function<void(Vec2)> onValueChanged;

    /// Brings something below the content as near to the middle as it can get.
    void ScrollTo(const SceneObject& target);
    void StopMovement();

    Extent MeasureWidth() const override;
    Extent MeasureHeight(float width) const override;
    std::vector<LayoutSlot> Arrange(const Rect& area) const override;

private:
    void OnUpdate() override;
    void OnDisable() override { StopMovement(); }
    void OnPressWithin() override { m_velocity = Vec2{0}; }
    bool OnBeginDrag(Vec2 from, Vec2 to) override;
    void OnDrag(Vec2 pixel) override;
    void OnEndDrag() override { m_isDragging = false; }
    bool OnWheel(Vec2 notches) override;

    /// 1 along the axes that scroll.
    Vec2 Axes() const { return Vec2(*horizontal, *vertical); }
    /// What has to be added to the content's position for it to leave no gap in the view.
    Vec2 Correction(const Rect& view) const;
    /// Returns the part of `position` that lay beyond the ends.
    Vec2 MoveTo(Vec2 position);
    Vec2 ShownPosition() const;
    Rect ThumbArea(const Rect& view, const Rect& contentArea) const;

    bool m_isDragging = false;
    Vec2 m_grip{0};       // the content's position less the pointer's
    Vec2 m_velocity{0};   // units a second
    Vec2 m_overshoot{0};  // how far it is pulled past an end
};

}  // namespace engine
