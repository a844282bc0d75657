/*
 * Scrolls by changing the content's anchored position, which MoveTo keeps within the ends. The
 * overshoot is held apart from it and added only in Arrange, so the stored position stays in
 * bounds while the content is shown beyond them. Dragging sets overshoot and velocity, and
 * OnUpdate lets both die away once no drag is on. The helpers that move or measure the content
 * need `content` to be set.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/FrameClock.h"
#include "engine/widgets/Placement.h"

namespace engine {

namespace {

constexpr float kFriction = 2.5f;             // a fling loses all but 1/e of its speed in 1/kFriction seconds
constexpr float kSpringBack = 12;             // likewise for an overshoot
constexpr float kSpeedResponse = 20;          // likewise for the difference between the finger's speed and the fling's
constexpr float kBounceSeconds = 0.03f;       // of a fling that hits an end, this much turns into overshoot
constexpr float kLongestOvershoot = 0.2f;     // views
constexpr float kRestingSpeed = 0.01f;        // views a second
constexpr float kRestingOvershoot = 0.0005f;  // views
constexpr float kWheelStep = 0.2f;            // views a notch
constexpr float kShortestThumb = 0.1f;        // views
constexpr float kLeastHidden = 0.01f;         // views; with less out of sight there is no thumb

// Follows small pulls at half their length and approaches the limit without reaching it: in a view
// of 1000 the limit is 200, and a pull of 400 shows as 200 * 400 / 800 = 100. The tiny lower bound
// avoids 0 / 0 in a view without size.
Vec2 Resist(Vec2 pull, Vec2 viewSize) {
    const Vec2 limit = glm::max(viewSize * kLongestOvershoot, Vec2{1e-6f});
    return limit * pull / (glm::abs(pull) + 2.f * limit);
}

}  // namespace

void ScrollView::ScrollTo(const SceneObject& target) {
    // Comes first, so that the overshoot does not distort where the target is measured.
    StopMovement();
    const Placement view = PlacementOf(Object());
    // If the pixel has no place in the view's plane, the view's own center stands in and the
    // content is not shifted.
    const Vec2 middle = view.FromScreen(PlacementOf(target).ScreenRect().Center()).value_or(view.area.Center());
    MoveTo(ShownPosition() + view.area.Center() - middle);
}

void ScrollView::StopMovement() {
    // The overshoot is not a LayoutInput, so changes to it must be reported by hand.
    if (m_overshoot != Vec2{0}) MarkLayoutChanged();
    m_velocity = m_overshoot = Vec2{0};
}

Extent ScrollView::MeasureWidth() const {
    const Extent width = content ? WidthOf(content->Object()) : Extent{};
    // A direction that scrolls can shrink to nothing, as the content need not fit.
    return {horizontal ? 0 : width.min, width.preferred};
}

Extent ScrollView::MeasureHeight(float width) const {
    if (!content) return {};
    // Content that scrolls sideways keeps its preferred width however narrow the view is, so its
    // height is measured at that width.
    const Extent height = HeightOf(content->Object(), horizontal ? MeasureWidth().preferred : width);
    return {vertical ? 0 : height.min, height.preferred};
}

std::vector<LayoutSlot> ScrollView::Arrange(const Rect& area) const {
    if (!content) return {};
    const Rect unmoved = AnchoredArea(content->Object(), area);
    // The correction is applied here without being stored, which keeps the content in bounds even
    // when the view or the content has changed size since the last move.
    const Vec2 shift = Correction(area) + m_overshoot;
    std::vector<LayoutSlot> slots{{&content->Object(), {unmoved.min + shift, unmoved.max + shift}}};
    if (thumb) slots.push_back({&thumb->Object(), ThumbArea(area, slots.front().area)});
    return slots;
}

void ScrollView::OnUpdate() {
    if (m_isDragging || !content || (m_velocity == Vec2{0} && m_overshoot == Vec2{0})) return;
    const float seconds = RealFrameTime();
    const Vec2 viewSize = PlacementOf(Object()).area.Size();
    // Exponential decay does not depend on the frame rate: two half frames slow it as much as one
    // whole frame.
    m_velocity *= std::exp(-kFriction * seconds);
    m_overshoot *= std::exp(-kSpringBack * seconds);

    const Vec2 excess = MoveTo(ShownPosition() + m_velocity * seconds);
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(excess[axis]) > kRestingOvershoot * viewSize[axis]) {
            // With a view of 1000, a speed of 2000 at the end gives a pull of 60 and an overshoot
            // of about 26. One that is already springing back is not replaced.
            if (m_overshoot[axis] == 0) m_overshoot[axis] = Resist(m_velocity * kBounceSeconds, viewSize)[axis];
            m_velocity[axis] = 0;
        }
        // Decay alone would not get to 0, and the early return above waits for exactly that.
        if (std::abs(m_velocity[axis]) < kRestingSpeed * viewSize[axis]) m_velocity[axis] = 0;
        if (std::abs(m_overshoot[axis]) < kRestingOvershoot * viewSize[axis]) m_overshoot[axis] = 0;
    }
    MarkLayoutChanged();
}

bool ScrollView::OnBeginDrag(Vec2 from, Vec2 to) {
    const Vec2 way = glm::abs(to - from);
    // A nested view turns down a drag across its own direction, leaving it to a view above; the
    // outermost one takes it either way.
    const bool goesOurWay = way.x > way.y ? horizontal : vertical;
    const bool isOutermost = !Object().Parent()->FindInParents<ScrollView>();
    if (!content || !(goesOurWay || isOutermost)) return false;
    m_isDragging = true;
    // Measured from `from`, so the content also catches up on the way to `to`. OnDrag adds the
    // finger's position to keep the grabbed point under it.
    m_grip = ShownPosition() - LocalPoint(from);
    return true;
}

void ScrollView::OnDrag(Vec2 pixel) {
    const Vec2 before = ShownPosition();
    const Vec2 wanted = m_grip + LocalPoint(pixel);
    m_overshoot = Resist(MoveTo(wanted), PlacementOf(Object()).area.Size());
    MarkLayoutChanged();
    if (const float seconds = RealFrameTime(); seconds > 0) {
        // Speed comes from the bounded position, so pulling past an end adds none. Blending evens
        // out jerky frames: after 0.05 seconds, 63% of the difference is made up.
        const Vec2 speed = (content->anchoredPosition - before) * Axes() / seconds;
        m_velocity = Lerp(m_velocity, speed, 1 - std::exp(-kSpeedResponse * seconds));
    }
}

bool ScrollView::OnWheel(Vec2 notches) {
    if (!content) return false;
    StopMovement();
    // A view that only scrolls sideways also follows the ordinary vertical wheel.
    const Vec2 steps = vertical ? -notches : Vec2{notches.y - notches.x, 0};
    MoveTo(ShownPosition() + steps * PlacementOf(Object()).area.Size() * kWheelStep);
    return true;
}

Vec2 ScrollView::Correction(const Rect& view) const {
    Rect area = AnchoredArea(content->Object(), view);
    const Vec2 spare = glm::max(view.Size() - area.Size(), Vec2{0});
    // Content smaller than the view is treated as if it filled it, growing about its pivot: 40
    // high at 60 to 100 with a pivot of 1, in a view from 0 to 100, counts as 0 to 100 and needs
    // no correction.
    area = {area.min - spare * content->pivot, area.max + spare * (1.f - content->pivot)};
    return (glm::min(view.min - area.min, Vec2{0}) + glm::max(view.max - area.max, Vec2{0})) * Axes();
}

Vec2 ScrollView::MoveTo(Vec2 position) {
    const Vec2 before = content->anchoredPosition;
    // The unbounded position is written first because Correction reads it from the content. A
    // direction that does not scroll keeps its old value.
    content->anchoredPosition = glm::mix(before, position, glm::bvec2{*horizontal, *vertical});
    const Vec2 correction = Correction(PlacementOf(Object()).area);
    content->anchoredPosition += correction;
    if (content->anchoredPosition != before) Call(onValueChanged, Vec2{content->anchoredPosition});
    // How far the request went past the end: asked to go 30 too far, it moves back by 30 and
    // returns 30.
    return -correction;
}

Vec2 ScrollView::ShownPosition() const {
    return content->anchoredPosition + Correction(PlacementOf(Object()).area);
}

Rect ScrollView::ThumbArea(const Rect& view, const Rect& contentArea) const {
    const int axis = vertical ? 1 : 0;
    const float length = view.Size()[axis];
    const float hidden = contentArea.Size()[axis] - length;
    if (hidden <= kLeastHidden * length) return {view.min, view.min};

    // For 1600 of content in a view of 400 the thumb is 100 long; with 600 of the 1200 hidden
    // lying before the view's start, it begins at 150. Clamping keeps it inside the view during an
    // overshoot.
    const float thumbLength = length * std::max(length / contentArea.Size()[axis], kShortestThumb);
    const float start = view.min[axis] + (length - thumbLength) * Clamp01((view.min - contentArea.min)[axis] / hidden);
    const float thickness = thumb->sizeDelta->x;
    return vertical ? Rect{{view.max.x - thickness, start}, {view.max.x, start + thumbLength}}
                    : Rect{{start, view.min.y}, {start + thumbLength, view.min.y + thickness}};
}

}  // namespace engine
