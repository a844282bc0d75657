#pragma once

#include <span>

#include "engine/widgets/Layout.h"
#include "engine/widgets/LayoutInput.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// Lines its children up from left to right or from top to bottom, each as large as it asks to be (see WidthOf).
class LinearLayout final : public Component, public Layout {
public:
    explicit LinearLayout(Axis direction = Axis::Horizontal, float gap = 0)
        : axis(this, direction), spacing(this, gap) {}

    LayoutInput<Axis> axis;
    LayoutInput<float> spacing;
    LayoutInput<Padding> padding{this, {}};
    LayoutInput<Vec2> alignment{this, Anchor::Center};
    /// Makes the children as wide as a column or as high as a row, unless their size is fixed.
    LayoutInput<bool> stretchChildren{this, false};

    Extent MeasureWidth() const override;
    Extent MeasureHeight(float width) const override;
    std::vector<LayoutSlot> Arrange(const Rect& area) const override;

private:
    using Children = std::span<const SceneObject* const>;

    Extent Combine(std::span<const Extent> extents, Axis along) const;
    PerChild<float> Share(Children children, std::span<const Extent> extents, Axis along, float room) const;
    float Gaps(std::size_t childCount) const;
};

}  // namespace engine
