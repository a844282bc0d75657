/*
 * Chooses a rectangle's size from the measured extents of its object, then the scale that brings
 * any remaining excess within the margin. Without a margin the room is infinite, so the scale
 * stays 1.
 */
#include "engine/widgets/SizeFitter.h"

#include <limits>

#include "engine/widgets/Layout.h"

namespace engine {

Vec2 SizeFitter::Fit(Vec2 size, Vec2 parentSize) const {
    const Vec2 room = Room(parentSize);
    if (fitWidth) size.x = WidthOf(Object()).Within(room.x);
    // Measured at the width settled just above, since wrapping can change the height.
    if (fitHeight) size.y = HeightOf(Object(), size.x).Within(room.y);
    return size;
}

float SizeFitter::ScaleFor(Vec2 size, Vec2 parentSize) const {
    const Vec2 room = Room(parentSize);
    return std::min(size.x > room.x ? room.x / size.x : 1, size.y > room.y ? room.y / size.y : 1);
}

Vec2 SizeFitter::Room(Vec2 parentSize) const {
    if (!*marginInParent) return Vec2{std::numeric_limits<float>::infinity()};
    return glm::max(parentSize - 2.f * **marginInParent, Vec2{0});
}

}  // namespace engine
