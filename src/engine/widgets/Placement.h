#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class SceneObject;

/// Where a widget stands at this moment, and what it takes over from the objects above it.
struct Placement {
    Rect area{};     // in its own units, with its pivot at the origin
    Mat4 matrix{1};  // from its own units to screen pixels, or to the world
    bool inWorldSpace = false;
    const Camera* camera = nullptr;

    std::optional<Rect> clip{};  // screen pixels
    Color tint{};
    bool greyscale = false;
    bool interactable = true;
    bool takesTaps = true;

    Vec3 Transformed(Vec2 point) const { return matrix * Vec4{point, 0, 1}; }
    QuadCorners Corners(const Rect& part) const;

    /// The box around it, in pixels.
    Rect ScreenRect() const;
    /// What the screen's edges and the scroll views above it leave of that box.
    Rect VisibleRect() const;
    bool IsClippedAway() const;
    /// A screen pixel in its own units; empty when it is seen edge on or scaled to nothing.
    std::optional<Vec2> FromScreen(Vec2 pixel) const;
    bool Covers(Vec2 pixel) const;

    /// Takes in the object's canvas group and the state of its control.
    void Inherit(const SceneObject& object);
};

/// Also for a hidden object, which takes up no room in a layout.
Placement PlacementOf(const SceneObject& object);
/// The same for an object below `ancestor`, whose placement is known, so that the objects above it are not laid out
/// again.
Placement PlacementBelow(const SceneObject& ancestor, const Placement& placement, const SceneObject& object);

/// For a component that arranges widgets by how others are laid out: tells whether an object and what is below it may
/// stand elsewhere than when it last looked. That is when something changed below it, or in what places it in each of
/// its ancestors up to its canvas, or the canvas itself was moved or scaled, as when the screen turns.
class LayoutWatch {
public:
    /// True the first time.
    bool Changed(const SceneObject& object);

private:
    std::uint64_t m_revision = 0;  // the latest of all that it depends on
    Rect m_area{};
    Mat4 m_matrix{0};
};

/// Returns whether to go on into the object's children.
using WidgetVisitor = std::function<bool(SceneObject&, const Placement&)>;

/// Lays out and visits `object` and what is shown below it, in drawing order, leaving out other canvases.
void WalkWidgets(SceneObject& object, const Placement& placement, const WidgetVisitor& visit);

}  // namespace engine
