#pragma once

#include "engine/widgets/Control.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

/// Picks a number by sliding a handle from left to right.
class Slider final : public Control, public Layout {
public:
    float minValue = 0;
    float maxValue = 1;
    std::function<void(float)> onValueChanged;

    /// Two children that it moves: the fill's right edge follows the middle of the handle.
    Handle<RectTransform> fill, handle;

    float value() const { return m_value; }
    /// Kept within the range. A change calls `onValueChanged`, also when it is made by code.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    Extent MeasureWidth() const override { return {}; }
    Extent MeasureHeight(float /*width*/) const override { return {}; }
    std::vector<LayoutSlot> Arrange(const Rect& area) const override;

private:
    void OnPress(Vec2 pixel) override { OnDrag(pixel); }
    bool OnBeginDrag(Vec2 /*from*/, Vec2 /*to*/) override { return true; }
    void OnDrag(Vec2 pixel) override;
    /// Where the middle of the handle can go.
    Rect Travel(const Rect& area) const;

    float m_value = 0;
};

}  // namespace engine
