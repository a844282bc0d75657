/*
 * Sizes a row or column of children in two passes, widths and then heights, because a child's
 * height is measured at the width it will get. MeasureHeight and Arrange both take the padding off
 * and hand out widths through Share, so for the same width, text wraps alike when it is measured
 * and when it is placed. Arrange then turns the lengths into rectangles. Nothing is stored between
 * calls.
 */
#include "engine/widgets/LinearLayout.h"

#include <limits>
#include <numeric>

#include "engine/widgets/LayoutElement.h"

namespace engine {

namespace {

PerChild<Extent> Widths(std::span<const SceneObject* const> children) {
    PerChild<Extent> extents;
    for (const SceneObject* child : children) extents.push_back(WidthOf(*child));
    return extents;
}

PerChild<Extent> Heights(std::span<const SceneObject* const> children, std::span<const float> widths) {
    PerChild<Extent> extents;
    for (std::size_t i = 0; i < children.size(); ++i) extents.push_back(HeightOf(*children[i], widths[i]));
    return extents;
}

/// The most that any child gets beyond its minimum. Small wishes are met in full and the large ones share the rest, so
/// a long list gives way before the heading above it does.
float Allowance(std::span<const Extent> extents, float room) {
    // For wishes of 10, 40 and 100 in a room of 90, the first two fit their even shares (30, then
    // 80 / 2 = 40), and the 40 that remains is returned for the third. Going from the smallest up
    // lets what a small wish leaves over raise the share of the larger ones. When not even the
    // minimums fit, `room` is negative and so can the result be; Within then lifts each length
    // back to its minimum.
    PerChild<float> wishes;
    for (const Extent& extent : extents) wishes.push_back(extent.preferred - extent.min);
    std::sort(wishes.begin(), wishes.end());
    for (std::size_t i = 0; i < wishes.size(); ++i) {
        const float evenShare = room / static_cast<float>(wishes.size() - i);
        if (wishes[i] > evenShare) return evenShare;
        room -= wishes[i];
    }
    // Each wish fits, or there are no children, so the allowance sets no limit.
    return std::numeric_limits<float>::infinity();
}

float Flexibility(const SceneObject& child, Axis along) {
    const auto* element = child.Find<LayoutElement>();
    if (!element) return 0;
    return along == Axis::Horizontal ? element->flexibleWidth : element->flexibleHeight;
}

}  // namespace

Extent LinearLayout::MeasureWidth() const {
    const Extent inner = Combine(Widths(LaidOutChildren(Object())), Axis::Horizontal);
    return {inner.min + padding->Total().x, inner.preferred + padding->Total().x};
}

Extent LinearLayout::MeasureHeight(float width) const {
    const auto children = LaidOutChildren(Object());
    const auto widths = Share(children, Widths(children), Axis::Horizontal, width - padding->Total().x);
    const Extent inner = Combine(Heights(children, widths), Axis::Vertical);
    return {inner.min + padding->Total().y, inner.preferred + padding->Total().y};
}

std::vector<LayoutSlot> LinearLayout::Arrange(const Rect& area) const {
    const Rect inner = padding->Inside(area);
    const auto children = LaidOutChildren(Object());
    const auto widths = Share(children, Widths(children), Axis::Horizontal, inner.Size().x);
    const auto heights = Share(children, Heights(children, widths), Axis::Vertical, inner.Size().y);

    const bool isRow = axis == Axis::Horizontal;
    const auto& lengths = isRow ? widths : heights;
    const float used = std::accumulate(lengths.begin(), lengths.end(), Gaps(children.size()));
    // The room left over goes before the first child in proportion to the alignment. A column
    // counts from the top while y points up, hence 1 - y: with 40 left over, an alignment of 1
    // starts at the top and 0 starts 40 lower. If the children are too long this is negative, and
    // they stick out past the start.
    float fromStart = isRow ? (inner.Size().x - used) * alignment->x : (inner.Size().y - used) * (1 - alignment->y);

    std::vector<LayoutSlot> slots;
    slots.reserve(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Vec2 size{widths[i], heights[i]};
        // Only the component across the axis is used; the one along it comes from `fromStart`.
        const Vec2 aligned = inner.min + (inner.Size() - size) * alignment;
        const Vec2 corner =
            isRow ? Vec2{inner.min.x + fromStart, aligned.y} : Vec2{aligned.x, inner.max.y - fromStart - size.y};
        slots.push_back({children[i], {corner, corner + size}});
        fromStart += lengths[i] + spacing;
    }
    return slots;
}

// Widths of 30 and 50 with a spacing of 10 combine to 90 in a row but to 50 in a column.
Extent LinearLayout::Combine(std::span<const Extent> extents, Axis along) const {
    Extent total;
    if (along == axis) total.min = total.preferred = Gaps(extents.size());
    for (const Extent& extent : extents) {
        total = along == axis ? Extent{total.min + extent.min, total.preferred + extent.preferred}
                              : Extent{std::max(total.min, extent.min), std::max(total.preferred, extent.preferred)};
    }
    return total;
}

// Across the axis each child has the whole room to itself; along it the children divide the room.
// `room` still includes the gaps, which come off through the totals from Combine.
PerChild<float> LinearLayout::Share(Children children, std::span<const Extent> extents, Axis along, float room) const {
    PerChild<float> lengths(children.size());
    if (along != axis) {
        for (std::size_t i = 0; i < children.size(); ++i) {
            const bool isFixed = FixedSizeOf(*children[i])[static_cast<int>(along)] > 0;
            const bool stretches = !isFixed && (stretchChildren || Flexibility(*children[i], along) > 0);
            // The minimum wins over the room, so a child may stick out of a narrow column.
            lengths[i] = stretches ? std::max(room, extents[i].min) : extents[i].Within(room);
        }
        return lengths;
    }

    const Extent total = Combine(extents, along);
    const float allowance = Allowance(extents, room - total.min);
    // What remains beyond the preferred total goes to the flexible children: 60 spare between
    // flexibilities of 1 and 2 adds 20 and 40.
    const float spare = std::max(room - total.preferred, 0.f);
    float flexibility = 0;
    for (const SceneObject* child : children) flexibility += Flexibility(*child, along);
    for (std::size_t i = 0; i < children.size(); ++i) {
        lengths[i] = extents[i].Within(extents[i].min + allowance);
        if (flexibility > 0) lengths[i] += spare * Flexibility(*children[i], along) / flexibility;
    }
    return lengths;
}

// Testing for more than one child also keeps the unsigned `childCount - 1` from wrapping round
// when there are none.
float LinearLayout::Gaps(std::size_t childCount) const {
    return childCount > 1 ? spacing * static_cast<float>(childCount - 1) : 0;
}

}  // namespace engine
