#pragma once

#include <vector>

#include "engine/InlineVector.h"
#include "engine/Math.h"

namespace engine {

class SceneObject;

/// How long something would like to be along one axis, and how short it can get without harm.
struct Extent {
    float min = 0;
    float preferred = 0;

    float Within(float available) const { return std::max(min, std::min(preferred, available)); }
};

struct LayoutSlot {
    const SceneObject* object = nullptr;
    Rect area{};
};

/// A component that places its object's children, in place of their anchors. An object has at most one.
/// Widths are settled first, since the height of wrapped text depends on them.
class Layout {
public:
    virtual Extent MeasureWidth() const = 0;
    virtual Extent MeasureHeight(float width) const = 0;
    /// In the children's order. A child that gets no slot goes by its anchors.
    virtual std::vector<LayoutSlot> Arrange(const Rect& area) const = 0;

protected:
    ~Layout() = default;
};

/// What an object asks for: its fixed size if it has one, else what its LayoutElement and its content say. It is kept
/// until something in the object or below it changes (see SceneObject::LayoutRevision).
Extent WidthOf(const SceneObject& object);
Extent HeightOf(const SceneObject& object, float width);

/// 0 on an axis along which the object has no fixed size.
Vec2 FixedSizeOf(const SceneObject& object);

/// False for the root of another canvas, and for a stage of 3D models.
bool IsInParentsCanvas(const SceneObject& object);
/// As many as most layouts hold, for lists that follow their children.
inline constexpr std::size_t kUsualChildCount = 16;
template <class T>
using PerChild = InlineVector<T, kUsualChildCount>;

/// The shown children that take part in their parent's layout.
PerChild<const SceneObject*> LaidOutChildren(const SceneObject& parent);

/// Where its anchors and its SizeFitter put an object in its parent's area.
Rect AnchoredArea(const SceneObject& object, const Rect& parentArea);

}  // namespace engine
