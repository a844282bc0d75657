/*
 * Measures and places equal cells in a grid. Shape() turns a cell count and a width into columns
 * and rows, SizeOf() turns those into units, and both measuring and Arrange() go through this
 * pair, so they agree on the same width.
 */
#include "engine/widgets/GridLayout.h"

#include <limits>

namespace engine {

namespace {

/// Keeps a grid that was given exactly its own width from losing a column through rounding.
constexpr float kColumnTolerance = 0.001f;

int DivideUp(int count, int by) {
    return (count + by - 1) / by;
}

}  // namespace

Extent GridLayout::MeasureWidth() const {
    const int cells = CellCount();
    // No room gives the narrowest grid and endless room the widest; with fixed columns the two are
    // equal.
    const auto widthWithin = [&](float room) { return SizeOf(Shape(cells, room)).x + padding->Total().x; };
    return {widthWithin(0), widthWithin(std::numeric_limits<float>::infinity())};
}

Extent GridLayout::MeasureHeight(float width) const {
    const float height = SizeOf(Shape(CellCount(), width)).y + padding->Total().y;
    return {height, height};
}

std::vector<LayoutSlot> GridLayout::Arrange(const Rect& area) const {
    const auto children = LaidOutChildren(Object());
    const int cells = static_cast<int>(children.size());
    const glm::ivec2 shape = Shape(cells, area.Size().x);
    const Rect inner = padding->Inside(area);
    // Spare height goes above the cells by the share 1 - alignment.y, so an alignment of 1 puts
    // them at the top.
    const float top = inner.max.y - (inner.Size().y - SizeOf(shape).y) * (1 - alignment->y);

    std::vector<LayoutSlot> slots;
    slots.reserve(children.size());
    for (int i = 0; i < cells; ++i) {
        const int row = i / shape.x;
        // The last row may be short: 7 cells in 3 columns leave min(3, 7 - 6) = 1 for row 2, which
        // is then aligned by its own width.
        const float rowWidth = SizeOf({std::min(shape.x, cells - row * shape.x), 1}).x;
        const Vec2 firstCorner{inner.min.x + (inner.Size().x - rowWidth) * alignment->x, top - cellSize->y};
        const Vec2 corner = firstCorner + (cellSize + spacing) * Vec2(i % shape.x, -row);
        slots.push_back({children[i], {corner, corner + cellSize}});
    }
    return slots;
}

glm::ivec2 GridLayout::Shape(int cellCount, float width) const {
    if (cellCount == 0) return {0, 0};
    int columns = std::max(*constraintCount, 1);
    if (constraint == Constraint::FitWidth) {
        // A row has one gap fewer than cells, so one spacing is added to the width first: 320
        // units with cells of 100 and gaps of 10 give 330 / 110 = 3 columns.
        const float fitting = (width - padding->Total().x + spacing->x) / (cellSize->x + spacing->x) + kColumnTolerance;
        // Limited to the cell count before the cast, since infinity from MeasureWidth() does not
        // fit an int.
        columns = fitting > 1 ? static_cast<int>(std::min(fitting, static_cast<float>(cellCount))) : 1;
    }
    return {std::min(columns, cellCount), DivideUp(cellCount, columns)};
}

Vec2 GridLayout::SizeOf(glm::ivec2 shape) const {
    // An empty grid is singled out because taking off the last gap would make its size negative.
    return shape.x == 0 ? Vec2{0} : Vec2(shape) * (cellSize + spacing) - spacing;
}

int GridLayout::CellCount() const {
    return static_cast<int>(LaidOutChildren(Object()).size());
}

}  // namespace engine
