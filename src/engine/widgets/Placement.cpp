/*
 * Finds where an object stands by climbing to its canvas and coming back down, with a ChildPlacer
 * at each parent placing the next child. Area, matrix, clip and inherited state travel down
 * together in a Placement, which then answers questions in pixels. PlacementOf arranges each
 * parent on the way again at every call, while WalkWidgets arranges a parent once for all of its
 * children.
 */
#include "engine/widgets/Placement.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/SizeFitter.h"
#include "platform/Screen.h"

namespace engine {

namespace {

constexpr float kSmallestDeterminant = 1e-12f;

/// Places the children of one object.
class ChildPlacer {
public:
    // The layout is arranged once here, for however many children are placed. The clip is set on
    // the copy that children start from, not on the scroll view's own placement. VisibleRect has
    // already cut it by any outer clip, so nested scroll views narrow each other.
    ChildPlacer(const SceneObject& parent, const Placement& placement) : m_parent(placement) {
        if (const auto* layout = parent.Find<Layout>()) m_slots = layout->Arrange(placement.area);
        if (parent.Find<ScrollView>()) m_parent.clip = placement.VisibleRect();
    }

    Placement Place(const SceneObject& child) {
        const Rect area = AreaOf(child);
        const auto* rect = child.Find<RectTransform>();
        const Vec2 pivot = area.min + area.Size() * (rect ? rect->pivot : Anchor::Center);
        const auto* fitter = child.Find<SizeFitter>();
        const float shrink = fitter ? fitter->ScaleFor(area.Size(), m_parent.area.Size()) : 1;

        Placement placement = m_parent;
        // The area is shifted to put the pivot at the origin, so that rotation and scale act about
        // it: an area from 100 to 300 with a pivot of 0.25 becomes -50 to 150, and the matrix
        // moves it by 150.
        placement.area = {area.min - pivot, area.max - pivot};
        // The order matters: a point is scaled first, then rotated, then moved into the parent's
        // units.
        placement.matrix = glm::translate(m_parent.matrix, Vec3{pivot, 0} + child.LocalPosition());
        if (child.LocalRotation() != kNoRotation) placement.matrix *= glm::mat4_cast(child.LocalRotation());
        placement.matrix = glm::scale(placement.matrix, child.LocalScale() * shrink);
        placement.Inherit(child);
        return placement;
    }

private:
    /// Slots come in the children's order, so the search goes on from the last one found.
    Rect AreaOf(const SceneObject& child) {
        // A child without a slot leaves `m_nextSlot` alone, so those after it are still found. One
        // placer must be asked for children in order, since it never looks back.
        for (std::size_t i = m_nextSlot; i < m_slots.size(); ++i) {
            if (m_slots[i].object != &child) continue;
            m_nextSlot = i + 1;
            return m_slots[i].area;
        }
        return AnchoredArea(child, m_parent.area);
    }

    Placement m_parent;
    std::vector<LayoutSlot> m_slots;
    std::size_t m_nextSlot = 0;
};

// Without a camera the matrix already leads to pixels, so the ray runs straight along z.
Ray RayThrough(const Placement& placement, Vec2 pixel) {
    return placement.camera ? placement.camera->ScreenPointToRay(pixel) : Ray{{pixel, 0}, {0, 0, 1}};
}

}  // namespace

QuadCorners Placement::Corners(const Rect& part) const {
    return {Transformed(part.min), Transformed({part.max.x, part.min.y}), Transformed(part.max),
            Transformed({part.min.x, part.max.y})};
}

Rect Placement::ScreenRect() const {
    if (inWorldSpace && !camera) return {};
    // Starting from the first corner rather than from an empty rectangle keeps the point 0, 0 out
    // of the box.
    std::optional<Rect> box;
    for (const Vec3& corner : Corners(area)) {
        const Vec2 pixel = camera ? Vec2{camera->WorldToScreenPoint(corner)} : Vec2{corner};
        box = box ? Rect{glm::min(box->min, pixel), glm::max(box->max, pixel)} : Rect{pixel, pixel};
    }
    return *box;
}

Rect Placement::VisibleRect() const {
    return ScreenRect().Intersection(clip.value_or(Rect{Vec2{0}, Vec2(platform::ScreenSize())}));
}

bool Placement::IsClippedAway() const {
    // Without a clip the answer is no, even for a widget beyond the screen's edges.
    if (!clip) return false;
    const Vec2 overlap = VisibleRect().Size();
    return overlap.x < 0 || overlap.y < 0;
}

std::optional<Vec2> Placement::FromScreen(Vec2 pixel) const {
    if (inWorldSpace && !camera) return std::nullopt;
    const Ray ray = RayThrough(*this, pixel);
    // Solves matrix[3] + x * matrix[0] + y * matrix[1] = origin + t * direction for x, y and t;
    // the conversion to Vec2 drops t. The determinant nears 0 when the ray runs along the plane or
    // an axis is scaled to nothing.
    const glm::mat3 planeAndRay{Vec3{matrix[0]}, Vec3{matrix[1]}, -ray.direction};
    if (std::abs(glm::determinant(planeAndRay)) < kSmallestDeterminant) return std::nullopt;
    return Vec2{glm::inverse(planeAndRay) * (ray.origin - Vec3{matrix[3]})};
}

// The clip is tested in pixels but the area in the widget's own units, so a rotated widget is hit
// by its true shape and not by its box.
bool Placement::Covers(Vec2 pixel) const {
    if (clip && !clip->Contains(pixel)) return false;
    const std::optional<Vec2> point = FromScreen(pixel);
    return point && area.Contains(*point);
}

void Placement::Inherit(const SceneObject& object) {
    if (const auto* group = object.Find<CanvasGroup>()) {
        // Groups add up on the way down: 0.5 within 0.5 leaves 0.25. A flag that an outer group
        // switched off stays off, whatever an inner one says.
        tint.a *= Clamp01(group->alpha);
        interactable = interactable && group->interactable;
        takesTaps = takesTaps && group->takesTaps;
    }
    if (const auto* control = object.Find<Control>()) {
        if (control->IsPressed()) tint = tint * control->pressedTint;
        greyscale = greyscale || (!control->interactable && control->greyWhenDisabled);
    }
}

Placement PlacementOf(const SceneObject& object) {
    if (const auto* canvas = object.Find<Canvas>()) return canvas->RootPlacement();
    const SceneObject* parent = object.Parent();
    return parent ? ChildPlacer{*parent, PlacementOf(*parent)}.Place(object) : Placement{};
}

// The ancestor is tested before the canvas, so a given placement is used even if the ancestor has
// a canvas itself. For an object that is not below it, the climb ends as in PlacementOf.
Placement PlacementBelow(const SceneObject& ancestor, const Placement& placement, const SceneObject& object) {
    if (&object == &ancestor) return placement;
    if (const auto* canvas = object.Find<Canvas>()) return canvas->RootPlacement();
    const SceneObject* parent = object.Parent();
    return parent ? ChildPlacer{*parent, PlacementBelow(ancestor, placement, *parent)}.Place(object) : Placement{};
}

bool LayoutWatch::Changed(const SceneObject& object) {
    // A change anywhere gives a revision later than any that was seen before, so the latest one tells.
    std::uint64_t latest = object.LayoutRevision();
    const SceneObject* child = &object;
    for (; !child->Find<Canvas>() && child->Parent(); child = child->Parent()) {
        const SceneObject& parent = *child->Parent();
        latest = std::max(latest, child->OwnLayoutRevision());
        // A layout places a child by all of its children, and a fitter sizes it by all that is below it.
        if (parent.Find<Layout>()) latest = std::max(latest, parent.LayoutRevision());
        if (child->Find<SizeFitter>()) latest = std::max(latest, child->LayoutRevision());
    }
    // The loop stops at the canvas, or at the topmost object, without counting that object's own
    // revision.
    latest = std::max(latest, child->OwnLayoutRevision());
    const auto* canvas = child->Find<Canvas>();
    const Placement placement = canvas ? canvas->RootPlacement() : Placement{};
    const bool changed = latest != m_revision || placement.area != m_area || placement.matrix != m_matrix;
    // What was seen is stored on each call, so a change is reported once; each observer needs a
    // LayoutWatch of its own.
    m_revision = latest;
    m_area = placement.area;
    m_matrix = placement.matrix;
    return changed;
}

void WalkWidgets(SceneObject& object, const Placement& placement, const WidgetVisitor& visit) {
    // A parent is visited before its children. When the visitor declines, the layout below is not
    // arranged at all.
    if (!visit(object, placement) || object.ChildCount() == 0) return;
    ChildPlacer placer{object, placement};
    for (SceneObject& child : object.Children()) {
        if (child.IsActive() && IsInParentsCanvas(child)) WalkWidgets(child, placer.Place(child), visit);
    }
}

}  // namespace engine
