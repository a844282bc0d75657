/*
 * Turns a number within a range into a place for the handle and the fill, and a dragged pixel back
 * into the number. Both ways go through the same travel rectangle, so the middle of the handle
 * follows the pointer.
 */
#include "engine/widgets/Slider.h"

#include "engine/widgets/Placement.h"

namespace engine {

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so a drag that goes on beyond an end calls nothing.
    if (m_value != before) Call(onValueChanged, float{m_value});
}

void Slider::SetValueWithoutNotify(float value) {
    const float before = m_value;
    m_value = std::max(minValue, std::min(value, maxValue));
    if (m_value != before) MarkLayoutChanged();
}

std::vector<LayoutSlot> Slider::Arrange(const Rect& area) const {
    const Rect travel = Travel(area);
    const float x = Lerp(travel.min.x, travel.max.x, InverseLerp(minValue, maxValue, m_value));
    std::vector<LayoutSlot> slots;
    for (const SceneObject& child : Object().Children()) {
        Rect slot = AnchoredArea(child, area);
        if (fill && &child == &fill->Object()) {
            slot.max.x = x;
        } else if (handle && &child == &handle->Object()) {
            const Vec2 shift{x - slot.Center().x, 0};
            slot = {slot.min + shift, slot.max + shift};
        }
        slots.push_back({&child, slot});
    }
    return slots;
}

void Slider::OnDrag(Vec2 pixel) {
    const Rect travel = Travel(PlacementOf(Object()).area);
    SetValue(Lerp(minValue, maxValue, InverseLerp(travel.min.x, travel.max.x, LocalPoint(pixel).x)));
}

Rect Slider::Travel(const Rect& area) const {
    // With a handle 40 wide, an area from 0 to 200 leaves travel from 20 to 180, and a quarter of
    // the range lies at 60.
    return Padding::Sides(handle ? handle->sizeDelta->x / 2 : 0, 0).Inside(area);
}

}  // namespace engine
