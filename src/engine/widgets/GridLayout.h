#pragma once

#include "engine/widgets/Layout.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

/// Puts its children in cells of one size, row by row from the top left.
class GridLayout final : public Component, public Layout {
public:
    enum class Constraint { FitWidth, FixedColumns };

    Vec2 cellSize{100};
    Vec2 spacing{0};
    Padding padding;
    Vec2 alignment = Anchor::Center;  // of the cells in the area, and of a short last row under the others
    Constraint constraint = Constraint::FitWidth;
    int constraintCount = 1;

    Extent MeasureWidth() const override;
    Extent MeasureHeight(float width) const override;
    std::vector<LayoutSlot> Arrange(const Rect& area) const override;

private:
    /// Columns and rows.
    glm::ivec2 Shape(int cellCount, float width) const;
    Vec2 SizeOf(glm::ivec2 shape) const;
    int CellCount() const;
};

}  // namespace engine
