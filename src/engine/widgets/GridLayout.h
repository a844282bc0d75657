#pragma once

#include "engine/widgets/Layout.h"
#include "engine/widgets/LayoutInput.h"
#include "engine/widgets/RectTransform.h"

namespace engine {

/// Puts its children in cells of one size, row by row from the top left.
class GridLayout final : public Component, public Layout {
public:
    enum class Constraint { FitWidth, FixedColumns };

    LayoutInput<Vec2> cellSize{this, Vec2{100}};
    LayoutInput<Vec2> spacing{this, Vec2{0}};
    LayoutInput<Padding> padding{this, {}};
    LayoutInput<Vec2> alignment{this,
                                Anchor::Center};  // of the cells in the area, and of a short last row under the others
    LayoutInput<Constraint> constraint{this, Constraint::FitWidth};
    LayoutInput<int> constraintCount{this, 1};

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
