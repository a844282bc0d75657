/*
 * Tests spheres against a sphere or turned box, either at rest or along a straight step. A moving
 * sphere is reduced to a point by growing the volume by its radius. Boxes are handled in their own
 * axes, where they are upright and centred on the origin.
 */
#include "engine/physics/Volume.h"

namespace engine {
namespace {

// Solves |from + t * step| = radius for the smaller t. From x = -3 with step 2 and radius 1,
// `outside` is 8, `approach` 6 and the discriminant 4, so t = (6 - 2) / 4 = 1.
std::optional<float> EnterSphere(Vec3 from, Vec3 step, float limit, float radius) {
    const float outside = glm::dot(from, from) - radius * radius;
    if (outside <= 0) return 0.f;
    const float approach = -glm::dot(from, step);
    // This also turns away a zero step, which would divide by zero below.
    if (approach <= 0) return std::nullopt;
    const float speedSquared = glm::dot(step, step);
    const float discriminant = approach * approach - speedSquared * outside;
    if (discriminant < 0) return std::nullopt;
    const float t = (approach - std::sqrt(discriminant)) / speedSquared;
    return t <= limit ? std::optional(t) : std::nullopt;
}

// Narrows the span of t in which the point lies between each pair of faces; an empty span is a
// miss. Starting inside yields 0, as `enter` never drops below it.
std::optional<float> EnterBox(Vec3 from, Vec3 step, float limit, Vec3 halfSize) {
    float enter = 0;
    float leave = limit;
    for (int axis = 0; axis < 3; ++axis) {
        if (step[axis] == 0) {
            if (std::abs(from[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float low = (-halfSize[axis] - from[axis]) / step[axis];
        const float high = (halfSize[axis] - from[axis]) / step[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

bool Volume::Touches(Vec3 sphereCenter, float sphereRadius) const {
    if (!isBox) return glm::distance(sphereCenter, center) <= radius + sphereRadius;
    // A vector times a matrix uses the transpose, which for these unit, perpendicular axes is the
    // inverse rotation.
    const Vec3 local = (sphereCenter - center) * axes;
    return glm::distance(local, glm::clamp(local, -halfSize, halfSize)) <= sphereRadius;
}

std::optional<float> Volume::FirstTouch(Vec3 from, Vec3 step, float limit, float sphereRadius) const {
    if (!isBox) return EnterSphere(from - center, step, limit, radius + sphereRadius);
    // Growing the box by the radius makes its corners a little generous, which no player can see.
    return EnterBox((from - center) * axes, step * axes, limit, halfSize + sphereRadius);
}

}  // namespace engine
