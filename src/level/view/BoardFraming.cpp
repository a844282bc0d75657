#include "level/view/BoardFraming.h"

#include <limits>

#include "engine/render/Camera.h"
#include "platform/Screen.h"

namespace {

constexpr float kNearest = 0.01f;  // points closer to the camera's plane than this are behind it

}  // namespace

Framing FrameInRoom(const Camera& camera, std::span<const Vec3> points, const Rect& room) {
    // Seen through the camera, a point lies at (u, v) on the plane one unit in front of it. The lens scales that plane
    // by 1 / tan(half the field of view) and then slides it.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    const Quat towardsCamera = glm::conjugate(camera.Object().Rotation());
    for (const Vec3 point : points) {
        const Vec3 local = towardsCamera * (point - camera.Object().Position());
        if (local.z < kNearest) continue;
        const Vec2 seen = Vec2(local) / local.z;
        low = glm::min(low, seen);
        high = glm::max(high, seen);
    }
    if (low.x > high.x) return {camera.fieldOfView, camera.lensShift};

    const Vec2 screen{platform::ScreenSize()};
    const Vec2 roomLow = room.min / screen * 2.f - 1.f;
    const Vec2 roomHigh = room.max / screen * 2.f - 1.f;
    const float aspect = screen.x / screen.y;
    const Vec2 spread = glm::max(high - low, Vec2{1e-6f});
    const float zoom = std::min((roomHigh.x - roomLow.x) * aspect / spread.x, (roomHigh.y - roomLow.y) / spread.y);
    const Vec2 scale{zoom / aspect, zoom};
    return {.fieldOfView = Degrees(2 * std::atan(1 / zoom)),
            .lensShift = (roomLow + roomHigh) / 2.f - scale * (low + high) / 2.f};
}

Framing Blend(const Framing& from, const Framing& to, float t) {
    return {Lerp(from.fieldOfView, to.fieldOfView, t), Lerp(from.lensShift, to.lensShift, t)};
}

void ApplyFraming(Camera& camera, const Framing& framing) {
    camera.fieldOfView = framing.fieldOfView;
    camera.lensShift = framing.lensShift;
}
